/*
 * Holds the stored catches in memory as columns, and gives views their texts, sort keys, folded
 * search texts and extra details by record index. A whole read clears the columns and fills them
 * in parts on worker threads; a change to one catch only appends a new record and takes the old
 * one out of m_listed, the list of current records in row ID order. The folded texts, parsed dates
 * and text ranks are caches by text code that grow as codes are added and are emptied with the
 * records. m_stamp ties the contents to a state of the log file: while it is empty, the log counts
 * as unread and single changes are ignored. Changes are announced with aboutToChange and then
 * changed, or with detailsChanged alone when only the additions were read again.
 */
#include "CatchCatalogue.h"

#include "ShellHooks.h"

#include "CatchId.h"
#include "StoredDate.h"
#include "TextFolding.h"

#include "CatchPhotos.h"
#include "Fishbait.h"
#include "LogAccess.h"
#include "Spots.h"
#include "ProgramFolder.h"
#include "Recordset.h"

#include <QLocale>
#include <QThread>
#include <QtConcurrentRun>
#include <QMetaMethod>

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>
#include <numeric>

namespace {

// The field each column holds.
const std::array<CatchField, CatchCatalogue::columns> columnFields = {
    CatchField::CatchId,
    CatchField::WaterType,
    CatchField::Location,
    CatchField::CaughtDate,
    CatchField::CatchType,
    CatchField::Pounds,
    CatchField::Ounces,
    CatchField::Species,
    CatchField::TimeOfDay,
    CatchField::Rod,
    CatchField::Reel,
    CatchField::Bait,
    CatchField::Boat,
    CatchField::Weather,
    CatchField::Wind,
    CatchField::AirTemperature,
    CatchField::WaterTemperature,
    CatchField::Depth,
    CatchField::Quantity,
    CatchField::Notes,
};

// The sort key of a record with no usable value, so that it comes before every real one in
// ascending order.
constexpr qint64 lowest = std::numeric_limits<qint64>::min();

// Parts small enough that each is made columns while its memory is still warm.
constexpr int rowsPerPart = 8192;

// SQLite's NOCASE: only the ASCII letters are folded.
QByteArray asciiLowerCase(QByteArrayView text)
{
    // Works on single bytes, which is sound for UTF-8: the bytes of a non-ASCII letter are all
    // above 127 and pass unchanged. "LAKE Å" becomes "lake Å".
    QByteArray lower = text.toByteArray();
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower;
}

bool isNumberColumn(int column)
{
    return fieldInfo(CatchCatalogue::fieldOf(column)).kind == FieldKind::Number;
}

} // namespace

CatchField CatchCatalogue::fieldOf(int column)
{
    return columnFields.at(std::size_t(column));
}

// Each column index gets either a NumberColumn or a TextColumn, and the other array's pointer
// stays null. The rest of the class relies on this: it tests the m_numbers pointer to tell the
// kind, then uses m_texts without a check.
CatchCatalogue::CatchCatalogue(QObject *parent)
    : QObject(parent)
    , m_collator(QLocale::system())
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (int column = 0; column < columns; ++column) {
        if (isNumberColumn(column))
            m_numbers.at(std::size_t(column)) = std::make_unique<NumberColumn>();
        else
            // Catch IDs and notes are nearly all distinct: looking for repeats would only cost.
            m_texts.at(std::size_t(column))
                = std::make_unique<TextColumn>(column != idColumn && fieldOf(column) != CatchField::Notes);
    }
}

CatchCatalogue::~CatchCatalogue() = default;

std::shared_ptr<CatchCatalogue> CatchCatalogue::ofLog()
{
    // Kept while the process lives, so a window opened again finds the log read already.
    static const std::shared_ptr<CatchCatalogue> log = [] {
        auto catalogue = std::make_shared<CatchCatalogue>();
        // Only this shared catalogue may read the log by itself; follow does nothing for one that
        // was filled through append and takeIn.
        catalogue->m_ofLog = true;
        CatchChanges &changes = CatchChanges::instance();
        connect(&changes, &CatchChanges::changed, catalogue.get(), &CatchCatalogue::takeInFromLog);
        connect(&changes, &CatchChanges::wholeLogChanged, catalogue.get(), &CatchCatalogue::readWholeLogWhenWatched);
        connect(&changes, &CatchChanges::spotsChanged, catalogue.get(), &CatchCatalogue::readDetailsFromLog);
        return catalogue;
    }();
    return log;
}

// Reads the log again unless the path and the file's stamp are both as they were at the last read.
// Returns true when a read was tried, even if it failed; the records are then empty and m_stamp is
// unset, so the next call tries again.
bool CatchCatalogue::follow()
{
    if (!m_ofLog || (m_stamp && m_logPath == databasePath() && stampOfLog(m_logPath) == m_stamp))
        return false;
    readLog();
    return true;
}

bool CatchCatalogue::isWatched() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&CatchCatalogue::changed));
}

void CatchCatalogue::readWholeLogWhenWatched()
{
    // With no window open nothing is read: the next to open reads the log.
    if (isWatched())
        follow();
    else
        m_stamp.reset();
}

bool CatchCatalogue::readRecordsInParts()
{
    // Each part is made columns on a worker while the next is read: the two take about as long.
    // Parts are taken in the order read, each after the one before; a few at most wait, so a
    // lifetime's rows never pile up in memory.
    constexpr std::size_t partsWaiting = 2;
    // With two parts waiting, the reader blocks until the older one is converted before it hands
    // over another, so two parts are queued at most while the next is being read.
    std::deque<QFuture<void>> converting;
    QFuture<void> previous = QtConcurrent::run([] {});
    const bool read = Fishbait().LoadCatchInParts(rowsPerPart, [&](std::unique_ptr<Recordset> part) {
        while (converting.size() >= partsWaiting) {
            converting.front().waitForFinished();
            converting.pop_front();
        }
        // The lambda copies the future of the part before it, which makes a chain: part 3 waits
        // for part 2, which waits for part 1. So only one worker at a time touches the columns,
        // and the records keep the order of the rows.
        previous
            = QtConcurrent::run([this, previous, rows = std::shared_ptr<const Recordset>(std::move(part))]() mutable {
                  previous.waitForFinished();
                  appendRecords(*rows);
              });
        converting.push_back(previous);
    });
    // Needed after a failed read too: readLog then clears the columns, which no worker may still
    // be filling. The last future is enough, as it finishes after all those before it.
    previous.waitForFinished();
    return read;
}

bool CatchCatalogue::readLog()
{
    emit aboutToChange();
    clearRecords();
    m_logPath = databasePath();
    // Taken before the read: a write after it shows as a changed stamp, never as one seen.
    m_stamp = stampOfLog(m_logPath);
    const bool read = readRecordsInParts() && readAdditions();
    // A partial log is never shown. The columns are emptied and the stamp dropped, so the next
    // follow reads again, and the views are still told through changed.
    if (!read) {
        clearRecords();
        m_stamp.reset();
    }
    emit changed(QString());
    return read;
}

// Takes in one changed catch without a whole read. It is loaded by its ID, appended as a new
// record in place of the old one, and the result is checked against the database's own count. If a
// query fails, the log's path has changed or the check doesn't hold, the whole log is read
// instead.
void CatchCatalogue::takeInFromLog(const QString &catchId)
{
    // Never read, or to be read whole: the next view to open reads it.
    if (!m_stamp)
        return;
    // Taken before the queries, as in readLog: a write that lands between them and the end of this
    // method leaves a stamp that no longer matches, so follow will read again.
    const std::optional<LogStamp> stamp = stampOfLog(m_logPath);
    Fishbait fishbait;
    const std::unique_ptr<Recordset> stored = fishbait.LoadCatchReport(catchId);
    const std::unique_ptr<Recordset> counted = fishbait.CountCatches();
    if (stored == nullptr || counted == nullptr || m_logPath != databasePath()) {
        readLog();
        return;
    }
    // Records are only added here, so what the views hold stays valid until they follow.
    const std::optional<qint64> gone = storeTakenIn(catchId, stored.get());
    if (gone)
        forgetAdditions(*gone);
    // Another program wrote to the file meanwhile: only a whole read shows its rows.
    const bool isStored = stored->rowCount() > 0;
    // The record just appended is the last one, so its row ID is the one whose additions are read.
    // After a deletion there is no such record, and this step must be skipped.
    if (!listsWhatIsCounted(*counted) || (isStored && !readAdditions(rowId(recordCount() - 1)))) {
        readLog();
        return;
    }
    m_stamp = stamp;
    announceTakenIn(catchId);
}

// Comes after the new record is in the columns. An empty ID in changed stands for a whole change,
// so a single one passes its catch ID.
void CatchCatalogue::announceTakenIn(const QString &catchId)
{
    emit aboutToChange();
    emit changed(catchId);
}

void CatchCatalogue::readDetailsFromLog()
{
    if (!m_stamp)
        return;
    // A spot is every catch's at its location.
    if (!readAdditions()) {
        readLog();
        return;
    }
    emit detailsChanged();
}

void CatchCatalogue::clear()
{
    emit aboutToChange();
    clearRecords();
    emit changed(QString());
}

void CatchCatalogue::append(const Recordset &rows)
{
    emit aboutToChange();
    appendRecords(rows);
    readAdditions();
    emit changed(QString());
}

// Does the work of takeInFromLog with rows the caller already has, and without the stamp and count
// checks. Null or empty rows remove the catch from the list.
void CatchCatalogue::takeIn(const QString &catchId, const Recordset *stored)
{
    if (const std::optional<qint64> gone = storeTakenIn(catchId, stored))
        forgetAdditions(*gone);
    if (stored != nullptr && stored->rowCount() > 0)
        readAdditions(rowId(recordCount() - 1));
    announceTakenIn(catchId);
}

void CatchCatalogue::clearRecords()
{
    for (auto &texts : m_texts) {
        if (texts)
            texts->clear();
    }
    for (auto &numbers : m_numbers) {
        if (numbers)
            numbers->clear();
    }
    m_rowIds.clear();
    m_listed.clear();
    // Ranks, moments and folded texts are all indexed by text code. The cleared columns hand out
    // the same codes again for other texts, so a cache left over would answer for the wrong text.
    for (TextRanks &ranks : m_ranks)
        ranks = {};
    m_momentOfCode.clear();
    for (auto &folded : m_folded)
        folded.reset();
}

// Adds each row as one record at the end of every column. Columns are matched by their stored
// name, so the order of the result's fields doesn't matter, and a field the result lacks is stored
// as missing. Each branch appends exactly one value: skipping one would shift all later records of
// that column against the others.
void CatchCatalogue::appendRecords(const Recordset &rows)
{
    std::array<int, columns> source {};
    for (int column = 0; column < columns; ++column)
        source.at(std::size_t(column)) = rows.columnIndex(QLatin1String(fieldInfo(fieldOf(column)).storedName));
    const int rowIdColumn = rows.columnIndex(QStringLiteral("ID"));
    for (int row = 0; row < rows.rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const int from = source.at(std::size_t(column));
            const bool missing = from < 0 || rows.isNull(row, from);
            if (NumberColumn *numbers = m_numbers.at(std::size_t(column)).get()) {
                if (missing)
                    numbers->appendMissing();
                else if (rows.holdsInteger(row, from))
                    numbers->append(rows.integer(row, from));
                else
                    numbers->appendOther(rows.text(row, from), rows.integer(row, from));
                continue;
            }
            TextColumn &texts = *m_texts.at(std::size_t(column));
            if (missing)
                texts.appendMissing();
            else if (rows.holdsText(row, from))
                texts.append(rows.textBytes(row, from));
            else
                texts.append(rows.utf8(row, from));
        }
        m_rowIds.push_back(rowIdColumn >= 0 ? rows.integer(row, rowIdColumn) : 0);
        // Must follow the push of the row ID, which listRecord looks up to find the record's
        // place.
        listRecord(int(m_rowIds.size()) - 1);
    }
}

void CatchCatalogue::listRecord(int record)
{
    // Rows nearly always come in the file's order: then this is an append.
    const qint64 id = rowId(record);
    if (m_listed.empty() || rowId(m_listed.back()) <= id) {
        m_listed.push_back(record);
        return;
    }
    // Keeps m_listed sorted by row ID. If the listed IDs are 3, 5 and 9 and the catch with ID 5 is
    // stored again, its old record has been erased, and the new one, though last in the columns,
    // goes between 3 and 9.
    const auto at = std::upper_bound(
        m_listed.begin(), m_listed.end(), id, [this](qint64 value, int listed) { return value < rowId(listed); });
    m_listed.insert(at, record);
}

// Replaces the listed record of this catch and returns the old one's row ID, or nothing if it
// wasn't listed. The old values stay in the columns under their record index; only the list
// forgets them. The ID is compared byte by byte, so case matters.
std::optional<qint64> CatchCatalogue::storeTakenIn(const QString &catchId, const Recordset *stored)
{
    const QByteArray wanted = catchId.toUtf8();
    const TextColumn &ids = *m_texts.at(idColumn);
    const auto listed = std::find_if(m_listed.begin(), m_listed.end(),
        [&](int record) { return ids.bytesOf(ids.code(std::size_t(record))) == QByteArrayView(wanted); });
    std::optional<qint64> gone;
    if (listed != m_listed.end()) {
        gone = rowId(*listed);
        m_listed.erase(listed);
    }
    if (stored != nullptr)
        appendRecords(*stored);
    return gone;
}

// Compares the number of listed catches and the highest row ID with the database's. If 5 are
// listed up to ID 9 and another program adds a row, the database counts 6 up to 10 and the answer
// is false. An empty list stands for a last ID of 0.
bool CatchCatalogue::listsWhatIsCounted(const Recordset &counted) const
{
    if (counted.Eof())
        return false;
    const qint64 last = m_listed.empty() ? 0 : rowId(m_listed.back());
    return counted.Fields(QStringLiteral("Catches")).toLongLong() == qint64(m_listed.size())
        && counted.Fields(QStringLiteral("LastID")).toLongLong() == last;
}

bool CatchCatalogue::isMissing(int record, int column) const
{
    if (const NumberColumn *numbers = m_numbers.at(std::size_t(column)).get())
        return numbers->isMissing(std::size_t(record));
    return m_texts.at(std::size_t(column))->isMissing(std::size_t(record));
}

QString CatchCatalogue::text(int record, int column) const
{
    if (const NumberColumn *numbers = m_numbers.at(std::size_t(column)).get())
        return numbers->text(std::size_t(record));
    return m_texts.at(std::size_t(column))->text(std::size_t(record));
}

std::optional<qint64> CatchCatalogue::number(int record, int column) const
{
    const NumberColumn *numbers = m_numbers.at(std::size_t(column)).get();
    if (numbers == nullptr || numbers->isMissing(std::size_t(record)))
        return std::nullopt;
    return numbers->number(std::size_t(record));
}

QDateTime CatchCatalogue::caughtDate(int record) const
{
    if (isMissing(record, dateColumn))
        return {};
    return readStoredDate(text(record, dateColumn));
}

const TextColumn &CatchCatalogue::texts(int column) const
{
    return *m_texts.at(std::size_t(column));
}

const std::optional<StoredMoment> &CatchCatalogue::caughtMoment(int record) const
{
    // Each distinct stored date is read once, the first time any record of it is asked about.
    const TextColumn &dates = *m_texts.at(dateColumn);
    // Continues from the first code not yet parsed, so a date that arrives with a new catch costs
    // one parse. Code 0 gets an empty moment, which keeps the index equal to the code.
    for (quint32 code = quint32(m_momentOfCode.size()); code < dates.codeCount(); ++code)
        m_momentOfCode.push_back(code == 0 ? std::nullopt : readStoredMoment(dates.textOf(code)));
    // The reference points into the cache, which later calls may extend and clearRecords empties,
    // so it shouldn't be kept across them.
    return m_momentOfCode[dates.code(std::size_t(record))];
}

QDate CatchCatalogue::caughtDay(int record) const
{
    const std::optional<StoredMoment> &moment = caughtMoment(record);
    return moment ? moment->date() : QDate();
}

// Finishes whatever foldAhead hasn't folded yet, so the caller can look up every code the column
// has now.
const TextColumn &CatchCatalogue::foldedTexts(int column)
{
    foldAhead({ column }, std::numeric_limits<int>::max());
    return *m_folded.at(std::size_t(column));
}

// Folds at most count texts, shared over the given columns, and returns true while some are left.
// That lets a caller spread the work: with 10 texts unfolded, a count of 4 folds four and returns
// true, while a count of 10 folds all and returns false.
bool CatchCatalogue::foldAhead(const std::vector<int> &columns, int count)
{
    for (const int column : columns) {
        const TextColumn &texts = *m_texts.at(std::size_t(column));
        std::unique_ptr<TextColumn> &folded = m_folded.at(std::size_t(column));
        if (!folded) {
            // Repeats must not be merged here: "Bass" and "bass" fold to the same text but need an
            // entry each, so that the folded column has the same codes as its source. The missing
            // entry takes up code 0 for the same reason.
            folded = std::make_unique<TextColumn>(false);
            folded->appendMissing();
        }
        for (quint32 code = quint32(folded->recordCount()); code < texts.codeCount(); ++code) {
            if (count-- <= 0)
                return true;
            folded->append(foldUtf8ForSearch(texts.bytesOf(code)));
        }
    }
    return false;
}

// Gives one key for each record in the columns, listed or not, so keys are looked up by record
// index. Keys are plain integers, whatever the column holds, and are only comparable within one
// call's result.
std::vector<qint64> CatchCatalogue::sortKeys(int column)
{
    if (column == idColumn)
        return idKeys();
    if (column == dateColumn)
        return dateKeys();
    if (const NumberColumn *numbers = m_numbers.at(std::size_t(column)).get()) {
        std::vector<qint64> keys(m_rowIds.size(), lowest);
        for (std::size_t record = 0; record < keys.size(); ++record) {
            if (!numbers->isMissing(record))
                keys[record] = numbers->number(record);
        }
        return keys;
    }
    return textKeys(column);
}

std::vector<qint64> CatchCatalogue::idKeys()
{
    // IDs the program made order by their number (C-9 before C-10); any other text follows them,
    // in text order.
    const TextColumn &ids = *m_texts.at(idColumn);
    std::vector<qint64> keys(m_rowIds.size(), lowest);
    std::vector<std::pair<QString, std::size_t>> others;
    for (std::size_t record = 0; record < keys.size(); ++record) {
        const QString id = ids.text(record);
        const qint64 number = catchIdNumber(id);
        if (number >= 0)
            keys[record] = number;
        else
            others.emplace_back(id, record);
    }
    if (!others.empty()) {
        std::stable_sort(others.begin(), others.end(),
            [this](const auto &a, const auto &b) { return m_collator.compare(a.first, b.first) < 0; });
        // Far above the program's own ID numbers, yet with room left to add a rank. Two other
        // texts get 2^62 and 2^62 + 1 in collation order.
        const qint64 afterNumbers = qint64(1) << 62;
        for (std::size_t rank = 0; rank < others.size(); ++rank)
            keys[others[rank].second] = afterNumbers + qint64(rank);
    }
    return keys;
}

std::vector<qint64> CatchCatalogue::dateKeys() const
{
    // Unreadable dates come first.
    std::vector<qint64> keys(m_rowIds.size());
    for (std::size_t record = 0; record < keys.size(); ++record) {
        const std::optional<StoredMoment> &moment = caughtMoment(int(record));
        keys[record] = moment ? moment->sortKey() : lowest;
    }
    return keys;
}

QCollatorSortKey CatchCatalogue::collationKey(int column, quint32 code) const
{
    return collationKey(m_collator, column, code);
}

QCollatorSortKey CatchCatalogue::collationKey(const QCollator &collator, int column, quint32 code) const
{
    // Folded first: the keys of the C locale's collator keep case even where comparing would not.
    return collator.sortKey(m_texts.at(std::size_t(column))->textOf(code).toCaseFolded());
}

// Brings the column's ranks up to its current codes, where ofCode gives each code's rank and
// codesInOrder lists the codes sorted. Code 0 takes part as an empty text, so missing values rank
// together with empty ones.
void CatchCatalogue::rankNewCodes(int column)
{
    const TextColumn &texts = *m_texts.at(std::size_t(column));
    TextRanks &ranks = m_ranks.at(std::size_t(column));
    const quint32 ranked = quint32(ranks.ofCode.size());
    const quint32 count = texts.codeCount();
    if (ranked == count)
        return;
    // A few new texts (a saved catch's) are put in their places; many are ranked all anew.
    constexpr quint32 fewNew = 64;
    // A binary search makes only a few keys for each new text, where ranking anew needs one for
    // every text in the column.
    if (ranked > 0 && count - ranked <= fewNew) {
        for (quint32 code = ranked; code < count; ++code) {
            const QCollatorSortKey key = collationKey(column, code);
            const auto at = std::lower_bound(ranks.codesInOrder.begin(), ranks.codesInOrder.end(), key,
                [&](quint32 listed, const QCollatorSortKey &value) {
                    return collationKey(column, listed).compare(value) < 0;
                });
            qint64 rank = 0;
            if (at != ranks.codesInOrder.end() && collationKey(column, *at).compare(key) == 0) {
                rank = ranks.ofCode[*at];
            } else {
                // A new text takes the rank after its predecessor's, and all ranks from there on
                // move up. With missing 0, Bass 1 and Pike 2, a new Carp gets 2 and Pike becomes
                // 3. A new "bass" equals Bass, shares its 1 and moves nothing.
                rank = at == ranks.codesInOrder.begin() ? 0 : ranks.ofCode[*(at - 1)] + 1;
                for (qint64 &later : ranks.ofCode) {
                    if (later >= rank)
                        ++later;
                }
            }
            ranks.codesInOrder.insert(at, code);
            ranks.ofCode.push_back(rank);
        }
        return;
    }
    // Collation is costly: a key per distinct text, made once and on every core, each with a
    // collator of its own, then the texts sorted by their keys.
    const quint32 cores = quint32(std::max(1, QThread::idealThreadCount()));
    // Rounded up, so that the parts cover every code: 10 codes on 4 cores make shares of 3, 3, 3
    // and 1. The count is at least 1 because of code 0, so the share is never zero and the loop
    // ends.
    const quint32 share = (count + cores - 1) / cores;
    std::vector<QFuture<std::vector<QCollatorSortKey>>> parts;
    for (quint32 first = 0; first < count; first += share) {
        parts.push_back(QtConcurrent::run([this, column, first, end = std::min(count, first + share)] {
            QCollator collator(m_collator.locale());
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            std::vector<QCollatorSortKey> part;
            part.reserve(end - first);
            for (quint32 code = first; code < end; ++code)
                part.push_back(collationKey(collator, column, code));
            return part;
        }));
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    // Joined in the order the parts were started, which makes keys[code] the key of that code.
    // Waiting here also keeps the column unchanged while the workers read it.
    for (QFuture<std::vector<QCollatorSortKey>> &part : parts) {
        std::vector<QCollatorSortKey> made = part.takeResult();
        std::move(made.begin(), made.end(), std::back_inserter(keys));
    }
    ranks.codesInOrder.resize(count);
    std::iota(ranks.codesInOrder.begin(), ranks.codesInOrder.end(), 0);
    std::sort(ranks.codesInOrder.begin(), ranks.codesInOrder.end(),
        [&](quint32 a, quint32 b) { return keys[a].compare(keys[b]) < 0; });
    // Texts the collator holds equal ("Bass", "bass") share a rank, so their rows keep their order.
    ranks.ofCode.assign(count, 0);
    qint64 rank = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The rank rises only where the key differs from the one before: missing, "bass", "Bass",
        // "Pike" get 0, 1, 1, 2.
        if (i > 0 && keys[ranks.codesInOrder[i - 1]].compare(keys[ranks.codesInOrder[i]]) != 0)
            ++rank;
        ranks.ofCode[ranks.codesInOrder[i]] = rank;
    }
}

std::vector<qint64> CatchCatalogue::textKeys(int column)
{
    rankNewCodes(column);
    const TextColumn &texts = *m_texts.at(std::size_t(column));
    const std::vector<qint64> &rankOf = m_ranks.at(std::size_t(column)).ofCode;
    std::vector<qint64> keys(m_rowIds.size());
    for (std::size_t record = 0; record < keys.size(); ++record)
        keys[record] = rankOf[texts.code(record)];
    return keys;
}

// Reads the typed measures, details and photo marks by row ID, for one catch or for all, and the
// spots always in full. Nothing is changed until all four reads have succeeded, so a failure
// returns false and leaves the earlier additions as they were.
bool CatchCatalogue::readAdditions(std::optional<qint64> only)
{
    Fishbait fishbait;
    const std::shared_ptr<DatabaseConnection> connection = fishbait.conDataBase();
    std::optional<QHash<qint64, MetricValues>> typed = MetricMeasuresOfCatches(connection).byRecordNumber(only);
    std::optional<QHash<qint64, CatchDetails>> details = DetailsOfCatches(connection).byRecordNumber(only);
    std::optional<QSet<qint64>> withPhotos = CatchPhotos(connection).recordNumbersWithPhotos(only);
    const std::optional<QList<Spot>> spots = Spots(connection).every();
    if (!typed || !details || !withPhotos || !spots)
        return false;
    if (only) {
        // Inserting alone wouldn't remove anything: a catch whose last photo or detail is gone is
        // absent from the results, and its old entry would remain.
        forgetAdditions(*only);
        m_typed.insert(*typed);
        m_details.insert(*details);
        m_withPhotos.unite(*withPhotos);
    } else {
        m_typed = std::move(*typed);
        m_details = std::move(*details);
        m_withPhotos = std::move(*withPhotos);
    }
    QHash<QByteArray, GeoPosition> spotsNow;
    // Keyed by the location with ASCII letters lowered, the same way shownDetails looks it up, so
    // "Mill Pond" finds a spot stored as "mill pond".
    for (const Spot &spot : *spots)
        spotsNow.insert(asciiLowerCase(spot.location.toUtf8()), spot.position);
    // Has to be worked out before the new spots replace the old ones.
    m_spotsMoved = spotsNow != m_spots;
    m_spots = std::move(spotsNow);
    return true;
}

void CatchCatalogue::forgetAdditions(qint64 recordNumber)
{
    m_typed.remove(recordNumber);
    m_details.remove(recordNumber);
    m_withPhotos.remove(recordNumber);
}

// Joins two sources: the details belong to the catch's row ID, while the spot is found through its
// location and so is shared by all catches there. Without an entry, details keep their default
// value and the spot is left unset.
ShownDetails CatchCatalogue::shownDetails(int record) const
{
    ShownDetails shown;
    shown.details = m_details.value(rowId(record));
    if (!m_spots.isEmpty()) {
        const TextColumn &locations = *m_texts.at(locationColumn);
        const auto spot = m_spots.constFind(asciiLowerCase(locations.bytesOf(locations.code(std::size_t(record)))));
        if (spot != m_spots.cend())
            shown.spot = *spot;
    }
    return shown;
}
