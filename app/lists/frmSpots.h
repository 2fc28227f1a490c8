#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

// Spots: each location of the log with the position its catches share. A position is given,
// changed or taken away here, and any spot shown on a map in the user's browser.
class frmSpots final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSpots)

public:
    explicit frmSpots(QWidget *parent = nullptr);

    void saveTypedPosition();
    void clearPosition();
    void showOnMap();

private:
    void reload();
    QString selectedLocation() const;
    void showSelected();

    QTableWidget *m_spots = nullptr;
    QLineEdit *m_position = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdClear = nullptr;
    QPushButton *m_cmdMap = nullptr;
};
