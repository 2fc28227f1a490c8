/*
 * Builds the start-up window completely in its constructor, then fills, shows and runs it in
 * Form_Load, which keeps the caller waiting until the bar is full. The version and user name get
 * their texts only at load, so their boxes come from small functions that both stages share and
 * placeLabel fits them again. FillProgressBar does the timing by calling the wait function handed
 * to the constructor between steps.
 */
#include "frmSplash.h"

#include "Pictures.h"
#include "Pointer.h"
#include "Twips.h"
#include "modGlobal.h"

#include "AppInfo.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

const QColor darkGreen(0x00, 0x80, 0x00);
const QColor orange(0xFF, 0x80, 0x00);

// The boxes of the labels whose text comes at load.
QRect userNameBox()
{
    return twipsRect(120, 240, 6855, 255);
}
QRect versionBox()
{
    return twipsRect(6165, 2100, 705, 210);
}

// A label keeps its layout box unless the substitute font needs more room; then it grows from the
// edge its alignment holds, so the text still sits where the layout puts it.
void placeLabel(QLabel *label, const QRect &box)
{
    // The size hint follows from the text and the font, so both must be set before this call. The
    // fit starts from the box passed in, not from the label's present geometry, so placing a label
    // again never adds to an earlier growth.
    const QSize text = label->sizeHint();
    QRect place = box;
    const int extra = text.width() - box.width();
    // Centred text 107 wide in a box 100 wide gives extra 7: the left edge moves out by 3 and the
    // right edge by 4, which makes 107 exactly. Halving both sides alike would lose the odd pixel.
    // Right-aligned text keeps its right edge and grows to the left.
    if (extra > 0) {
        if (label->alignment() & Qt::AlignRight)
            place.setLeft(box.left() - extra);
        else if (label->alignment() & Qt::AlignHCenter)
            place.adjust(-extra / 2, 0, extra - extra / 2, 0);
        else
            place.setWidth(text.width());
    }
    // Extra height goes downwards, since the top edge stays where the box has it.
    place.setHeight(std::max(box.height(), text.height()));
    label->setGeometry(place);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

void setTextColour(QLabel *label, const QColor &colour)
{
    // The palette is a copy, so the change takes effect only once it is set back on the label.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

frmSplash::frmSplash(QWidget *parent)
    : frmSplash([] { PauseSeconds(0); }, parent)
{
}

// The pause must hold something callable: FillProgressBar calls it unchecked, and an empty
// std::function throws std::bad_function_call.
frmSplash::frmSplash(Pause pause, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_pause(std::move(pause))
{
    setObjectName(QStringLiteral("frmSplash"));
    // The size has to be fixed before the centring at the end of the constructor, which works from
    // size().
    setFixedSize(twips(7290), twips(4095));
    setFont(layoutFont(QStringLiteral("Verdana"), 9.75));
    setCursor(Qt::ArrowCursor);

    // The window wears the 3-D highlight colour; the frame and every label the light text colour
    // of a caption, which is the base colour on this desktop.
    const QColor labelBackground = palette().color(QPalette::Base);
    QPalette formPalette = palette();
    formPalette.setColor(QPalette::Window, formPalette.color(QPalette::Light));
    setPalette(formPalette);
    setAutoFillBackground(true);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(twipsRect(90, 60, 7080, 3630));
    QPalette framePalette = Frame1->palette();
    framePalette.setColor(QPalette::Window, labelBackground);
    Frame1->setPalette(framePalette);
    // A child widget does not paint its Window colour unless told to; without this the form's
    // highlight colour would show through the frame.
    Frame1->setAutoFillBackground(true);

    const QString verdana = QStringLiteral("Verdana");
    const QString comic = QStringLiteral("Comic Sans MS");
    const QString sansSerif = QStringLiteral("MS Sans Serif");

    lblUserName = makeLabel(Frame1, "lblUserName", QString(), layoutFont(verdana, 8.25, true), Qt::AlignCenter);
    setTextColour(lblUserName, darkGreen);
    placeLabel(lblUserName, userNameBox());

    lblCompanyProduct = makeLabel(
        Frame1, "lblCompanyProduct", QStringLiteral("Wendmoor Software"), layoutFont(comic, 18, true), Qt::AlignCenter);
    setTextColour(lblCompanyProduct, orange);
    placeLabel(lblCompanyProduct, twipsRect(2580, 540, 4215, 525));

    lblProductName
        = makeLabel(Frame1, "lblProductName", AppInfo::title, layoutFont(comic, 27.75, true), Qt::AlignCenter);
    setTextColour(lblProductName, darkGreen);
    placeLabel(lblProductName, twipsRect(2460, 1140, 4425, 900));

    // Form_Load replaces this text with the version itself and places the label again, growing it
    // leftwards from the same right edge when needed.
    lblVersion = makeLabel(Frame1, "lblVersion", tr("Version"), layoutFont(verdana, 9), Qt::AlignRight | Qt::AlignTop);
    placeLabel(lblVersion, versionBox());

    lblCompany = makeLabel(
        Frame1, "lblCompany", QStringLiteral("Wendmoor Software and Web Design"), layoutFont(sansSerif, 8.25));
    placeLabel(lblCompany, twipsRect(3420, 3270, 3510, 195));

    Image1 = new ImageBox(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::NoFrame);
    Image1->setGeometry(twipsRect(180, 540, 1980, 2880));

    Label2 = makeLabel(Frame1, "Label2", AppInfo::makerWebAddress(), layoutFont(verdana, 8.25, true));
    placeLabel(Label2, twipsRect(3420, 2520, 3075, 255));

    // The bar belongs to the window, not to the frame: the frame ends at 60 + 3630 = 3690 twips
    // and the bar starts below it at 3780.
    proBar = new QProgressBar(this);
    proBar->setObjectName(QStringLiteral("proBar"));
    proBar->setTextVisible(false);
    proBar->setRange(0, 16);
    proBar->setGeometry(twipsRect(1200, 3780, 5955, 255));

    Label1 = makeLabel(this, "Label1", tr("Initializing..."), layoutFont(sansSerif, 8.25));
    QPalette label1Palette = Label1->palette();
    label1Palette.setColor(QPalette::Window, labelBackground);
    Label1->setPalette(label1Palette);
    Label1->setAutoFillBackground(true);
    placeLabel(Label1, twipsRect(60, 3780, 1095, 255));

    // The available area leaves out panels and docks. With no screen known, the window is simply
    // not moved.
    if (const QScreen *screen = this->screen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()).topLeft());
}

void frmSplash::Form_Load()
{
    const BusyPointer busy;
    lblVersion->setText(AppInfo::version());
    placeLabel(lblVersion, versionBox());
    // Main runs LoadOwnerName before the splash, and that is where a stored profile's name reaches
    // strFullName.
    lblUserName->setText(strFullName);
    placeLabel(lblUserName, userNameBox());
    Image1->setPicture(QStringLiteral("boat"));
    proBar->setVisible(true);
    // The window must be up before the fill starts, because FillProgressBar returns only after its
    // last step.
    show();
    FillProgressBar();
}

void frmSplash::FillProgressBar()
{
    proBar->setRange(0, 16);
    // Every other value, with a wait for the clock's next second between them: the window stays
    // up some seven to eight seconds on any machine.
    quint8 counter = 0;
    // The counter rises twice a round, so the bar takes 0, 2, 4 and so on to 16: nine values with
    // eight waits between them. After 16 the counter becomes 17 and the break leaves at once, with
    // no wait on the full bar.
    while (counter <= 16) {
        proBar->setValue(counter);
        ++counter;
        if (counter >= 16)
            break;
        m_pause();
        ++counter;
    }
    setCursor(Qt::ArrowCursor);
}
