#pragma once

#include "CatchAdditions.h"
#include "FishExport.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class DatabaseConnection;
class Recordset;

// All reads and writes of catch records and of the owner profile. Each operation opens the
// connection, runs one statement inside one transaction and closes it again.
class FISH_EXPORT Fishbait
{
public:
    Fishbait();
    ~Fishbait();
    Fishbait(const Fishbait &) = delete;
    Fishbait &operator=(const Fishbait &) = delete;

    std::shared_ptr<DatabaseConnection> conDataBase() const { return m_conDataBase; }
    void setConDataBase(std::shared_ptr<DatabaseConnection> connection) { m_conDataBase = std::move(connection); }
    QString strFunction() const { return m_strFunction; }
    void setStrFunction(const QString &function) { m_strFunction = function; }
    QString strConnect() const { return m_strConnect; }
    void setStrConnect(const QString &connect) { m_strConnect = connect; }

    // Catch records. strText positions 0-12: WaterType, Location, CatchType, Species, TimeOfDay,
    // Rod, Reel, Bait, Boat, Weather, Notes, CatchID, Wind; intTemp: OSTemp, WaterTemp;
    // intWeight: Pounds, Ounces.
    std::unique_ptr<Recordset> LoadCatch();
    // LoadCatch's rows in one read transaction, handed over in parts of at most `rowsPerPart` as
    // they are read; false when the read did not run to its end.
    bool LoadCatchInParts(int rowsPerPart, const std::function<void(std::unique_ptr<Recordset>)> &takePart);
    // Every catch in record number order, as exports write them.
    std::unique_ptr<Recordset> LoadCatchesInOrder();
    std::unique_ptr<Recordset> LoadCatchReport(const QString &strID);
    // Every catch of another catch database (a backup) in record number order, read without
    // writing to it; null, with SQLite's words, when it cannot be read.
    static std::unique_ptr<Recordset> LoadCatchesOf(const QString &databaseFile, QString *problem);
    std::unique_ptr<Recordset> RefreshCatch();
    std::unique_ptr<Recordset> RefreshSaltwater();
    std::unique_ptr<Recordset> RefreshFreshwater();
    bool AddCatch(const QStringList &strText, const QDateTime &datDate, const QList<qint16> &intTemp,
        const QList<qint16> &intWeight, qint16 intQty, qint16 intDepth);
    bool DeleteCatch(const QString &strID);
    bool UpdateCatch(const QStringList &strText, const QDateTime &datDate, const QList<qint16> &intTemp,
        const QList<qint16> &intWeight, qint16 intQty, qint16 intDepth);
    // The same, with the catch's additions written after its row in the same transaction: a failing
    // addition stores nothing, the catch's row included.
    bool AddCatch(const QStringList &strText, const QDateTime &datDate, const QList<qint16> &intTemp,
        const QList<qint16> &intWeight, qint16 intQty, qint16 intDepth, const CatchAdditions &additions);
    bool UpdateCatch(const QStringList &strText, const QDateTime &datDate, const QList<qint16> &intTemp,
        const QList<qint16> &intWeight, qint16 intQty, qint16 intDepth, const CatchAdditions &additions);
    std::unique_ptr<Recordset> GetNewCatchID();
    // Imported catches, every one or none; `row` gives each in turn. Each row holds the values of tblMain's columns in
    // their order, ID first (a null ID lets the database number the row). Nothing is stored, and the reason said, when
    // a row cannot be, or when the largest record number is no longer `lastId`: the rows were numbered for the log as
    // it was. `additionsOf`, when given, is asked right after `row` for the same row, and what it answers is written
    // beside that row with its record number, in the same transaction.
    bool AddCatches(qsizetype count, const std::function<QVariantList(qsizetype)> &row, qint64 lastId, QString *reason,
        const std::function<CatchAdditions(qsizetype)> &additionsOf = {});
    // Catches a backup holds and the log has lost, every one or none. Each row holds the values of
    // tblMain's columns in their order; the record number given is not kept: each catch is numbered
    // after the log's last, and keeps its catch ID unless a catch of the log (or one brought back
    // before it) holds that ID, when it takes a new one as a new catch would. The catch IDs given,
    // in the rows' order; false with the reason when nothing was stored.
    // Each catch's photos come too, from `photosFrom` (the backup the rows were read from, attached
    // for the transaction; a backup older than the photos has none).
    bool BringBackCatches(
        const QList<QVariantList> &rows, const QString &photosFrom, QStringList *catchIds, QString *reason);
    // The catch ID, location and bait of these record numbers (ID, CatchID, Location, Bait), in no
    // particular order; a record number no catch has gives no row.
    std::unique_ptr<Recordset> LoadCatchDetails(const QList<qint64> &ids);
    // How many catches are stored, and the largest record number (Catches, LastID): a list that
    // took in its own changes one by one compares these to see whether another program wrote too.
    std::unique_ptr<Recordset> CountCatches();
    // Every catch's record number, catch ID, date and time of day (ID, CatchID, CaughtDate,
    // TimeOfDay) in record number order: what a folder of photos is placed by.
    std::unique_ptr<Recordset> LoadCatchDays();

    // The owner profile. strText positions 0-8: LName, FName, Address, City, State, Zip, Email,
    // FullName, OwnerID (the last read by AddOwner only).
    std::unique_ptr<Recordset> LoadOwner();
    bool AddOwner(const QStringList &strText);
    bool UpdateOwner(const QStringList &strText);

    QString Clean(const QString &strText) const;

private:
    enum class FailureBox { Show, None };
    // An update of a record that is gone has done nothing and must not answer true.
    enum class Rows { Any, AtLeastOne };

    std::unique_ptr<Recordset> read(const QString &sql, const QVariantList &values = {});
    bool readInParts(
        const QString &sql, int rowsPerPart, const std::function<void(std::unique_ptr<Recordset>)> &takePart);
    bool write(const QString &logLabel, const QString &functionName, FailureBox box, const QString &sql,
        const std::function<bool(QVariantList &)> &compose, Rows rows = Rows::Any);
    // A catch's row and its additions; the catch is found again by its catch ID.
    bool writeCatch(const QString &logLabel, const QString &functionName, FailureBox box, const QString &sql,
        const std::function<bool(QVariantList &)> &compose, Rows rows, const QString &catchId,
        const CatchAdditions &additions);
    void showLibraryErrorBox(int number, const QString &description) const;
    void logMethodFailure(const QString &label, int number, const QString &description) const;

    std::shared_ptr<DatabaseConnection> m_conDataBase;
    QString m_strFunction;
    QString m_strConnect;
};

// Runs after every committed write of a catch or of the profile, on the writing thread, before the
// write returns: it must only start work, never do it. The program hangs its automatic backup here,
// so every save counts without the windows knowing.
FISH_EXPORT void setAfterCommittedWrite(std::function<void()> listener);
