/*
 * Plays one visit to the Find window and times its steps: the open, a species name typed key by
 * key, the filters cleared, the species ticked. One PaintWatch on the list's viewport serves the
 * whole session, so a step ends when its result is drawn. The rows are checked after each step and
 * the first mismatch ends the session. The order matters: the clear must bring back every row
 * before the species filter can be judged by itself.
 */
#include "FindSession.h"

#include "Figures.h"
#include "SearchKeystrokeTimer.h"
#include "SessionSteps.h"

#include "CatchListModel.h"
#include "FoundCatchesModel.h"
#include "frmFind.h"

#include "ProgramFolder.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Picked in the species filter, and typed in lower case into the search box.
const QString species = QStringLiteral("Walleye");

int catchesOf(const CatchListModel &list, const QString &name)
{
    int count = 0;
    for (int row = 0; row < list.rowCount(); ++row)
        count += list.cellText(row, CatchListModel::Species) == name ? 1 : 0;
    return count;
}

bool listsOnlySpecies(const FoundCatchesModel &found, int catches)
{
    // The species of each row is checked before the number of rows, so the right number of wrong
    // catches fails as well. The found rows are read by CatchListModel's column numbers.
    for (int row = 0; row < found.rowCount(); ++row) {
        if (found.index(row, CatchListModel::Species).data().toString() != species) {
            std::fprintf(stderr, "the species filter lists a catch of another species\n");
            return false;
        }
    }
    return listsRows("Find window", found.rowCount(), catches, "under the species filter");
}

// Each keystroke's time, in the order typed; none when one of them could not be timed.
std::vector<double> typeWord(SearchKeystrokeTimer &keystrokes, const QString &word)
{
    std::vector<double> steps;
    for (const QChar character : word) {
        steps.push_back(keystrokes.type(character));
        if (steps.back() < 0)
            return {};
    }
    return steps;
}

} // namespace

bool runFindSession(const QString &folder, int expectedRows)
{
    // The session is the whole life of its process, so the folder is never handed back.
    setProgramFolderOverride(folder);
    loadFontsAndStyle();

    QElapsedTimer opening;
    // Started before the window is built, so its construction and filling count as part of the
    // open.
    opening.start();
    frmFind window;
    // The table draws on its viewport, which is where the paint events arrive. The watch is in
    // place before show, so the first paint cannot be missed.
    PaintWatch painted(window.findChild<QTableView *>(QStringLiteral("lvFound"))->viewport());
    window.show();
    painted.waitForPaint();
    reportFigure(findOpenName, elapsedMs(opening), "ms");
    FoundCatchesModel &found = *window.found();
    if (!listsRows("Find window", found.rowCount(), expectedRows, "after its first open"))
        return false;

    // Typed right after the open: what a user waits who starts typing at once.
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    SearchKeystrokeTimer keystrokes(window, *box, found, painted);
    const QString word = species.toLower();
    // The first key is kept apart from the rest: "w" gives first_keystroke_ms, and the six keys of
    // "alleye" give the median and the slowest.
    const std::vector<double> firstKey = typeWord(keystrokes, word.left(1));
    const std::vector<double> typedOn = typeWord(keystrokes, word.mid(1));
    // Also keeps front() and max_element below from reading an empty vector.
    if (firstKey.empty() || typedOn.empty())
        return false;
    if (box->text() != word) {
        std::fprintf(stderr, "the search box holds \"%s\", not the word typed\n", qPrintable(box->text()));
        return false;
    }
    reportFigure("first_keystroke_ms", firstKey.front(), "ms");
    reportFigure("filter_ms", median(typedOn), "ms");
    // The median hides the one keystroke that narrows the most; this shows it.
    reportFigure("filter_slowest_ms", *std::max_element(typedOn.begin(), typedOn.end()), "ms");
    // Counted from the species cells of the list itself, so the number expected does not come from
    // the filter being checked.
    const int ofSpecies = catchesOf(*found.list(), species);
    // With none of the species in the log, an empty result would pass the row checks that follow.
    if (ofSpecies == 0) {
        std::fprintf(stderr, "no %s to filter by\n", qPrintable(species));
        return false;
    }
    // The word may also match outside the species column, so more rows than the species has are
    // accepted, but not the whole list. With 1000 catches, 120 of them Walleye, 120 to 999 rows
    // pass.
    if (found.rowCount() < ofSpecies || found.rowCount() >= expectedRows) {
        std::fprintf(stderr, "the search for \"%s\" lists %d of %d catches, %d of them of that species\n",
            qPrintable(word), found.rowCount(), expectedRows, ofSpecies);
        return false;
    }

    // Waited for but not reported: the clear only prepares the next step, and its repaint must not
    // be taken for the species filter's.
    timeUntilPainted({ &painted }, [&] { window.clearAll(); });
    if (!listsRows("Find window", found.rowCount(), expectedRows, "after its filters were cleared"))
        return false;

    // value(0) gives a null pointer when no item matches.
    QListWidgetItem *pick
        = window.findChild<QListWidget *>(QStringLiteral("lstSpecies"))->findItems(species, Qt::MatchExactly).value(0);
    if (pick == nullptr) {
        std::fprintf(stderr, "no %s in the species list\n", qPrintable(species));
        return false;
    }
    reportFigure("filter_species_ms", timeUntilPainted({ &painted }, [&] { pick->setCheckState(Qt::Checked); }), "ms");
    return listsOnlySpecies(found, ofSpecies);
}
