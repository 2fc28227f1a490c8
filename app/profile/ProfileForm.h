#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the first-use and the update profile windows share: the heading, the seven captioned boxes
// with their focus cue and Enter-key chain, the two buttons, the checks and the save itself.
// It builds its controls straight onto the window that owns it; the window adds only what differs.
class ProfileForm final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfileForm)

public:
    static constexpr int boxCount = 7;

    ProfileForm(QWidget &form, const QString &heading);

    QLineEdit *txtBox(int index) const { return m_txtBox.at(std::size_t(index)); }
    QLabel *lblData(int index) const { return m_lblData.at(std::size_t(index)); }
    QLabel *Label12() const { return m_Label12; }
    QPushButton *cmdSave() const { return m_cmdSave; }
    QPushButton *cmdExit() const { return m_cmdExit; }

    // Checks the boxes in order; at the first failure tells the user, focuses that box, false.
    bool ValidateProfile();

    // The save both windows run: trims every box, validates, hands strText (entries 0-6 the
    // boxes, 7 the full name, the rest empty) to write, sets strFullName whatever came of it and
    // tells the user. True when write stored the profile.
    bool Save(qsizetype entries, const std::function<bool(QStringList &strText)> &write);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFocusCue(int index, bool on);
    int boxIndex(const QObject *object) const;

    QWidget &m_form;
    QLabel *m_Label12 = nullptr;
    std::array<QLabel *, boxCount> m_lblData {};
    std::array<QLineEdit *, boxCount> m_txtBox {};
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdExit = nullptr;
};
