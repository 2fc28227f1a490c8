#pragma once

#include <QWidget>

class ImageBox;
class QPushButton;

// An anatomy picture in a child window of the main window: the picture and an eXit button.
// frmFishPic shows the fish from outside, frmFishPic2 its insides.
class frmFishPic : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmFishPic)

public:
    explicit frmFishPic(QWidget *parent = nullptr);

protected:
    frmFishPic(const char *name, const QString &picture, QWidget *parent);

private:
    void cmdExit_Click();

    ImageBox *imgBox = nullptr;
    QPushButton *cmdExit = nullptr;
};

class frmFishPic2 final : public frmFishPic
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmFishPic2)

public:
    explicit frmFishPic2(QWidget *parent = nullptr);
};
