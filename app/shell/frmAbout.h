#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

// The modal About window: title, version and the About text that ships in text/About.html.
class frmAbout : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAbout)

public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Fills the window; false as soon as a step fails (a missing icon or About text), and the
    // window is then not to be shown.
    bool Form_Load();

    // "About Creelix": loads the window and shows it modally; when the load fails it shows
    // nothing and says nothing.
    static void showAbout(QWidget *parent);

private:
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QTextBrowser *rtBox = nullptr;
    QPushButton *cmdOK = nullptr;
};
