/*
 * Reads and writes the catch log through one connection that is opened for each operation and
 * closed after it. Plain reads go through read or readInParts, which answer null or false on
 * failure and clear the error. Saving one catch or the owner goes through writeCatch, while
 * deleting, importing and bringing back catches run their own transactions in the same shape. A
 * failed write passes through abandon, which keeps the error before it rolls back and closes.
 * After a commit the connection is closed first and the listener told second.
 */
#include "Fishbait.h"

#include "Clean.h"
#include "CommittedWrites.h"
#include "DatabaseConnection.h"
#include "Recordset.h"
#include "SqliteFile.h"
#include "SqliteStatement.h"
#include "StoredDate.h"

#include "AppInfo.h"
#include "ErrorLog.h"
#include "MessageBoxes.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

#include <sqlite3.h>

namespace {

// The CatchID comes first, then the 19 values in the order catchValues builds them. The record
// number is not named here, so writeAdditions looks it up afterwards.
const QString catchColumns = QStringLiteral(
    "INSERT INTO tblMain (CatchID,WaterType,Location,CatchType,Species,"
    "Pounds,Ounces,CaughtDate,TimeOfDay,Rod,Reel,Bait,Boat,"
    "Weather,Wind,OSTemp,WaterTemp,Depth,Qty,Notes) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);");

// Takes the same 19 values in the same order as the insert, with CatchID moved to the end for the
// WHERE. A change to the column order has to be made in both statements and in catchValues.
const QString catchUpdate
    = QStringLiteral("UPDATE tblMain SET WaterType = ?,Location = ?,CatchType = ?,Species = ?,Pounds = ?,Ounces = ?,"
                     "CaughtDate = ?,TimeOfDay = ?,Rod = ?,Reel = ?,Bait = ?,Boat = ?,Weather = ?,Wind = ?,OSTemp = ?,"
                     "WaterTemp = ?,Depth = ?,Qty = ?,Notes = ? WHERE CatchID = ?;");

const QString ownerInsert = QStringLiteral("INSERT INTO tblOwner (OwnerID,LName,FName,Address,City,State,"
                                           "Zip,Email,FullName,AddDate) VALUES (?,?,?,?,?,?,?,?,?,?);");

const QString ownerUpdate
    = QStringLiteral("UPDATE tblOwner SET LName = ?,FName = ?,Address = ?,City = ?,State = ?,Zip = ?,Email = ?,"
                     "FullName = ?,ModDate = ?;");

// Used where the record number is chosen beforehand instead of being left out: ID is the first of
// the 21 values.
const QString everyColumnInsert = QStringLiteral(
    "INSERT INTO tblMain (ID,CatchID,WaterType,Location,CatchType,Species,Pounds,Ounces,CaughtDate,TimeOfDay,"
    "Rod,Reel,Bait,Boat,Weather,Wind,OSTemp,WaterTemp,Depth,Qty,Notes) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);");

// The columns the statistics count, as stored: SQLite working out more of them per row (a date's
// Julian day, say) cost more than the statistics' own one pass over them does.
const QString everyCatch = QStringLiteral("SELECT * FROM tblMain;");

// The record numbers travel as one bound JSON array: no statement is built from them.
const QString catchDetails
    = QStringLiteral("SELECT ID, CatchID, Location, Bait FROM tblMain WHERE ID IN (SELECT value FROM json_each(?));");

// A catch's photos from the attached backup, given the catch's new record number and its old one.
const QString photosBroughtBack = QStringLiteral(
    "INSERT INTO main.tblPhotos (MainID, SortOrder, TakenAt, Latitude, Longitude, FileName, PixelWidth, "
    "PixelHeight, Thumbnail, Picture) SELECT ?, SortOrder, TakenAt, Latitude, Longitude, FileName, "
    "PixelWidth, PixelHeight, Thumbnail, Picture FROM kept.tblPhotos WHERE MainID = ? "
    "ORDER BY SortOrder, PhotoID;");

// A catch's length, release and own position from the attached backup, the same way.
const QString detailsBroughtBack
    = QStringLiteral("INSERT INTO main.tblCatchDetails (MainID, LengthMm, Released, Latitude, Longitude) "
                     "SELECT ?, LengthMm, Released, Latitude, Longitude FROM kept.tblCatchDetails WHERE MainID = ?;");

// A catch's measures typed in metric units from the attached backup, the same way.
const QString metricMeasuresBroughtBack
    = QStringLiteral("INSERT INTO main.tblMetricMeasures (MainID, WeightGrams, AirTempTenthsC, WaterTempTenthsC, "
                     "DepthCm) SELECT ?, WeightGrams, AirTempTenthsC, WaterTempTenthsC, DepthCm FROM "
                     "kept.tblMetricMeasures WHERE MainID = ?;");

const int subscriptOutOfRange = 9;

// Undoes what a failed operation left open and names the failure: the connection's own error when
// it has one.
DatabaseError abandon(DatabaseConnection &connection, const DatabaseError &fallback)
{
    // Copied before the rollback and clearErrors, since either can replace or wipe the
    // connection's error.
    const DatabaseError error = connection.lastError().number != 0 ? connection.lastError() : fallback;
    // A failed open or BEGIN leaves no transaction, and a ROLLBACK would then only fail in its
    // turn.
    if (connection.inTransaction())
        connection.rollbackTransaction();
    connection.close();
    connection.clearErrors();
    return error;
}

QString storedNow()
{
    return storedMomentText(QDateTime::currentDateTime());
}

// Empty text is stored as empty text, never as null.
QVariant text(const QString &value)
{
    return value.isNull() ? QString(QLatin1String("")) : value;
}

// Apostrophes stay single because the value is bound, not spliced into SQL: " Bob's dock " is
// stored as "Bob's dock". Using Clean here would store the doubled apostrophe.
QVariant cleaned(const QString &value)
{
    return text(cleanedStoredValue(value));
}

// The catch record's values in the order both catch statements name them, CatchID set apart.
bool catchValues(const QStringList &strText, const QDateTime &datDate, const QList<qint16> &intTemp,
    const QList<qint16> &intWeight, qint16 intQty, qint16 intDepth, QVariantList &values)
{
    // Index 12 is the highest text read, so 13 texts are needed; the two temperatures and the two
    // weights are needed as pairs. A shorter list makes the write fail before any SQL runs.
    if (strText.size() < 13 || intTemp.size() < 2 || intWeight.size() < 2)
        return false;
    // The texts are not in column order: index 12 is the wind and follows the weather at 9, and
    // the notes at 10 come last. Index 11, the catch ID, is left to the caller, which puts it
    // first for an insert and last for an update.
    values = { text(strText.at(0)), cleaned(strText.at(1)), text(strText.at(2)), text(strText.at(3)), intWeight.at(0),
        intWeight.at(1), storedDateText(datDate), cleaned(strText.at(4)), cleaned(strText.at(5)),
        cleaned(strText.at(6)), cleaned(strText.at(7)), cleaned(strText.at(8)), text(strText.at(9)),
        text(strText.at(12)), intTemp.at(0), intTemp.at(1), intDepth, intQty, cleaned(strText.at(10)) };
    return true;
}

// Each addition of a catch, given the catch's record number: the newest row of its catch ID, which
// is the row just added or updated.
bool writeAdditions(DatabaseConnection &connection, const QString &catchId, const CatchAdditions &additions)
{
    if (additions.isEmpty())
        return true;
    const std::unique_ptr<Recordset> found = connection.query(
        QStringLiteral("SELECT ID FROM tblMain WHERE CatchID = ? ORDER BY ID DESC LIMIT 1;"), { text(catchId) });
    // No row with this catch ID means there is nothing to attach to; false makes the caller roll
    // the whole write back.
    if (found == nullptr || found->rowCount() != 1)
        return false;
    const qint64 record = found->integer(0, 0);
    // Stops at the first addition that answers false, so the later ones do not run.
    return std::all_of(additions.cbegin(), additions.cend(),
        [&](const CatchAddition &addition) { return addition(connection, record); });
}

} // namespace

Fishbait::Fishbait()
{
    const QString database = databasePath();
    m_strConnect = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;User ID=;");
    m_strConnect += QLatin1String("Data Source=") + database + QLatin1Char(';');
    m_strConnect += QLatin1String("Persist Security Info=False;");

    if (database.isEmpty()) {
        // Without its own folder the library cannot name the database at all.
        showMessageBox({ QCoreApplication::translate("Fishbait",
                             "The database cannot be found!  If the database has been \r\n"
                             "moved it must be relocated back to the original folder! "),
            AppInfo::libraryTitle, MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok });
        AppendErrorLog({ ErrorLogEntry::Construction, QStringLiteral("Initialize Database Connection"), 53,
            QStringLiteral("File not found") });
        // m_conDataBase stays null from here on. The methods that use the connection test for
        // that: reads then answer null or false, and writes report error 3709.
        return;
    }

    m_conDataBase = std::make_shared<DatabaseConnection>();
    m_conDataBase->setConnectionString(m_strConnect);
    m_conDataBase->setDatabasePath(database);
    m_conDataBase->clearErrors();
    m_conDataBase->setCursorLocation(DatabaseConnection::clientSideCursor);
}

Fishbait::~Fishbait()
{
    if (m_conDataBase)
        m_conDataBase->clearErrors();
}

// Runs one SELECT in its own transaction and returns its rows, already read in full, after the
// connection is closed. A failed open needs no branch of its own, because query finds no handle
// and answers null. The error is cleared, so null is the only sign of failure the caller gets.
std::unique_ptr<Recordset> Fishbait::read(const QString &sql, const QVariantList &values)
{
    if (!m_conDataBase)
        return nullptr;
    DatabaseConnection &connection = *m_conDataBase;
    connection.open();
    connection.beginTransaction();
    std::unique_ptr<Recordset> rows = connection.query(sql, values);
    connection.commitTransaction();
    connection.close();
    connection.clearErrors();
    return rows;
}

// The empty list of additions makes writeAdditions return at once, so the empty catch ID is not
// looked up.
bool Fishbait::write(const QString &logLabel, const QString &functionName, FailureBox box, const QString &sql,
    const std::function<bool(QVariantList &)> &compose, Rows rows)
{
    return writeCatch(logLabel, functionName, box, sql, compose, rows, QString(), {});
}

// Runs one statement and its additions in a single write transaction. compose fills the values
// once the lock is held and answers false when the caller's lists are too short, which becomes
// error 9. A failure is logged, and also shown when box asks for it; an update that matched no row
// is neither.
bool Fishbait::writeCatch(const QString &logLabel, const QString &functionName, FailureBox box, const QString &sql,
    const std::function<bool(QVariantList &)> &compose, Rows rows, const QString &catchId,
    const CatchAdditions &additions)
{
    DatabaseError error { 3709, QStringLiteral("The connection cannot be used to perform this operation.") };
    if (m_conDataBase) {
        DatabaseConnection &connection = *m_conDataBase;
        QVariantList values;
        bool done = connection.open() && connection.beginWriteTransaction();
        if (done && !compose(values)) {
            error = { subscriptOutOfRange, QStringLiteral("Subscript out of range") };
            done = false;
        } else if (done) {
            done = connection.execute(sql, values);
            // changes speaks of the last statement, so it has to be asked before the additions run
            // their own.
            if (done && rows == Rows::AtLeastOne && connection.changes() == 0) {
                // No fault of the database to log or show: the caller says what did not happen.
                abandon(connection, error);
                return false;
            }
            // The additions come before the commit, so the catch and what belongs to it are stored
            // together or not at all.
            done = done && writeAdditions(connection, catchId, additions) && connection.commitTransaction();
        }
        if (done) {
            // Closed before the listener is called: open refuses a connection that is already
            // open, so a listener reading the log through this object would otherwise fail.
            connection.close();
            announceCommittedWrite();
            return true;
        }
        error = abandon(connection, error);
    }

    logMethodFailure(logLabel, error.number, error.description);
    if (box == FailureBox::Show) {
        // showLibraryErrorBox takes the function name from this member, so it must be set first.
        m_strFunction = functionName;
        showLibraryErrorBox(error.number, error.description);
    }
    return false;
}

// The three texts go in with one arg call, which replaces all places in a single pass. Chained
// calls would also replace a "%3" that happened to stand in the description.
void Fishbait::showLibraryErrorBox(int number, const QString &description) const
{
    showMessageBox(
        { QCoreApplication::translate("Fishbait", "ERROR # %1\r\n\r\n%2\r\nIn the Dynamic Link Library\r\nFunction: %3")
                .arg(QString::number(number), description, m_strFunction),
            AppInfo::libraryTitle, MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok });
}

void Fishbait::logMethodFailure(const QString &label, int number, const QString &description) const
{
    AppendErrorLog({ ErrorLogEntry::Method, label, number, description });
}

std::unique_ptr<Recordset> Fishbait::LoadCatch()
{
    return read(everyCatch);
}

bool Fishbait::LoadCatchInParts(int rowsPerPart, const std::function<void(std::unique_ptr<Recordset>)> &takePart)
{
    return readInParts(everyCatch, rowsPerPart, takePart);
}

std::unique_ptr<Recordset> Fishbait::LoadCatchesInOrder()
{
    return read(QStringLiteral("SELECT * FROM tblMain ORDER BY ID;"));
}

// Returns more than one row when several catches share the ID.
std::unique_ptr<Recordset> Fishbait::LoadCatchReport(const QString &strID)
{
    return read(QStringLiteral("SELECT * FROM tblMain WHERE CatchID = ?;"), { text(strID) });
}

// takePart runs while the connection and its read transaction are still open. It must not start
// another operation on this object, since that would close the connection in the middle of this
// query.
bool Fishbait::readInParts(
    const QString &sql, int rowsPerPart, const std::function<void(std::unique_ptr<Recordset>)> &takePart)
{
    if (!m_conDataBase)
        return false;
    DatabaseConnection &connection = *m_conDataBase;
    // Each step runs only if the one before it succeeded. The answer can be false after some parts
    // were already taken, so only true means the caller has all the rows.
    const bool read = connection.open() && connection.beginTransaction()
        && connection.queryInParts(sql, rowsPerPart, takePart) && connection.commitTransaction();
    connection.close();
    connection.clearErrors();
    return read;
}

// The numbers are sent as compact JSON: 3 and 7 become "[3,7]", and an empty list becomes "[]" and
// finds no rows. A number given twice still yields its row once, because IN only tests membership.
// The rows come in no promised order.
std::unique_ptr<Recordset> Fishbait::LoadCatchDetails(const QList<qint64> &ids)
{
    QJsonArray numbers;
    for (qint64 id : ids)
        numbers.append(id);
    return read(catchDetails, { QString::fromUtf8(QJsonDocument(numbers).toJson(QJsonDocument::Compact)) });
}

// No order is asked for, so callers must not rely on one.
std::unique_ptr<Recordset> Fishbait::RefreshCatch()
{
    return read(QStringLiteral("SELECT CatchID FROM tblMain;"));
}

std::unique_ptr<Recordset> Fishbait::RefreshSaltwater()
{
    return read(QStringLiteral("SELECT CatchID FROM tblMain WHERE WaterType = 'Saltwater';"));
}

std::unique_ptr<Recordset> Fishbait::RefreshFreshwater()
{
    return read(QStringLiteral("SELECT CatchID FROM tblMain WHERE WaterType = 'Freshwater';"));
}

bool Fishbait::AddCatch(const QStringList &strText, const QDateTime &datDate, const QList<qint16> &intTemp,
    const QList<qint16> &intWeight, qint16 intQty, qint16 intDepth)
{
    return AddCatch(strText, datDate, intTemp, intWeight, intQty, intDepth, CatchAdditions());
}

bool Fishbait::UpdateCatch(const QStringList &strText, const QDateTime &datDate, const QList<qint16> &intTemp,
    const QList<qint16> &intWeight, qint16 intQty, qint16 intDepth)
{
    return UpdateCatch(strText, datDate, intTemp, intWeight, intQty, intDepth, CatchAdditions());
}

// Stores a new catch; a failure is logged and shown. The catch ID for the additions is read with
// value(11), not at(11), because that argument is worked out before compose has checked the list's
// length, and value gives an empty text when the list is too short.
bool Fishbait::AddCatch(const QStringList &strText, const QDateTime &datDate, const QList<qint16> &intTemp,
    const QList<qint16> &intWeight, qint16 intQty, qint16 intDepth, const CatchAdditions &additions)
{
    return writeCatch(
        QStringLiteral("AddCatch - DLL Function"), QStringLiteral("AddCatch"), FailureBox::Show, catchColumns,
        [&](QVariantList &values) {
            if (!catchValues(strText, datDate, intTemp, intWeight, intQty, intDepth, values))
                return false;
            // catchValues has already made sure that index 11 exists. The insert names CatchID
            // first, hence the prepend.
            values.prepend(text(strText.at(11)));
            return true;
        },
        Rows::Any, strText.value(11), additions);
}

// Overwrites each row that has this catch ID, while the additions go to the newest one. An unknown
// ID gives false with nothing logged; other failures are logged but not shown.
bool Fishbait::UpdateCatch(const QStringList &strText, const QDateTime &datDate, const QList<qint16> &intTemp,
    const QList<qint16> &intWeight, qint16 intQty, qint16 intDepth, const CatchAdditions &additions)
{
    return writeCatch(
        QStringLiteral("Updatecatch - DLL Function"), QStringLiteral("UpdateCatch"), FailureBox::None, catchUpdate,
        [&](QVariantList &values) {
            if (!catchValues(strText, datDate, intTemp, intWeight, intQty, intDepth, values))
                return false;
            // CatchID fills the last placeholder, the one in the WHERE.
            values.append(text(strText.at(11)));
            return true;
        },
        Rows::AtLeastOne, strText.value(11), additions);
}

// Asks the user while the delete is done but not committed, so the write lock is held as long as
// the box is open and other programs cannot write to the log meanwhile. An ID that matches no row
// is still asked about, and a Yes then answers true.
bool Fishbait::DeleteCatch(const QString &strID)
{
    const QString label = QStringLiteral("DeleteCatch - DLL Function");
    DatabaseError error { 3709, QStringLiteral("The connection cannot be used to perform this operation.") };
    if (m_conDataBase) {
        DatabaseConnection &connection = *m_conDataBase;
        // The row goes inside the open transaction before the user is asked, so the answer
        // alone decides whether it stays gone.
        if (connection.open() && connection.beginWriteTransaction()
            && connection.execute(QStringLiteral("DELETE FROM tblMain WHERE CatchID = ?;"), { text(strID) })) {
            const MessageAnswer answer
                = showMessageBox({ QCoreApplication::translate("Fishbait",
                                       "Delete this Catch Record?\r\n\r\nOnce deleted it can't be recovered!"),
                    QCoreApplication::translate("Fishbait", "** WARNING **"), MessageIcon::Question,
                    MessageButtons::YesNo, MessageAnswer::No });
            // A refusal answers false just as a failure does, but it is not logged.
            if (answer != MessageAnswer::Yes) {
                connection.rollbackTransaction();
                connection.close();
                connection.clearErrors();
                return false;
            }
            if (connection.commitTransaction()) {
                connection.close();
                announceCommittedWrite();
                return true;
            }
        }
        // Also reached when the commit failed, in which case abandon rolls back whatever is still
        // open.
        error = abandon(connection, error);
    }
    logMethodFailure(label, error.number, error.description);
    return false;
}

// Inserts count rows in one transaction, all or none. The rows carry their own record numbers,
// worked out by the caller from lastId, the highest number it saw. reason must point to a string,
// which is written only on failure.
bool Fishbait::AddCatches(qsizetype count, const std::function<QVariantList(qsizetype)> &row, qint64 lastId,
    QString *reason, const std::function<CatchAdditions(qsizetype)> &additionsOf)
{
    DatabaseError error { 3709, QStringLiteral("The connection cannot be used to perform this operation.") };
    if (m_conDataBase) {
        DatabaseConnection &connection = *m_conDataBase;
        if (connection.open() && connection.beginWriteTransaction()) {
            // Read under the write lock, so no other program can add a catch between this check
            // and the inserts. If the rows were prepared when 40 was the highest number and it is
            // now 41, the import is refused. An empty table counts as 0.
            const std::unique_ptr<Recordset> last
                = connection.query(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM tblMain;"));
            if (last != nullptr && last->integer(0, 0) != lastId) {
                abandon(connection, error);
                *reason = QCoreApplication::translate(
                    "Fishbait", "Catches were saved while the import was being prepared.");
                return false;
            }
            // Runs straight after each insert, so an addition that fails stops the import at that
            // row and the rollback takes back the earlier rows too.
            const auto writeAdditionsOf = [&](qsizetype at, qint64 record) {
                const CatchAdditions additions = additionsOf(at);
                return std::all_of(additions.cbegin(), additions.cend(),
                    [&](const CatchAddition &addition) { return addition(connection, record); });
            };
            // Without additionsOf an empty function is passed, which executeEach skips; wrapping
            // the lambda regardless would call an empty additionsOf.
            if (last != nullptr
                && connection.executeEach(everyColumnInsert, count, row,
                    additionsOf ? std::function<bool(qsizetype, qint64)>(writeAdditionsOf) : nullptr)
                && connection.commitTransaction()) {
                connection.close();
                announceCommittedWrite();
                return true;
            }
        }
        error = abandon(connection, error);
    }
    logMethodFailure(QStringLiteral("AddCatches - DLL Function"), error.number, error.description);
    *reason = error.description;
    return false;
}

// Reads the catches of another file through a handle of its own, so the log's connection is not
// involved. On success problem is left empty; otherwise it says why and the result is null.
std::unique_ptr<Recordset> Fishbait::LoadCatchesOf(const QString &databaseFile, QString *problem)
{
    SqliteFile file;
    *problem = file.openReadOnly(databaseFile);
    if (!problem->isEmpty())
        return nullptr;
    auto rows = std::make_unique<Recordset>();
    // Declared after file, so it is destroyed first and the statement is gone before its handle
    // closes.
    SqliteStatement statement(file.handle(), "SELECT * FROM tblMain ORDER BY ID;");
    int code = SQLITE_OK;
    if (!rows->readAll(statement, &code)) {
        *problem = file.lastProblem();
        rows.reset();
    }
    return rows;
}

// Adds catches kept in a backup to the log under new record numbers, with their photos, details
// and metric measures when photosFrom names the backup. All rows go in or none do, and catchIds
// receives the final catch IDs in the order of rows. An empty list of rows commits and answers
// true.
bool Fishbait::BringBackCatches(
    const QList<QVariantList> &rows, const QString &photosFrom, QStringList *catchIds, QString *reason)
{
    constexpr int columnCount = 21;
    DatabaseError error { 3709, QStringLiteral("The connection cannot be used to perform this operation.") };
    if (m_conDataBase) {
        DatabaseConnection &connection = *m_conDataBase;
        // Attached before the transaction, which SQLite requires; the path is bound, never spliced.
        bool done = connection.open()
            && (photosFrom.isEmpty()
                || connection.execute(QStringLiteral("ATTACH DATABASE ? AS kept;"), { photosFrom }))
            && connection.beginWriteTransaction();
        const std::unique_ptr<Recordset> last
            = done ? connection.query(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM tblMain;")) : nullptr;
        // A backup of an older version may lack the tables that came later.
        const std::unique_ptr<Recordset> keptTables = done && !photosFrom.isEmpty()
            ? connection.query(QStringLiteral("SELECT COUNT(*) FILTER (WHERE name = 'tblPhotos'), COUNT(*) FILTER "
                                              "(WHERE name = 'tblCatchDetails'), COUNT(*) FILTER (WHERE name = "
                                              "'tblMetricMeasures') FROM kept.sqlite_schema WHERE type = 'table';"))
            : nullptr;
        // Each count is 1 when the backup has that table. Without a backup keptTables is null, so
        // all three stay false and the copying statements, which name tables in kept, do not run.
        const bool withPhotos = keptTables != nullptr && keptTables->integer(0, 0) == 1;
        const bool withDetails = keptTables != nullptr && keptTables->integer(0, 1) == 1;
        const bool withMetricMeasures = keptTables != nullptr && keptTables->integer(0, 2) == 1;
        done = done && last != nullptr;
        // Numbering goes on from the highest record number in use: if that is 40, the first row
        // becomes 41 and the second 42. The write lock keeps other programs from taking those
        // numbers.
        qint64 number = done ? last->integer(0, 0) : 0;
        QStringList given;
        for (const QVariantList &row : rows) {
            if (!done)
                break;
            if (row.size() != columnCount) {
                error = { subscriptOutOfRange, QStringLiteral("Subscript out of range") };
                done = false;
                break;
            }
            // Changed in a copy because row must keep the old record number at index 0, by which
            // the backup's photos and measures are found.
            QVariantList values = row;
            values[0] = ++number;
            const QString own = values.at(1).toString();
            // Counted anew for each row inside the transaction, so it also sees the rows this loop
            // has just inserted, and two rows with the same ID do not both keep it.
            const std::unique_ptr<Recordset> holders
                = connection.query(QStringLiteral("SELECT COUNT(*) FROM tblMain WHERE CatchID = ?;"), { own });
            done = holders != nullptr;
            // A missing or taken catch ID is replaced by one made from the new number, such as
            // "C-41" for record 41. Otherwise the catch keeps its own.
            if (done && (own.isEmpty() || holders->integer(0, 0) > 0))
                values[1] = QStringLiteral("C-%1").arg(number);
            done = done && connection.execute(everyColumnInsert, values);
            // Must follow the catch's insert, because the photo refers to that row and foreign
            // keys are enforced. The first value is the new number to store, the second the old
            // one to look up.
            done = done && (!withPhotos || connection.execute(photosBroughtBack, { number, row.at(0) }));
            done = done && (!withDetails || connection.execute(detailsBroughtBack, { number, row.at(0) }));
            done
                = done && (!withMetricMeasures || connection.execute(metricMeasuresBroughtBack, { number, row.at(0) }));
            given << values.at(1).toString();
        }
        if (done && connection.commitTransaction()) {
            // Closing also detaches the backup. The caller's list is filled only now, so a failed
            // run leaves it as it was.
            connection.close();
            *catchIds = given;
            announceCommittedWrite();
            return true;
        }
        error = abandon(connection, error);
    }
    logMethodFailure(QStringLiteral("BringBackCatches - DLL Function"), error.number, error.description);
    *reason = error.description;
    return false;
}

// Despite the column's name, the value is the highest record number already in use, not the next
// one; an empty table gives one row holding null. Unlike the plain reads, a failure is shown to
// the user.
std::unique_ptr<Recordset> Fishbait::GetNewCatchID()
{
    DatabaseError error { 3709, QStringLiteral("The connection cannot be used to perform this operation.") };
    std::unique_ptr<Recordset> rows;
    if (m_conDataBase) {
        DatabaseConnection &connection = *m_conDataBase;
        bool done = connection.open() && connection.beginTransaction();
        if (done) {
            rows = connection.query(QStringLiteral("SELECT MAX(ID) AS [NewCatchID] FROM tblMain"));
            done = rows != nullptr && connection.commitTransaction();
        }
        if (done) {
            connection.close();
            return rows;
        }
        error = abandon(connection, error);
    }
    m_strFunction = QStringLiteral("GetNewCatchID");
    showLibraryErrorBox(error.number, error.description);
    return rows;
}

// Gives one row even for an empty log, with a count of 0 and a null LastID, where AddCatches takes
// 0 as the highest number.
std::unique_ptr<Recordset> Fishbait::CountCatches()
{
    return read(QStringLiteral("SELECT COUNT(*) AS Catches, MAX(ID) AS LastID FROM tblMain;"));
}

std::unique_ptr<Recordset> Fishbait::LoadCatchDays()
{
    return read(QStringLiteral("SELECT ID, CatchID, CaughtDate, TimeOfDay FROM tblMain ORDER BY ID;"));
}

std::unique_ptr<Recordset> Fishbait::LoadOwner()
{
    return read(QStringLiteral("SELECT * FROM tblOwner;"));
}

// Needs nine texts: 0 to 7 are the last name through the full name in column order, and 8 is the
// owner ID, which goes first. The current time fills AddDate as the tenth value.
bool Fishbait::AddOwner(const QStringList &strText)
{
    return write(QStringLiteral("AddOwner - DLL Function"), QStringLiteral("AddOwner"), FailureBox::Show, ownerInsert,
        [&](QVariantList &values) {
            if (strText.size() < 9)
                return false;
            values = { text(strText.at(8)) };
            for (int i = 0; i <= 7; ++i)
                values << cleaned(strText.at(i));
            values << storedNow();
            return true;
        });
}

// Needs only the first eight texts; the owner ID is not used, as the statement has no WHERE and
// sets each row of tblOwner. The time goes into ModDate, so AddDate keeps its value.
bool Fishbait::UpdateOwner(const QStringList &strText)
{
    return write(QStringLiteral("UpdateOwner - DLL Function"), QStringLiteral("UpdateOwner"), FailureBox::Show,
        ownerUpdate, [&](QVariantList &values) {
            if (strText.size() < 8)
                return false;
            values.clear();
            for (int i = 0; i <= 7; ++i)
                values << cleaned(strText.at(i));
            values << storedNow();
            return true;
        });
}

QString Fishbait::Clean(const QString &strText) const
{
    // The leading :: picks the free function; without it this method would call itself without
    // end.
    return ::Clean(strText);
}
