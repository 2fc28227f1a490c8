#include "frmFishPic.h"

#include "FixedBorder.h"
#include "Pictures.h"
#include "ShellHooks.h"
#include "Twips.h"

#include <QPushButton>

frmFishPic::frmFishPic(QWidget *parent)
    : frmFishPic("frmFishPic", QStringLiteral("anatomy"), parent)
{
}

frmFishPic::frmFishPic(const char *name, const QString &picture, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    // The windows hold nothing worth keeping: eXit ends them and the menu makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(11655), twips(7545));
    keepFixedBorder(this);
    setFont(layoutFont(QStringLiteral("Verdana"), 8.25));
    setCursor(Qt::ArrowCursor);

    imgBox = new ImageBox(this);
    imgBox->setObjectName(QStringLiteral("imgBox"));
    imgBox->setGeometry(twipsRect(120, 120, 11415, 6735));

    cmdExit = new QPushButton(tr("e&Xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(twipsRect(4680, 7020, 2295, 435));
    cmdExit->setFont(layoutFont(QStringLiteral("Verdana"), 9.75, true));
    QPalette buttonPalette = cmdExit->palette();
    buttonPalette.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0xC0));
    cmdExit->setPalette(buttonPalette);
    connect(cmdExit, &QPushButton::clicked, this, &frmFishPic::cmdExit_Click);

    // A missing icon keeps the default one; a missing picture leaves the box empty.
    setWindowIcon(loadIcon(QStringLiteral("earth")));
    imgBox->setPicture(picture);
}

void frmFishPic::cmdExit_Click()
{
    closeWindow(this);
}

frmFishPic2::frmFishPic2(QWidget *parent)
    : frmFishPic("frmFishPic2", QStringLiteral("fish-anatomy"), parent)
{
}
