#pragma once

#include "CatchRules.h"

#include <QWidget>

#include <array>

class CatchListModel;
class CatchPanel;
class ImageBox;
class PanelAdditions;
class CatchDetailsBox;
class PhotoStrip;
class QLabel;
class QPushButton;
class QTableView;

// The catch records window: the add panel on the left, the update panel with the list of every
// stored catch on the right. The two panels are twins built by CatchPanel.
class frmCatch : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmCatch)

public:
    explicit frmCatch(QWidget *parent = nullptr);
    ~frmCatch() override;

    // Opening and filling the list.
    void Form_Load();
    void LoadCatchList();

    // Adding.
    void cmdSaveAdd_Click();
    void cmdClearAdd_Click();
    bool ValidateAdd();
    // The next catch ID, or empty text when the database gave no usable number.
    QString GetCatchID(qint64 &number);

    // The list, update and delete.
    void lvCatch_Click();
    void lvCatch_ColumnClick(int column);
    void cmdUpdate_Click();
    bool ValidateUpdate();
    void cmdDeleteEdit_Click();
    void cmdClearEdit_Click();
    void cmdExit_Click();

    // The Enter chain and the option buttons' focus cues.
    void txtAdd_KeyPress(int index, int &keyAscii);
    void txtEdit_KeyPress(int index, int &keyAscii);
    void cboBoxAdd_KeyPress(int index, int &keyAscii);
    void cboBoxEdit_KeyPress(int index, int &keyAscii);
    void optWaterAdd_GotFocus(int index);
    void optWaterAdd_LostFocus(int index);
    void optCatchAdd_GotFocus(int index);
    void optCatchAdd_LostFocus(int index);
    void optWaterEdit_GotFocus(int index);
    void optWaterEdit_LostFocus(int index);
    void optCatchEdit_GotFocus(int index);
    void optCatchEdit_LostFocus(int index);

    // Loads a stored catch into the update panel as a click on its row would, and puts the focus on
    // the panel's first box; nothing when the list has no such catch.
    void showCatchRecord(const QString &catchId);

    CatchListModel *catchList() const { return m_catchList; }
    PhotoStrip *photos(CatchPanelKind kind) const { return kind == CatchPanelKind::Add ? m_addPhotos : m_editPhotos; }
    CatchDetailsBox *details(CatchPanelKind kind) const
    {
        return kind == CatchPanelKind::Add ? m_addDetails : m_editDetails;
    }
    // The direction of the last header click; ascending before any.
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *makeCatchList();
    QPushButton *makeButton(const QString &name, const QString &caption, const QColor &back);
    void refillCatchList();
    // After a stored change of one catch: the list again, and every other open window told.
    void refillAfterAChange(const QString &catchId);
    void offerPhotoMoment(const QDateTime &taken);
    void offerOwnSpecies();
    bool dispatchKeyPress(const QObject *watched, int &keyAscii);
    void dispatchFocus(const QObject *watched, bool gained);

    CatchPanel *m_add = nullptr;
    CatchPanel *m_edit = nullptr;
    // Below each panel: what a catch holds beyond its field rows.
    PanelAdditions *m_addAdditions = nullptr;
    PanelAdditions *m_editAdditions = nullptr;
    CatchDetailsBox *m_addDetails = nullptr;
    CatchDetailsBox *m_editDetails = nullptr;
    PhotoStrip *m_addPhotos = nullptr;
    PhotoStrip *m_editPhotos = nullptr;
    CatchListModel *m_catchList = nullptr;
    QTableView *m_lvCatch = nullptr;
    QLabel *m_lblID = nullptr;
    std::array<ImageBox *, 2> m_imgBox {};
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
