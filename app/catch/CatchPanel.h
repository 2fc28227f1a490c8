#pragma once

#include "CatchRules.h"
#include "NotesBox.h"

#include <QDateTime>
#include <QGroupBox>
#include <QList>
#include <QStringList>

#include <array>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;

// What AddCatch and UpdateCatch take, filled from one panel.
struct CatchArguments {
    QStringList strText;
    QDateTime datDate;
    QList<qint16> intTemp;
    QList<qint16> intWeight;
    qint16 intQty = 0;
    qint16 intDepth = 0;
};

// One catch record's field rows: the add panel and the update panel are two of these. Controls are
// named by the panel's word ("Add" or "Edit"): txtAdd(0)..txtAdd(11), optWaterEdit(1), cboBoxAdd(2), ...
class CatchPanel : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CatchPanel)

public:
    enum class Pair { Water, Catch };

    CatchPanel(CatchPanelKind kind, const QString &title, QWidget *parent = nullptr);

    CatchPanelKind kind() const { return m_kind; }

    const std::array<QLineEdit *, 12> &txt() const { return m_txt; }
    const std::array<QRadioButton *, 2> &optWater() const { return m_optWater; }
    const std::array<QRadioButton *, 2> &optCatch() const { return m_optCatch; }
    const std::array<QComboBox *, 3> &cboBox() const { return m_cboBox; }
    QDateEdit *datBox() const { return m_datBox; }
    QTextEdit *rtBox() const { return m_rtBox; }

    // The update panel's list goes above the field rows; the buttons go under the " Notes" caption.
    void setTopWidget(QWidget *widget);
    // The angler's own species, after the program's names in the species list.
    void offerOwnSpecies(const QStringList &names);
    QWidget *buttonArea() const { return m_buttonArea; }
    int rowHeight() const { return m_rowHeight; }

    // Empties the panel: no pick-list entry, no option chosen, empty text and notes, today's date.
    void clear();
    // Runs the nine checks; on the first that fails shows its message, moves the focus, returns false.
    bool validate();
    // Nothing typed, picked or chosen; the date is not counted, which a cleared panel sets to today.
    bool isBlank() const;
    // A photo's moment as the catch's date and time of day.
    void showTakenMoment(const QDateTime &taken);
    CatchEntry entry() const;
    // A single fish is always stored with quantity 1: writes "1" into the quantity box.
    void applySingleFishRule();
    CatchArguments arguments(const QString &catchId) const;
    // Shows a catch list row's cells (0 to 19, as listed) with the record's stored date. Every field
    // shows its stored value whole, so a record stored again without an edit comes back unchanged.
    void showRecord(const QStringList &cells, const QDateTime &caughtDate);

    // The Enter chain: swallows Enter (sets the key to 0) and moves the focus to the next field.
    void textBoxKeyPress(int index, int &keyAscii);
    void pickListKeyPress(int index, int &keyAscii);
    // An option with the focus shows its caption in blue; losing the focus turns it black.
    void showFocusCue(Pair pair, int index, bool hasFocus);

    // Which control of this panel an object is: its index, or -1.
    int textBoxIndex(const QObject *object) const;
    int pickListIndex(const QObject *object) const;
    int optionIndex(Pair pair, const QObject *object) const;
    // Installs one filter on every text box, pick list and option of the panel.
    void installInputFilter(QObject *filter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *addCaption(int row, const QString &text, const QString &toolTip);
    QLineEdit *makeTextBox(int index, int maxLength, Qt::Alignment alignment, const QString &toolTip);
    QComboBox *makePickList(int index, const QStringList &entries, const QString &toolTip);
    void moveFocus(QWidget *to);
    void showStoredDate(const QDateTime &stored);
    QDateTime dateToStore() const;

    std::array<QLineEdit *, 12> m_txt {};
    std::array<QRadioButton *, 2> m_optWater {};
    std::array<QRadioButton *, 2> m_optCatch {};
    std::array<QComboBox *, 3> m_cboBox {};
    QDateEdit *m_datBox = nullptr;
    // The date of a loaded record, kept as stored (a time, an empty date, a year the picker does not
    // offer) for as long as the picker still shows what it showed when the record was loaded.
    QDateTime m_storedDate;
    QDate m_storedDateAsShown;
    NotesBox *m_rtBox = nullptr;
    CatchPanelKind m_kind;
    QString m_word; // "Add" or "Edit"
    QGridLayout *m_grid = nullptr;
    int m_rowHeight = 22;
    QWidget *m_buttonArea = nullptr;
    QButtonGroup *m_waterGroup = nullptr;
    QButtonGroup *m_catchGroup = nullptr;
};
