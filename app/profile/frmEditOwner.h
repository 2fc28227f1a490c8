#pragma once

#include <QWidget>

class ProfileForm;

// The update profile window, a child of the main window: shows the stored profile and rewrites it.
class frmEditOwner final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmEditOwner)

public:
    explicit frmEditOwner(QWidget *parent = nullptr);

private:
    void LoadProfile();
    void cmdSave_Click();

    ProfileForm *m_profile = nullptr;
};
