#include "CatchSession.h"

#include "AnswerYes.h"
#include "Figures.h"

#include "CatchListModel.h"
#include "Twips.h"
#include "frmCatch.h"

#include "ProgramFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Counts paints of a widget, so a step can be timed until its result is on screen.
class PaintWatch final : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    void reset() { m_painted = false; }
    void waitForPaint()
    {
        while (!m_painted && !AnswerYes::unexpectedShown())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

// In the program the main window has drawn text before any catch window opens; a small label in
// the window's fonts does the same here without touching what the first open allocates.
void loadFontsAndStyle()
{
    QLabel label(QStringLiteral("Creelix"));
    label.setFont(layoutFont(QStringLiteral("Verdana"), 8.25, true));
    PaintWatch painted(&label);
    label.show();
    painted.waitForPaint();
}

// A line of /proc/self/status in megabytes; -1 when the kernel does not tell.
double statusMegabytes(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

void report(const char *name, double value, const char *unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
}

bool listsRows(const frmCatch &window, int expected, const char *when)
{
    const int listed = window.catchList()->rowCount();
    if (listed != expected)
        std::fprintf(stderr, "wrong row count %s: the catch window lists %d rows, expected %d\n", when, listed,
                     expected);
    return listed == expected;
}

void fillValidAddPanel(frmCatch &window)
{
    window.findChild<QRadioButton *>(QStringLiteral("optWaterAdd(0)"))->setChecked(true);
    window.findChild<QRadioButton *>(QStringLiteral("optCatchAdd(0)"))->setChecked(true);
    window.findChild<QLineEdit *>(QStringLiteral("txtAdd(0)"))->setText(QStringLiteral("Mill Pond"));
    window.findChild<QLineEdit *>(QStringLiteral("txtAdd(1)"))->setText(QStringLiteral("3"));
    window.findChild<QLineEdit *>(QStringLiteral("txtAdd(3)"))->setText(QStringLiteral("Morning"));
    window.findChild<QComboBox *>(QStringLiteral("cboBoxAdd(0)"))->setCurrentIndex(7);
    window.findChild<QComboBox *>(QStringLiteral("cboBoxAdd(1)"))->setCurrentIndex(3);
}

// A window shown and timed until its list has painted once.
struct OpenedWindow {
    std::unique_ptr<frmCatch> window;
    std::unique_ptr<PaintWatch> painted;
    double ms = -1;
};

OpenedWindow openCatchWindow()
{
    OpenedWindow opened;
    QElapsedTimer timer;
    timer.start();
    opened.window = std::make_unique<frmCatch>();
    auto *list = opened.window->findChild<QTableView *>(QStringLiteral("lvCatch"));
    opened.painted = std::make_unique<PaintWatch>(list->viewport());
    opened.window->show();
    opened.painted->waitForPaint();
    opened.ms = elapsedMs(timer);
    return opened;
}

double timeUntilPainted(PaintWatch &painted, const std::function<void()> &step)
{
    painted.reset();
    QElapsedTimer timer;
    timer.start();
    step();
    painted.waitForPaint();
    return elapsedMs(timer);
}

void saveScreenshot(frmCatch &window, const QString &file)
{
    // As a user sees it: a generated catch loaded for correction (the last by Notes, not the saved
    // one without notes), a new one half entered.
    window.findChild<QTableView *>(QStringLiteral("lvCatch"))->selectRow(window.catchList()->rowCount() - 1);
    window.lvCatch_Click();
    fillValidAddPanel(window);
    window.grab().save(file);
}

} // namespace

bool runCatchSession(const QString &folder, int expectedRows, const QString &screenshot)
{
    // The session is the whole life of its process, so the folder is never handed back.
    setProgramFolderOverride(folder);
    loadFontsAndStyle();

    OpenedWindow first = openCatchWindow();
    report(openWindowFirstName, first.ms, "ms");
    report("rss_after_open_mb", statusMegabytes("VmRSS:"), "MB");
    frmCatch &window = *first.window;
    if (!listsRows(window, expectedRows, "after the first open"))
        return false;

    fillValidAddPanel(window);
    report(saveRefreshName, timeUntilPainted(*first.painted, [&] { window.cmdSaveAdd_Click(); }), "ms");
    if (!listsRows(window, expectedRows + 1, "after a save"))
        return false;

    // Date (nearly every value distinct) and Notes (every value distinct) are the costliest keys.
    for (const auto &[column, name] : {std::pair{CatchListModel::Species, "sort_species_ms"},
                                       std::pair{CatchListModel::Pounds, "sort_pounds_ms"},
                                       std::pair{CatchListModel::Date, "sort_date_ms"},
                                       std::pair{CatchListModel::Notes, "sort_notes_ms"}})
        report(name, timeUntilPainted(*first.painted, [&] { window.lvCatch_ColumnClick(column); }), "ms");
    report("peak_rss_mb", statusMegabytes("VmHWM:"), "MB");

    if (!screenshot.isEmpty())
        saveScreenshot(window, screenshot);
    first = {};
    const OpenedWindow again = openCatchWindow();
    report("open_window_again_ms", again.ms, "ms");
    return listsRows(*again.window, expectedRows + 1, "after opening again");
}
