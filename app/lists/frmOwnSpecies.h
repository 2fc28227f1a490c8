#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

// Species of Your Own: names the program's list lacks (zander, tench, ...), offered after its own
// in the catch window and matched by the import before "Other".
class frmOwnSpecies final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmOwnSpecies)

public:
    explicit frmOwnSpecies(QWidget *parent = nullptr);

    void addTypedName();
    void removeSelected();

private:
    void reload();

    QListWidget *m_names = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_cmdAdd = nullptr;
    QPushButton *m_cmdRemove = nullptr;
};
