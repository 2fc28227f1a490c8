/*
 * Builds the fixed-size About window and runs it modally. The constructor lays out the widgets,
 * and Form_Load then does the steps that can fail: the icon and the HTML text read from disk.
 * showAbout ties them together, running the dialog only after a successful load. The window is a
 * local object there, so it and its child widgets are destroyed when the call returns.
 */
#include "frmAbout.h"

#include "Pictures.h"
#include "Twips.h"

#include "AppInfo.h"
#include "ModalDialogs.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(twips(4875), twips(3750));
    setFont(layoutFont(QStringLiteral("Verdana"), 8.25));
    setCursor(Qt::ArrowCursor);

    lblTitle = new QLabel(AppInfo::title, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(twipsRect(120, 120, 4635, 435));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblTitle->setFont(layoutFont(QStringLiteral("Comic Sans MS"), 12, true));
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
    titlePalette.setColor(QPalette::WindowText, Qt::black);
    lblTitle->setPalette(titlePalette);
    // A label does not paint its palette's Window colour by itself; without this the yellow would
    // not show.
    lblTitle->setAutoFillBackground(true);

    lblVersion = new QLabel(tr("Version"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twipsRect(3960, 600, 735, 195));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblVersion->setFont(layoutFont(QStringLiteral("Verdana"), 8.25, true));

    rtBox = new QTextBrowser(this);
    rtBox->setObjectName(QStringLiteral("rtBox"));
    rtBox->setGeometry(twipsRect(120, 840, 4635, 2295));
    // With link opening on, a click would make the browser load the target in place of the About
    // text.
    rtBox->setOpenLinks(false);

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(3060, 3225, 1680, 405));
    cmdOK->setFont(layoutFont(QStringLiteral("Verdana"), 8.25, true));
    QPalette buttonPalette = cmdOK->palette();
    buttonPalette.setColor(QPalette::Button, QColor(0xE0, 0xE0, 0xE0));
    // A light back of its own: its text stays dark whatever palette the desktop gives.
    buttonPalette.setColor(QPalette::ButtonText, Qt::black);
    cmdOK->setPalette(buttonPalette);
    // Enter presses it; Esc closes the dialog the same way.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Centred in the part of the screen that task bars leave free: a window 300 wide in 1920
    // starts at 960 - 150 = 810. With no screen known, the position is left to the window system.
    if (const QScreen *screen = this->screen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()).topLeft());
}

bool frmAbout::Form_Load()
{
    // The icon comes first, so when it is missing the method returns before the caption, version
    // or text is set.
    const QIcon icon = loadIcon(QStringLiteral("earth"));
    if (icon.isNull())
        return false;
    setWindowIcon(icon);
    setWindowTitle(tr("About %1").arg(AppInfo::title));
    lblVersion->setText(QLatin1Char('v') + AppInfo::version());

    QFile about(programFile(QStringLiteral("text/About.html")));
    if (!about.open(QIODevice::ReadOnly))
        return false;
    // Pictures the text names are looked for beside it.
    rtBox->setSearchPaths({ programFile(QStringLiteral("text")) });
    // The bytes are decoded as UTF-8 here, so a character set declared inside the HTML has no
    // effect. The search path is set beforehand so that relative picture names can be resolved
    // once the text is in.
    rtBox->setHtml(QString::fromUtf8(about.readAll()));
    return true;
}

void frmAbout::showAbout(QWidget *parent)
{
    frmAbout about(parent);
    if (about.Form_Load())
        execGivingActivationBack(about);
}
