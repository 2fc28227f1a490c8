/*
 * Shows the shared profile form in a frameless modal dialog and stores a new owner from it. There
 * are two ways out: a successful save calls accept(), which hides the dialog, while eXit and
 * closing reach reject() through QDialog's close handling and shut the program down. Escape is
 * caught before QDialog can turn it into reject().
 */
#include "frmAddOwner.h"

#include "ProfileForm.h"

#include "Fishbait.h"
#include "ReadableColours.h"
#include "Twips.h"
#include "modGlobal.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

frmAddOwner::frmAddOwner(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAddOwner"));
    setModal(true);
    setFixedSize(twips(5550), twips(4110));
    // Relies on the fixed size set above: rect() must have its final size for the dialog to be
    // centred.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    m_profile = new ProfileForm(*this, tr("User Profile"));

    m_Label1 = new QLabel(tr("This only needs to be done on first use"), this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setGeometry(twipsRect(120, 3720, 5295, 255));
    m_Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_Label1->setAlignment(Qt::AlignCenter);
    m_Label1->setFont(layoutFont(QStringLiteral("Verdana"), 8.25));
    QPalette palette = m_Label1->palette();
    palette.setColor(QPalette::WindowText, readableOn(QColor(0, 0, 255), palette.color(QPalette::Window)));
    m_Label1->setPalette(palette);

    objFishbait = std::make_unique<Fishbait>();

    connect(m_profile->cmdSave(), &QPushButton::clicked, this, &frmAddOwner::cmdSave_Click);
    connect(m_profile->cmdExit(), &QPushButton::clicked, this, &QWidget::close);
}

void frmAddOwner::reject()
{
    ShutDown();
}

void frmAddOwner::keyPressEvent(QKeyEvent *event)
{
    // Accepting the event also keeps it from travelling on to a parent.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAddOwner::cmdSave_Click()
{
    // Ten entries: 0 to 7 come from Save, 8 is built here, as in "Doe - 431", and 9 stays empty.
    // Without objFishbait the save counts as failed.
    const bool saved = m_profile->Save(10, [](QStringList &strText) {
        strText[8] = strText.at(0) + QLatin1String(" - 431");
        return objFishbait && objFishbait->AddOwner(strText);
    });
    // Hidden, not closed: start-up regains control and the window is never shown again.
    if (saved)
        accept();
}
