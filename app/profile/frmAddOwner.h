#pragma once

#include <QDialog>

class ProfileForm;
class QLabel;

// The first-use profile window: start-up shows it modally when no profile exists. A saved profile
// hides it and start-up goes on; leaving it any other way ends the program.
class frmAddOwner final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAddOwner)

public:
    explicit frmAddOwner(QWidget *parent = nullptr);

    // eXit and closing unload the window, and the program cannot go on without a profile.
    [[noreturn]] void reject() override;

protected:
    // Esc would unload the window and end the program, throwing away what was typed.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cmdSave_Click();

    ProfileForm *m_profile = nullptr;
    QLabel *m_Label1 = nullptr;
};
