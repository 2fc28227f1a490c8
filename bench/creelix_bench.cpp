// creelix-bench: times the catch window against the sqlite3 shell reading the same table.
// Usage: creelix-bench [--catches N] [--runs R] [--screenshot file.png]

#include "CatchListModel.h"
#include "CatchVocabularies.h"
#include "frmCatch.h"

#include "modGlobal.h"

#include "MessageBoxes.h"
#include "ProgramFolder.h"

#include "Fishbait.h"
#include "Recordset.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// Answers every question Yes, so a save runs to its end without a modal box.
class AnswerYes final : public MessageBoxService
{
public:
    // A critical box is also written to standard error, since nobody sees it on screen; the run
    // then goes on with the answer Ok, or Yes if the box asked a question.
    MessageAnswer show(const MessageBoxRequest &request) override
    {
        if (request.icon == MessageIcon::Critical)
            std::fprintf(stderr, "unexpected box: %s\n", qPrintable(request.text));
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

// Counts paints of a widget, so a step can be timed until its result is on screen.
class PaintWatch final : public QObject
{
public:
    // The widget must be the one that receives the paint events: for a table that is its viewport,
    // not the view itself. Qt drops the filter by itself when the watch is destroyed.
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    // Needed before each timed step, or a paint left over from the step before would end the next
    // wait at once.
    void reset() { m_painted = false; }
    void waitForPaint()
    {
        // There is no time limit, so a step may be waited for only if it is sure to repaint the
        // widget. AllEvents returns once the queue is empty, which makes this a poll that adds no
        // sleep to the figure.
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

protected:
    // The flag goes up before the widget draws, but waitForPaint reads it only after processEvents
    // has returned, so the drawing itself is inside the measured time.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

const char *const locations[] = {
    "Lake Okeechobee", "Mill Pond", "Kentucky Lake", "Lake Lanier", "St. Johns River", "Dan's Landing",
    "Santee Cooper Lakes", "Lake Guntersville", "Gulf of Mexico", "Destin Pass", "Chesapeake Bay",
    "Outer Banks - Oregon Inlet", "Lake of the Ozarks", "Table Rock Lake", "Bayou Teche", "Atchafalaya Basin",
    "Cape Cod Canal", "Long Island Sound", "Lake Erie - Western Basin", "Lake Michigan", "Grand Lake O' the Cherokees",
    "Flint River", "Suwannee River", "Chattahoochee River", "Smith Creek", "Beaver Pond", "Clear Lake",
    "Lake Tahoe", "Columbia River", "Kenai River", "Snake River", "Yellowstone Lake", "Monterey Bay",
    "Key West Channel", "Islamorada Flats", "Tampa Bay", "Mobile Bay", "Galveston Jetty", "Lake Texoma",
    "Sam Rayburn Reservoir",
};
const char *const timesOfDay[] = {"Morning", "Noon", "Afternoon", "Evening", "6:30 AM", "7:15 AM", "11:40 AM",
                                  "2:05 PM", "5:45 PM", "8:20 PM", "Dawn", "Dusk"};
const char *const rods[] = {"Ultralight 5'6\"", "Medium Spinning 6'6\"", "Heavy Casting 7'", "Fly Rod 9' 5wt",
                            "Surf Rod 10'", "Trolling Rod 6'", "Cane Pole", ""};
const char *const reels[] = {"Spincast", "Spinning 2500", "Baitcaster", "Fly Reel", "Conventional 4/0", ""};
const char *const baits[] = {"Night Crawler", "Cricket", "Minnow", "Plastic Worm - Purple", "Crankbait",
                             "Spinnerbait", "Shrimp", "Cut Mullet", "Squid", "Popping Cork", "Dry Fly - Adams", ""};
// Each entry is equally likely, so the three empty ones leave about three catches in eight without
// a boat.
const char *const boats[] = {"", "", "", "Miss Linda", "Reel Deal", "Sea Hunter", "Lucky Strike", "Blue Heron"};
const char *const words[] = {"caught", "near", "the", "dam", "after", "a", "cold", "front", "water", "was",
                             "stained", "and", "rising", "fish", "hit", "on", "slow", "retrieve", "along", "weed",
                             "line", "released", "photo", "taken", "by", "Bill", "wind", "picked", "up", "late",
                             "morning", "bite", "stopped", "when", "clouds", "moved", "in", "deep", "channel", "edge"};

// The array's length is deduced, so a list can grow without a count to keep in step. The
// distribution includes both ends, hence N - 1.
template <std::size_t N>
const char *pick(const char *const (&list)[N], std::mt19937 &random)
{
    return list[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// Words are added until the drawn length is reached, then the text is cut to it, which may split
// the last word. A cut just after a space loses that space to trimmed, so a length of 50 gives 49
// or 50 characters plus the full stop.
QString notes(std::mt19937 &random)
{
    const int length = std::uniform_int_distribution<int>(50, 250)(random);
    QString text;
    while (text.size() < length) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QLatin1String(pick(words, random));
    }
    text.truncate(length);
    return text.trimmed() + QLatin1Char('.');
}

// Lays out the folder the program expects: images, then a database made from the schema and filled
// with random catches. False when the schema cannot be read, the database cannot be set up or the
// final commit fails.
bool makeProgramFolder(const QString &folder, int catches)
{
    // SQLite creates a missing database file but not its folder, so this has to come before
    // sqlite3_open.
    QDir(folder).mkpath(QStringLiteral("bait"));
    QDir(folder).mkpath(QStringLiteral("images"));
    for (const QString &image : QDir(QStringLiteral(CREELIX_IMAGES)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(CREELIX_IMAGES "/") + image, folder + QLatin1String("/images/") + image);

    QFile schema(QStringLiteral(CREELIX_SCHEMA_SQL));
    if (!schema.open(QIODevice::ReadOnly))
        return false;
    sqlite3 *db = nullptr;
    const QByteArray path = QFile::encodeName(folder + QLatin1String("/bait/fish.tfn"));
    // The chain stops at the first failure. BEGIN puts all inserts into one transaction; without
    // it SQLite would commit each row to disk by itself, far slower for 100000 rows. Even a failed
    // open normally leaves a handle that must be closed.
    if (sqlite3_open(path.constData(), &db) != SQLITE_OK
        || sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tblMain (CatchID,WaterType,Location,CatchType,Species,Pounds,Ounces,CaughtDate,"
                       "TimeOfDay,Rod,Reel,Bait,Boat,Weather,Wind,OSTemp,WaterTemp,Depth,Qty,Notes) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &insert, nullptr);
    // The fixed seed repeats the same catches from run to run of the program, so figures stay
    // comparable. Adding, removing or reordering a draw below changes the values that come after
    // it.
    std::mt19937 random(20240601);
    const QStringList &species = CatchVocabularies::species();
    const QStringList &weather = CatchVocabularies::weather();
    const QStringList &winds = CatchVocabularies::windDirections();
    const QDate first(2005, 1, 1);
    // Both bounds are included, so an index into a list must stop at size - 1.
    const auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 1; i <= catches; ++i) {
        // Three of the four draws mean a single fish. The flag is kept because the catch type and
        // the quantity must agree.
        const bool single = number(0, 3) != 0;
        // The order here must match textColumns below. A braced list is evaluated from left to
        // right, which also fixes the order of the random draws. Dates reach at most 7300 days
        // past the first, 2024-12-27, and one catch in nine has an empty wind.
        const QByteArray values[] = {
            QByteArray("C-") + QByteArray::number(i),
            number(0, 1) == 0 ? "Freshwater" : "Saltwater",
            pick(locations, random),
            single ? "Single Fish" : "Multiple Fish",
            species.at(number(0, int(species.size()) - 1)).toUtf8(),
            first.addDays(number(0, 20 * 365)).toString(Qt::ISODate).toUtf8(),
            pick(timesOfDay, random),
            pick(rods, random),
            pick(reels, random),
            pick(baits, random),
            pick(boats, random),
            weather.at(number(0, int(weather.size()) - 1)).toUtf8(),
            number(0, 8) == 0 ? QByteArray("") : winds.at(number(0, int(winds.size()) - 1)).toUtf8(),
            notes(random).toUtf8(),
        };
        // Gives the parameter number, counted from 1, for each entry of values: entry 5, the date,
        // goes to parameter 8 (CaughtDate), and entry 13, the notes, to 20. The numbers left out,
        // 6, 7 and 16 to 19, are the integers bound below. SQLITE_TRANSIENT makes SQLite copy the
        // text, as values is gone at the end of each pass.
        const int textColumns[] = {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 20};
        for (std::size_t t = 0; t < std::size(textColumns); ++t)
            sqlite3_bind_text(insert, textColumns[t], values[t].constData(), int(values[t].size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 6, number(0, 40));
        // Ounces stop at 15, because 16 would be another pound.
        sqlite3_bind_int(insert, 7, number(0, 15));
        sqlite3_bind_int(insert, 16, number(20, 100));
        sqlite3_bind_int(insert, 17, number(40, 90));
        sqlite3_bind_int(insert, 18, number(1, 120));
        sqlite3_bind_int(insert, 19, single ? 1 : number(2, 30));
        // An INSERT returns no rows, so SQLITE_DONE is its success.
        if (sqlite3_step(insert) != SQLITE_DONE) {
            std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(db));
            break;
        }
        // A statement that has been stepped must be reset before SQLite accepts new bindings for
        // the next row.
        sqlite3_reset(insert);
    }
    // Finalized before the close, because sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(insert);
    const bool done = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// Times the shell from process start to exit. It still formats every row as text; only the writing
// goes to the null device.
double sqliteShellReadMs(const QString &database)
{
    QProcess shell;
    shell.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("sqlite3"), {database, QStringLiteral("SELECT * FROM tblMain")});
    // The wait also fails when the shell could not be started, so a missing sqlite3 gives -1 just
    // as a timeout of 120 seconds does.
    if (!shell.waitForFinished(120000) || shell.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

double rssMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // Skips the six characters of the label and takes the number before the unit: 153600 kB
        // becomes 150.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Takes a copy, so sorting leaves the caller's runs in order. An even count gives the upper of the
// middle two: for 1, 2, 3, 4 the index is 2 and the result 3. No values give -1.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

double elapsedMs(const QElapsedTimer &timer)
{
    // Divided as a double to keep the fraction: 1500000 ns is 1.5 ms.
    return double(timer.nsecsElapsed()) / 1e6;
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

void print(const char *name, double value, const char *unit)
{
    std::printf("%-22s %10.1f %s\n", name, value, unit);
    std::fflush(stdout);
}

} // namespace

// Makes the folder, then in each run times the shell, the library's load, the window's opening, a
// save and four sorts, and prints the medians at the end. Every run opens a new window on the same
// database, which gains one catch per run.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the catch window against the sqlite3 shell."));
    parser.addHelpOption();
    const QCommandLineOption catchesOption(QStringLiteral("catches"), QStringLiteral("Catches to generate."),
                                           QStringLiteral("N"), QStringLiteral("100000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per figure (median)."),
                                        QStringLiteral("R"), QStringLiteral("3"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Also save a picture of the window."),
                                              QStringLiteral("file"));
    parser.addOptions({catchesOption, runsOption, screenshotOption});
    parser.process(app);
    // toInt gives 0 for text that is not a number, so a bad --catches means an empty table, and a
    // bad or negative --runs still means one run.
    const int catches = std::max(0, parser.value(catchesOption).toInt());
    const int runs = std::max(1, parser.value(runsOption).toInt());

    // Removes the folder and its database when main returns, on the early exit as well.
    QTemporaryDir folder;
    if (!folder.isValid() || !makeProgramFolder(folder.path(), catches)) {
        std::fprintf(stderr, "cannot make the program folder\n");
        return 1;
    }
    setProgramFolderOverride(folder.path());
    AnswerYes yes;
    installMessageBoxService(&yes);
    const QString database = folder.path() + QLatin1String("/bait/fish.tfn");
    std::printf("# %d catches, median of %d runs\n", catches, runs);

    sqliteShellReadMs(database); // the file into the page cache, as for every figure after it
    std::vector<double> shell, load, open, save, species, pounds, date, notes;
    double rss = -1;
    for (int run = 0; run < runs; ++run) {
        // Measured in each run next to the window's figures, so both sides read a table of the
        // same size and share the machine's state at the time.
        shell.push_back(sqliteShellReadMs(database));

        // The library's share of opening the window: reading every catch into a detached row set.
        QElapsedTimer timer;
        timer.start();
        {
            Fishbait fishbait;
            std::unique_ptr<Recordset> rows = fishbait.LoadCatch();
            // Read inside the block, before the row set is destroyed, so freeing the rows is not
            // counted. The block's end releases them before the window is built.
            load.push_back(elapsedMs(timer));
        }

        timer.restart();
        auto window = std::make_unique<frmCatch>();
        auto *list = window->findChild<QTableView *>(QStringLiteral("lvCatch"));
        // Installed before show so the first paint is caught. Declared after the window, it is
        // also destroyed before it, while the viewport still exists.
        PaintWatch painted(list->viewport());
        window->show();
        painted.waitForPaint();
        open.push_back(elapsedMs(timer));
        // Taken in the first run only, before the save and the sorts, since memory kept by later
        // steps would blur what an open window costs.
        if (run == 0)
            rss = rssMegabytes();

        // Filling the panel comes before the reset and the restart, so neither its time nor its
        // paints count as part of the save. Each step below keeps the same order: reset, restart,
        // act, wait.
        fillValidAddPanel(*window);
        painted.reset();
        timer.restart();
        // Called directly rather than through a mouse click. The time runs until the list has
        // painted again, with any question on the way answered by AnswerYes.
        window->cmdSaveAdd_Click();
        painted.waitForPaint();
        save.push_back(elapsedMs(timer));

        painted.reset();
        timer.restart();
        window->lvCatch_ColumnClick(CatchListModel::Species);
        painted.waitForPaint();
        species.push_back(elapsedMs(timer));

        painted.reset();
        timer.restart();
        window->lvCatch_ColumnClick(CatchListModel::Pounds);
        painted.waitForPaint();
        pounds.push_back(elapsedMs(timer));

        // Not goals, but columns a user clicks too: every date distinct-ish, every note distinct.
        for (auto [column, times] :
             {std::pair{int(CatchListModel::Date), &date}, std::pair{int(CatchListModel::Notes), &notes}}) {
            painted.reset();
            timer.restart();
            window->lvCatch_ColumnClick(column);
            painted.waitForPaint();
            // times points at the vector paired with the column, so the date and notes figures
            // stay apart.
            times->push_back(elapsedMs(timer));
        }

        // Comes after the last timing of the run, so the picture costs no figure anything. The
        // half-entered catch is never saved; it goes with the window at the end of the pass.
        if (run == 0 && parser.isSet(screenshotOption)) {
            // As a user sees it: a catch loaded for correction, a new one half entered.
            list->selectRow(0);
            window->lvCatch_Click();
            fillValidAddPanel(*window);
            window->grab().save(parser.value(screenshotOption));
        }
        // Each run has saved one catch into the shared database: from 100000, the first run must
        // list 100001 rows and the third 100003.
        if (window->catchList()->rowCount() != catches + run + 1)
            std::fprintf(stderr, "list holds %d rows, expected %d\n", window->catchList()->rowCount(),
                         catches + run + 1);
    }

    const double floor = median(shell);
    print("sqlite3_cli_read_ms", floor, "ms");
    print("fishbait_loadcatch_ms", median(load), "ms");
    print("open_window_ms", median(open), "ms");
    print("save_refresh_ms", median(save), "ms");
    print("sort_ms_species", median(species), "ms");
    print("sort_ms_pounds", median(pounds), "ms");
    print("sort_ms_date", median(date), "ms");
    print("sort_ms_notes", median(notes), "ms");
    print("rss_mb", rss, "MB");
    // How many times the shell's reading time the window takes: 450 ms against 300 ms prints 1.50.
    std::printf("%-22s %10.2f %s\n", "open_window_ratio", median(open) / floor, "x");
    std::printf("%-22s %10.2f %s\n", "save_refresh_ratio", median(save) / floor, "x");
    // The service is a local of main, so it is taken out before it goes out of scope.
    installMessageBoxService(nullptr);
    return 0;
}
