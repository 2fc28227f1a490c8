#pragma once

#include <QWidget>

#include <functional>

class ImageBox;
class QFrame;
class QLabel;
class QProgressBar;

// Shown once at start-up: product, version and the user's name over a slowly filling bar.
class frmSplash : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSplash)

public:
    // The wait after each step of the bar; the program waits for the clock's next second.
    using Pause = std::function<void()>;

    explicit frmSplash(QWidget *parent = nullptr);
    frmSplash(Pause pause, QWidget *parent);

    // Fills the labels and picture, shows the window and returns once the bar is full.
    void Form_Load();

private:
    void FillProgressBar();

    Pause m_pause;
    QFrame *Frame1 = nullptr;
    QLabel *lblUserName = nullptr;
    QLabel *lblCompanyProduct = nullptr;
    QLabel *lblProductName = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblCompany = nullptr;
    ImageBox *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    QProgressBar *proBar = nullptr;
    QLabel *Label1 = nullptr;
};
