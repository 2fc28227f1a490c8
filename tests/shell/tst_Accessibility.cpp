// Every window as a screen reader meets it through Qt's accessibility interfaces: each control a
// person can use has a name, and no two controls of one window share both name and role.

#include "AccessibleNames.h"
#include "BackupActions.h"
#include "ReadableColours.h"
#include "ReportActions.h"
#include "ReportPreview.h"
#include "ShellHooks.h"
#include "dataReport.h"
#include "frmAbout.h"
#include "frmAddOwner.h"
#include "frmCatch.h"
#include "frmEditOwner.h"
#include "frmFind.h"
#include "frmImport.h"
#include "frmMain.h"
#include "frmRestore.h"
#include "frmStats.h"
#include "modGlobal.h"

#include "Fishbait.h"

#include "ScriptedMessageBoxes.h"
#include "ShippedFiles.h"
#include "StatsFixture.h"
#include "TestProgramFolder.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

// Two sweeps run over the same table of windows: walkWindow() looks for missing and repeated
// names, hardToRead() for poor contrast under a dark palette. The other tests pin single names and
// texts, and aNamelessOrTwinControlIsFound() proves that the walk does report faults, so that its
// silence elsewhere means something. init() and cleanup() run around every row, so no window sees
// data left by the one before.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlHasANameOfItsOwn_data();
    void everyControlHasANameOfItsOwn();
    void aNamelessOrTwinControlIsFound();
    void twinBoxesSayWhichPanelTheyStandIn_data();
    void twinBoxesSayWhichPanelTheyStandIn();
    void aCatchListRowReadsAsTheCatchInShort();
    void theReportPageGivesItsText();
    void textReadsOnItsBackgroundUnderADarkPalette_data();
    void textReadsOnItsBackgroundUnderADarkPalette();

private:
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    // The working directory found by init(), which cleanup() goes back to.
    QString m_previousCurrent;
};

namespace {

// Decides where walk() stops. A role listed here is counted and checked as one control; any other
// is taken for a container and its children are visited, so a new kind of control goes unchecked
// until its role is added.
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// What one walk gathers. The count takes in faulty controls too, and the two lists hold text ready
// for the failure message.
struct Walk {
    int controls = 0;
    QStringList unnamed;
    QStringList alike;
};

// Gives the object name with the role in hexadecimal: a line edit called "nameless" becomes
// "nameless (2a)". An interface need not have a QObject behind it, hence the null test.
QString described(QAccessibleInterface *control)
{
    const QObject *object = control->object();
    return QStringLiteral("%1 (%2)").arg(
        object != nullptr ? object->objectName() : QString(), QString::number(int(control->role()), 16));
}

// Goes down the tree of interfaces; a control's own parts (a list's cells, a combo box's pop-up
// list) belong to it and are not walked.
void walk(QAccessibleInterface *node, Walk &result, QMap<QString, QString> &seen)
{
    const QAccessible::Role role = node->role();
    if (isInteractive(role)) {
        ++result.controls;
        // Trimmed, so that a name made only of spaces counts as none.
        const QString name = node->text(QAccessible::Name).trimmed();
        if (name.isEmpty()) {
            result.unnamed << described(node);
        } else {
            // Role and name together make the key: a push button "Clear" gives "43/Clear" and a
            // check box "Clear" gives "44/Clear", so those two do not clash.
            const QString key = QString::number(int(role)) + QLatin1Char('/') + name;
            // The map keeps the first holder of a key, and later ones are reported against it:
            // three alike controls give two entries.
            if (seen.contains(key))
                result.alike << QStringLiteral("\"%1\": %2 and %3").arg(name, seen.value(key), described(node));
            else
                seen.insert(key, described(node));
        }
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            walk(child, result, seen);
    }
}

// The map of seen names starts empty for each window, so equal names in different windows are no
// fault. A window without an interface stops the whole run, as an empty result would look like a
// pass.
Walk walkWindow(QWidget &window)
{
    Walk result;
    QMap<QString, QString> seen;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window);
    if (root == nullptr)
        qFatal("no accessible interface for %s", window.metaObject()->className());
    walk(root, result, seen);
    return result;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// Returns a maker rather than a window, because the test table is filled before init() has laid
// out the program folder. The window is built only when its row runs, and belongs to the caller.
template <typename Window> WindowMaker plain()
{
    return [] { return std::unique_ptr<QWidget>(new Window); };
}

std::unique_ptr<QWidget> catchRecordsPreview()
{
    // The query is run before its result is read on the next line; the report is built from that
    // record set, which must not be null.
    dataReport::instance().cmdCatch();
    return std::unique_ptr<QWidget>(
        createReport(ReportKind::CatchRecords, *dataReport::instance().rscmdCatch().data()));
}

// About as Help > About shows it: its text read in.
std::unique_ptr<QWidget> aboutWithItsText()
{
    auto about = std::make_unique<frmAbout>();
    // QVERIFY returns without a value and so cannot be used in a function that returns a window;
    // qFatal ends the run instead.
    if (!about->Form_Load())
        qFatal("About could not read its text");
    return about;
}

// The main window as "Add New Catch" leaves it: the work area and its child window are walked too.
std::unique_ptr<QWidget> mainWindowWithACatchWindow()
{
    // init() has emptied the hooks, so the maker has to be set before the menu action below asks
    // for a catch window.
    shellHooks().makeCatchWindow = [] { return new frmCatch; };
    auto window = std::make_unique<frmMain>();
    window->show();
    window->mnuFileAddTrip_Click();
    return window;
}

// A dark desktop palette, as a high-contrast or dark theme gives one.
QPalette darkPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    QPalette dark(window, window); // with its light, mid and dark shades made from these
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, Qt::white);
    dark.setColor(QPalette::ToolTipText, Qt::black);
    // Comes after the calls above because setColor() without a group writes to all groups, the
    // disabled one included, and would overwrite these greys.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        dark.setColor(QPalette::Disabled, role, QColor(0x9a, 0x9a, 0x9a));
    return dark;
}

// Captions and buttons whose text does not read on their own background.
QStringList hardToRead(const QWidget &window)
{
    QStringList found;
    const auto check = [&found](const QWidget *widget, const QString &text, QPalette::ColorRole back) {
        // Hidden and disabled widgets are passed over, so the window must be shown before this
        // check can find anything.
        if (text.trimmed().isEmpty() || !widget->isVisible() || !widget->isEnabled())
            return;
        const QPalette &palette = widget->palette();
        const double ratio = contrastRatio(palette.color(widget->foregroundRole()), palette.color(back));
        // A ratio of exactly 4.5 passes. The message rounds to one decimal, so a failing 4.46 is
        // printed as 4.5.
        if (ratio < 4.5)
            found << QStringLiteral("%1 \"%2\" %3").arg(widget->objectName(), text, QString::number(ratio, 'f', 1));
    };
    for (const QLabel *label : window.findChildren<QLabel *>())
        check(label, label->text(), QPalette::Window);
    // A push button's text stands on its own face, while check boxes and radio buttons are
    // measured against the window behind them.
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        check(button, button->text(), qobject_cast<const QPushButton *>(button) ? QPalette::Button : QPalette::Window);
    return found;
}

} // namespace

// Lets the test table carry the makers, as addColumn() and QFETCH need a declared metatype. The
// macro specialises a global template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(WindowMaker)

void tst_Accessibility::initTestCase()
{
    // Switches accessibility on by hand, since no screen reader need be running during the tests.
    QAccessible::setActive(true);
    installAccessibleNames(); // as the program's entry does
    installReadableMarks();
}

void tst_Accessibility::init()
{
    // The hooks are shared by the whole program; clearing them drops the catch window maker that
    // the main window row leaves behind.
    shellHooks() = {};
    // Fills m_folder, which the following lines dereference, so it has to come first.
    startEmptyLog(m_folder);
    insertNineCatches(*m_folder);
    layShippedFiles(m_folder->path(), { QStringLiteral("images"), QStringLiteral("text") });
    m_previousCurrent = QDir::currentPath();
    QDir::setCurrent(m_folder->path()); // as the start-up leaves it, for the reports' pictures
    objFishbait = std::make_unique<Fishbait>();
    // theReportPageGivesItsText() looks for this name on the page.
    strFullName = QStringLiteral("Ann Lee");
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
}

void tst_Accessibility::cleanup()
{
    // Runs after a failed test as well, so an early return from a check leaves nothing behind. The
    // folder goes last, once the boxes, the report data and the working directory no longer depend
    // on it.
    m_boxes.reset();
    dataReport::release();
    objFishbait.reset();
    QDir::setCurrent(m_previousCurrent);
    m_folder.reset();
}

// The contrast test takes its rows from here too, so a window added to this table is checked for
// both names and colours.
void tst_Accessibility::everyControlHasANameOfItsOwn_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::newRow("catch window") << plain<frmCatch>();
    QTest::newRow("Find Catches") << plain<frmFind>();
    QTest::newRow("Statistics") << plain<frmStats>();
    QTest::newRow("first-use profile") << plain<frmAddOwner>();
    QTest::newRow("update profile") << plain<frmEditOwner>();
    QTest::newRow("Import Catches") << plain<frmImport>();
    QTest::newRow("Restore From Backup") << plain<frmRestore>();
    // The cell's type has to match the column's exactly, so the plain function is wrapped in a
    // WindowMaker first.
    QTest::newRow("report preview") << WindowMaker(catchRecordsPreview);
    QTest::newRow("About") << WindowMaker(aboutWithItsText);
    QTest::newRow("main window") << WindowMaker(mainWindowWithACatchWindow);
}

void tst_Accessibility::everyControlHasANameOfItsOwn()
{
    QFETCH(WindowMaker, make);
    const std::unique_ptr<QWidget> window = make();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const Walk found = walkWindow(*window);
    qInfo("%s: %d controls, %lld unnamed, %lld alike", QTest::currentDataTag(), found.controls,
        qlonglong(found.unnamed.size()), qlonglong(found.alike.size()));
    // A walk that reached no control would leave both lists empty and pass the next check for the
    // wrong reason.
    QVERIFY(found.controls > 0);
    QVERIFY2(found.unnamed.isEmpty() && found.alike.isEmpty(),
        qPrintable(QStringLiteral("unnamed: %1\nalike: %2")
                       .arg(found.unnamed.join(QLatin1String("; ")), found.alike.join(QLatin1String("; ")))));
}

// Four controls are expected: the line edit, two "Clear" buttons and a "Clear" check box. The line
// edit is the one without a name; the second button repeats the first and gives the single alike
// entry, while the check box differs in role and is not reported.
void tst_Accessibility::aNamelessOrTwinControlIsFound()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *nameless = new QLineEdit(&window);
    nameless->setObjectName(QStringLiteral("nameless"));
    layout->addWidget(nameless);
    for (int i = 0; i < 2; ++i) {
        auto *twin = new QPushButton(QStringLiteral("Clear"), &window);
        twin->setObjectName(QStringLiteral("twin%1").arg(i));
        layout->addWidget(twin);
    }
    auto *sameNameOtherRole = new QCheckBox(QStringLiteral("Clear"), &window);
    layout->addWidget(sameNameOtherRole);
    window.show();

    const Walk found = walkWindow(window);
    QCOMPARE(found.controls, 4);
    QCOMPARE(found.unnamed, QStringList({ QStringLiteral("nameless (2a)") }));
    QCOMPARE(found.alike.size(), 1);
    QVERIFY2(found.alike.first().contains(QLatin1String("twin1")), qPrintable(found.alike.first()));
}

// Both panels of the catch window hold the same captions, so each name is the caption followed by
// the panel: box 0 is "Location, Add New Catch" in one and "Location, Update Catch" in the other.
void tst_Accessibility::twinBoxesSayWhichPanelTheyStandIn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("location, add") << "txtAdd(0)"
                                   << "Location, Add New Catch";
    QTest::newRow("location, update") << "txtEdit(0)"
                                      << "Location, Update Catch";
    QTest::newRow("pounds") << "txtAdd(1)"
                            << "Pounds, Add New Catch";
    QTest::newRow("depth") << "txtEdit(10)"
                           << "Water Depth, Update Catch";
    QTest::newRow("species") << "cboBoxAdd(0)"
                             << "Fish Species, Add New Catch";
    QTest::newRow("catch date") << "datBoxEdit"
                                << "Catch Date, Update Catch";
    QTest::newRow("notes") << "rtBoxAdd"
                           << "Notes, Add New Catch";
    QTest::newRow("option") << "optWaterEdit(1)"
                            << "Saltwater, Update Catch";
    QTest::newRow("clear") << "cmdClearEdit"
                           << "Clear, Update Catch";
}

void tst_Accessibility::twinBoxesSayWhichPanelTheyStandIn()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    frmCatch window;
    auto *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
}

void tst_Accessibility::aCatchListRowReadsAsTheCatchInShort()
{
    frmCatch window;
    window.show();
    QAccessibleInterface *list
        = QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(QStringLiteral("lvCatch")));
    QAccessibleTableInterface *table = list->tableInterface();
    QVERIFY(table != nullptr);
    // The first cell of a row speaks for the whole catch: number, species, weight and date.
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("C-1, Bluegill, 1 lb 4 oz, 12/31/2023"));
    // Row 8 is the ninth catch. It reads without a date, and no comma is left hanging at the end.
    QCOMPARE(table->cellAt(8, 0)->text(QAccessible::Name), QStringLiteral("C-9, Cobia, 25 lb 0 oz"));
    // Cells further along give their own text only, and the column's description supplies the
    // heading.
    QCOMPARE(table->cellAt(0, 7)->text(QAccessible::Name), QStringLiteral("Bluegill"));
    QCOMPARE(table->columnDescription(7), QStringLiteral("Species"));
    // A pick list is named by its caption, and what it shows is its value.
    auto *species = window.findChild<QComboBox *>(QStringLiteral("cboBoxAdd(0)"));
    species->setCurrentText(QStringLiteral("Walleye"));
    QCOMPARE(QAccessible::queryAccessibleInterface(species)->text(QAccessible::Value), QStringLiteral("Walleye"));
}

void tst_Accessibility::theReportPageGivesItsText()
{
    const std::unique_ptr<QWidget> preview = catchRecordsPreview();
    QAccessibleInterface *page
        = QAccessible::queryAccessibleInterface(preview->findChild<QWidget *>(QStringLiteral("pagView")));
    const QString first = page->text(QAccessible::Description);
    QVERIFY2(first.contains(QLatin1String("Mill Pond")), qPrintable(first));
    QVERIFY2(first.contains(QLatin1String("Ann Lee")), qPrintable(first));
    // The same interface is asked again after the page is turned, so its description has to follow
    // the page on show and not keep the first text. The cast is needed because the helper returns
    // a plain QWidget.
    static_cast<ReportPreview *>(preview.get())->showPage(1);
    QVERIFY(page->text(QAccessible::Description) != first);
}

void tst_Accessibility::textReadsOnItsBackgroundUnderADarkPalette_data()
{
    everyControlHasANameOfItsOwn_data();
}

void tst_Accessibility::textReadsOnItsBackgroundUnderADarkPalette()
{
    QFETCH(WindowMaker, make);
    const QPalette before = QApplication::palette();
    // Set before the window is made, so that colours picked during construction are also worked
    // out from the dark palette.
    QApplication::setPalette(darkPalette());
    const std::unique_ptr<QWidget> window = make();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The catch window's option captions change colour with the focus: both states must read.
    for (QRadioButton *option : window->findChildren<QRadioButton *>()) {
        option->setFocus();
        QVERIFY2(hardToRead(*window).isEmpty(), qPrintable(hardToRead(*window).join(QLatin1String("; "))));
    }
    // Gathered while the dark palette still holds. For a window without radio buttons this is the
    // only check, as the loop above does nothing.
    const QStringList found = hardToRead(*window);
    const QString grabs = qEnvironmentVariable("CREELIX_GRAB_WINDOWS");
    // With the variable set to an existing folder, each row leaves a picture there named after its
    // tag, such as "Statistics.png".
    if (!grabs.isEmpty())
        window->grab().save(grabs + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()) + QLatin1String(".png"));
    QApplication::setPalette(before);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("; "))));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_Accessibility.moc"
