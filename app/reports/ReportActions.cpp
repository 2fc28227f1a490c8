/*
 * Opens report previews, either for a kind of report or for a chosen list of catches. One table
 * gives each kind its emptiness check, message, command and definition. runReportAction first
 * checks that there are records, then runs the command and passes the result to createReport,
 * which reads photos and details when the definition prints them and the data brings none.
 * Previews opened by kind are remembered, one for each; those of chosen catches are not. The
 * shared rsData serves the emptiness check alone.
 */
#include "ReportActions.h"

#include "ReportDefinitions.h"
#include "ReportDetails.h"
#include "ReportPreview.h"
#include "dataReport.h"

#include "Pictures.h"
#include "Pointer.h"
#include "UnitChoice.h"
#include "modGlobal.h"

#include "AppInfo.h"
#include "CatchDetails.h"
#include "CatchPhotos.h"
#include "Fishbait.h"
#include "MessageBoxes.h"
#include "Recordset.h"
#include "UserFormats.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <array>

namespace {

struct ReportMenuEntry {
    // A pointer to a member function, called on objFishbait in runReportAction.
    std::unique_ptr<Recordset> (Fishbait::*emptinessCheck)();
    const char *message; // marked for translation, translated where it is shown
    ReportCommand command;
    ReportDefinition (*definition)();
};

const ReportMenuEntry &menuEntry(ReportKind kind)
{
    // Indexed by the value of ReportKind, so the rows must keep that order. A new kind needs a row
    // here and a slot in openReports; at() throws for a number beyond either array.
    static const std::array<ReportMenuEntry, 5> entries = { {
        { &Fishbait::RefreshCatch, QT_TRANSLATE_NOOP("ReportActions", "No Catch records were found! "),
            ReportCommand::cmdCatch, &rptCatchRecords },
        { &Fishbait::RefreshFreshwater, QT_TRANSLATE_NOOP("ReportActions", "No Freshwater Catch records were found! "),
            ReportCommand::cmdFreshwater, &rptFreshwater },
        { &Fishbait::RefreshSaltwater, QT_TRANSLATE_NOOP("ReportActions", "No Saltwater Catch records were found! "),
            ReportCommand::cmdSaltwater, &rptSaltwater },
        { &Fishbait::RefreshCatch, QT_TRANSLATE_NOOP("ReportActions", "No Catch records were found! "),
            ReportCommand::cmdSpecies_Grouping, &rptSpecies },
        { &Fishbait::RefreshCatch, QT_TRANSLATE_NOOP("ReportActions", "No Catch records were found! "),
            ReportCommand::cmdCatch, &rptCatchRecordsWithPhotos },
    } };
    // Stops the build when the kinds are renumbered, which would otherwise pair a kind with
    // another's row.
    static_assert(int(ReportKind::CatchRecords) == 0 && int(ReportKind::Freshwater) == 1
        && int(ReportKind::Saltwater) == 2 && int(ReportKind::Species) == 3
        && int(ReportKind::CatchRecordsWithPhotos) == 4);
    return entries.at(std::size_t(kind));
}

// At most one preview of each kind; a closed one reads as null.
std::array<QPointer<ReportPreview>, 5> &openReports()
{
    static std::array<QPointer<ReportPreview>, 5> reports;
    return reports;
}

void closeReport(ReportKind kind)
{
    // A reference to the slot itself, so that setting it to null below empties the stored entry.
    QPointer<ReportPreview> &report = openReports().at(std::size_t(kind));
    if (report != nullptr)
        closeWindow(report);
    report = nullptr;
}

// The log's photos for a report that prints them: every photo's facts now, each picture only when
// its page is laid out. A log whose photos cannot be read prints its catches without them.
std::shared_ptr<const ReportPhotos> readReportPhotos()
{
    auto photos = std::make_shared<ReportPhotos>();
    Fishbait fishbait;
    const std::optional<QList<LoggedPhoto>> every = CatchPhotos(fishbait.conDataBase()).everyPhoto();
    // Groups the photos by catch, keeping the order in which they were read; a failed reading
    // counts as an empty list.
    for (const LoggedPhoto &photo : every.value_or(QList<LoggedPhoto>()))
        photos->byCatch[photo.catchRecord].append(photo.facts);
    // Runs long after this function has returned, when the local fishbait is gone, so it makes its
    // own for each picture.
    photos->picture = [](qint64 photoId) {
        Fishbait reader;
        return CatchPhotos(reader.conDataBase()).picture(photoId);
    };
    return photos;
}

} // namespace

// Can stop to ask the user a question, so the busy pointer should be ended before this is reached.
// A table that cannot be read comes back empty, and the report goes on without those details.
std::shared_ptr<const ReportDetails> readReportDetails()
{
    auto details = std::make_shared<ReportDetails>();
    Fishbait fishbait;
    details->byCatchId = DetailsOfCatches(fishbait.conDataBase()).everyCatch().value_or(QHash<QString, ShownDetails>());
    details->units = chosenUnits();
    details->lengthUnit = details->units.length;
    // With imperial units throughout, the metric table is not read and stays empty.
    if (details->units != imperialUnits)
        details->metricByCatchId
            = MetricMeasuresOfCatches(fishbait.conDataBase()).everyCatch().value_or(QHash<QString, MetricValues>());
    // Where a fish was caught is the angler's secret: a report of a log that knows any asks first.
    const bool anyPosition = std::any_of(details->byCatchId.cbegin(), details->byCatchId.cend(),
        [](const ShownDetails &shown) { return shown.where().has_value(); });
    // When no catch has a position the question is skipped. An answer other than Yes leaves the
    // positions out.
    details->withPositions = anyPosition
        && askYesNo(QCoreApplication::translate("ReportActions", "Print the catches' positions in this report?"),
               AppInfo::title)
            == MessageAnswer::Yes;
    return details;
}

QString noRecordsMessage(ReportKind kind)
{
    return QCoreApplication::translate("ReportActions", menuEntry(kind).message);
}

ReportDefinition reportDefinition(ReportKind kind)
{
    return menuEntry(kind).definition();
}

ReportCommand reportCommand(ReportKind kind)
{
    return menuEntry(kind).command;
}

// Returns null when the icon is missing; otherwise a new preview that the caller has to show. A
// title suffix given by the caller replaces the one in the definition.
ReportPreview *createReport(ReportKind kind, const ReportData &data, const QString &titleSuffix)
{
    const ReportDefinition definition = reportDefinition(kind);
    const QString windowTitle
        = AppInfo::title + (titleSuffix.isEmpty() ? shownReportText(definition.titleSuffix) : titleSuffix);
    ReportContext context;
    context.title = strFullName;
    context.dateText = UserFormats::shortDate(QDate::currentDate());
    // Without its icon the report cannot be initialised, and does not open.
    const QIcon icon = loadIcon(QStringLiteral("earth"));
    // Tested before photos and details are read, so a report that cannot open does not ask about
    // positions first.
    if (icon.isNull())
        return nullptr;
    // Photos or details already in the data are kept and not read a second time.
    const bool readsPhotos = definition.section(SectionRole::Photo) != nullptr && data.photos == nullptr;
    const bool readsDetails = printsDetails(definition) && data.details == nullptr;
    if (!readsPhotos && !readsDetails)
        return new ReportPreview(definition, data, context, windowTitle, icon);
    // The caller's data is const, so the additions go into a copy.
    ReportData withAdditions = data;
    if (readsPhotos)
        withAdditions.photos = readReportPhotos();
    if (readsDetails)
        withAdditions.details = readReportDetails();
    return new ReportPreview(definition, withAdditions, context, windowTitle, icon);
}

// Null when no preview of this kind was opened or the last one has been closed.
ReportPreview *openReport(ReportKind kind)
{
    return openReports().at(std::size_t(kind));
}

void runReportAction(ReportKind kind, ChildWindowHost &host)
{
    const ReportMenuEntry &entry = menuEntry(kind);
    BusyPointer busy;
    // Without objFishbait the result is null, which is treated below like an empty log.
    rsData = objFishbait != nullptr ? (objFishbait.get()->*entry.emptinessCheck)() : nullptr;
    // A recordset at its end and its beginning at once holds no rows.
    if (rsData == nullptr || (rsData->Eof() && rsData->Bof())) {
        ReleaseRecordset();
        // Ended by hand because the message waits for the user while busy is still in scope.
        busy.end();
        showExclamation(noRecordsMessage(kind), AppInfo::title);
        return;
    }
    // The check has served its purpose.
    ReleaseRecordset();

    // A report chosen again shows current data in a fresh window.
    dataReport &source = dataReport::instance();
    ReportResultSet &resultSet = source.resultSet(entry.command);
    // State 1 is taken as open. Two kinds share cmdCatch, so the set can be open while this kind
    // has no preview; closeReport then finds an empty slot and does nothing more.
    if (resultSet.State() == 1) {
        resultSet.Close();
        closeReport(kind);
    }
    // Comes before createReport, which may ask about positions.
    busy.end();

    // A failing step is passed over: no preview then, and no message.
    if (source.run(entry.command)) {
        if (ReportPreview *preview = createReport(kind, *resultSet.data())) {
            openReports().at(std::size_t(kind)) = preview;
            host.showChildWindow(preview);
        }
    }
    // Runs whether or not a preview was opened.
    host.cascade();
}

// Runs the same command as the full catch report, then narrows it to the given catches by listing
// row numbers; the records themselves are shared and stay complete.
void previewCatchRecords(const QStringList &catchIds, ChildWindowHost &host)
{
    BusyPointer busy;
    dataReport &source = dataReport::instance();
    if (!source.run(ReportCommand::cmdCatch))
        return;
    const std::shared_ptr<const ReportData> all = source.resultSet(ReportCommand::cmdCatch).data();
    // Photos and details stay unset, so createReport reads them if the definition prints them.
    ReportData chosen { all->records, {}, {}, {}, {}, {} };
    const int idColumn = all->records->columnIndex(QStringLiteral("CatchID"));
    // Maps each CatchID to its row; should an id occur twice, the later row wins.
    QHash<QString, int> rowOf;
    for (int row = 0; row < all->records->rowCount(); ++row)
        rowOf.insert(all->records->text(row, idColumn), row);
    // The report follows the order of catchIds, and ids without a record are skipped. With ids 7,
    // 9 and 12 in rows 0 to 2, asking for 12, 40 and 7 gives the order 2, 0.
    for (const QString &catchId : catchIds) {
        if (const auto row = rowOf.constFind(catchId); row != rowOf.constEnd())
            chosen.order.push_back(*row);
    }
    busy.end();
    // Reached with an empty list as well as with ids that match nothing.
    if (chosen.order.empty()) {
        showExclamation(noRecordsMessage(ReportKind::CatchRecords), AppInfo::title);
        return;
    }
    //: Follows the program's name in the title bar of a report of the catches Find Catches found
    const QString titleSuffix = QCoreApplication::translate("ReportActions", " - Found Catches");
    // Not entered in openReports, so several of these can stand side by side and closeReport
    // leaves them alone.
    if (ReportPreview *preview = createReport(ReportKind::CatchRecords, chosen, titleSuffix))
        host.showChildWindow(preview);
}
