#pragma once

#include "CatchRules.h"
#include "Measures.h"
#include "MetricMeasures.h"
#include "ValueRules.h"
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

    // The units the weight, temperatures and depth are shown and typed in. With imperial units the
    // panel shows the record's own boxes; with metric units one box for each such measure stands in
    // their place, and what it holds is read as typed (a unit typed with it wins) and stored beside
    // the record's imperial image. What the boxes hold is carried over.
    void useUnits(const MeasureUnits &units);
    // The loaded catch's values typed in metric units, shown as typed where metric units are chosen.
    void showMetricValues(const MetricValues &values);
    // Stored beside the record: what was typed in metric units, and, for a measure shown in imperial
    // units, what the loaded catch had (the log drops a value that no longer agrees).
    MetricValues metricValues() const;
    // Kilograms, outside and water temperature in degrees Celsius, depth in metres.
    std::array<QLineEdit *, 4> metricBoxes() const;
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

    // One measure's metric box and what the loaded record had for it.
    struct MetricEntry {
        Measure measure = Measure::Weight;
        QLineEdit *box = nullptr;
        QLabel *unit = nullptr;
        std::optional<qint64> loadedImperial;
        std::optional<qint64> loadedMetric; // typed in metric units, as stored
        QString shownText; // what the box showed when the record was loaded
    };
    enum MetricBox { MetricWeight, MetricAir, MetricWater, MetricDepth };
    QLineEdit *makeMetricBox(MetricBox which, const QString &unitWord, int maxLength, const QString &name);
    bool isMetric(MetricBox which) const;
    // The box's value, read as typed; none and no problem when it is empty.
    Reading<TypedMeasure> metricReading(MetricBox which) const;
    // The imperial boxes' value of a measure, as the record stores it; none when they are empty.
    std::optional<qint64> imperialTyped(MetricBox which) const;
    void showImperial(MetricBox which, const std::optional<qint64> &imperial);
    void showLoadedMeasures(const QStringList &cells);
    bool metricBoxesRead();
    QWidget *shownBoxFor(QWidget *box) const;

    std::array<MetricEntry, 4> m_metric {};
    std::array<QLabel *, 2> m_weightCaptions {}; // "Pounds" and "Ounces"
    MeasureUnits m_units;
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
