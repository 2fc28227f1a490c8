#pragma once

#include "CatalogueColumns.h"

#include "CatchDetails.h"
#include "CatchFields.h"
#include "LogStamp.h"
#include "MetricMeasures.h"
#include "StoredDate.h"

#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Recordset;

// The stored catches as every window lists and counts them, held once per process: each column
// apart, a text that repeats (a species, a bait, a day) kept once and referred to by number, notes and
// catch IDs as UTF-8 in blocks. The catch window's list, Find Catches and Statistics are views over
// the log's catalogue; a change is taken in here once, and each view follows it in one step.
//
// A record is one row as it was read. A changed catch gets a new record and its old one is no longer
// listed, so the records a view holds stay valid until the log is read again whole.
class CatchCatalogue final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CatchCatalogue)

public:
    // The columns, in the order the lists show them.
    static constexpr int columns = 20;
    static CatchField fieldOf(int column);
    static constexpr int idColumn = 0;
    static constexpr int locationColumn = 2;
    static constexpr int dateColumn = 3;

    explicit CatchCatalogue(QObject *parent = nullptr);
    ~CatchCatalogue() override;

    // The log's catalogue, shared by every window of this process. It takes in each change the
    // windows announce (CatchChanges), and is read whole again for an import or a restore.
    static std::shared_ptr<CatchCatalogue> ofLog();
    // Makes the log's catalogue hold what the log holds: read whole the first time, when the log is
    // another file, or when another program wrote to it since it was read. True when it was read.
    bool follow();
    // Reads the log whole into this catalogue; false when it could not be read, and then it is empty.
    bool readLog();

    // A catalogue of a list's own is filled by the list; the measures typed in metric units, the
    // details and the photo flags are set apart. Each of these is announced as a change.
    void clear();
    void append(const Recordset &rows);
    // One catch as it is now stored (`stored` holds its row), or gone (null or no row): its old record
    // is no longer listed, its new one is, where the file holds it.
    void takeIn(const QString &catchId, const Recordset *stored);

    // Records ever appended, listed or not; a record number is below this.
    int recordCount() const { return int(m_rowIds.size()); }
    // The records listed, in the order the file holds the catches.
    const std::vector<int> &listed() const { return m_listed; }
    // Whether the catalogue lists what CountCatches counted in the file (as many catches, the same
    // largest record number).
    bool listsWhatIsCounted(const Recordset &counted) const;

    qint64 rowId(int record) const { return m_rowIds[std::size_t(record)]; }
    QString catchId(int record) const { return text(record, idColumn); }
    bool isMissing(int record, int column) const;
    // A cell as stored: texts as kept, numbers in digits, the date as its stored text.
    QString text(int record, int column) const;
    // A number column's value; none when it holds none.
    std::optional<qint64> number(int record, int column) const;
    // The stored catch date, with its time when one is stored; invalid when it has none.
    QDateTime caughtDate(int record) const;
    // The stored catch day, read once for each distinct stored date; null when it has none.
    QDate caughtDay(int record) const;
    // A text column, for a reader that works once per distinct text.
    const TextColumn &texts(int column) const;
    // A text column's texts folded for a search (TextFolding): its record `code` holds the folded
    // text of the column's code `code`. Made when first asked, for the codes added since.
    const TextColumn &foldedTexts(int column);
    // Folds up to `count` more texts of these columns ahead of a search; false once all are folded.
    bool foldAhead(const std::vector<int> &columns, int count);

    // A key for each record that orders the column as the lists sort it: numbers by value, dates by
    // moment, catch IDs by number, texts by the user's collation with case aside.
    std::vector<qint64> sortKeys(int column);

    // What the tables beside tblMain add to a record's catch, read with the records.
    // The measures as typed in metric units, unchecked: a reader checks them with agreeingWith
    // against the record's own values.
    MetricValues typedMeasures(int record) const { return m_typed.value(rowId(record)); }
    bool anyTypedMeasures() const { return !m_typed.isEmpty(); }
    // The catch's length, release and position, and its location's spot; empty ones for none.
    ShownDetails shownDetails(int record) const;
    bool anyDetails() const { return !m_details.isEmpty() || !m_spots.isEmpty(); }
    bool hasPhotos(int record) const { return m_withPhotos.contains(rowId(record)); }
    bool anyPhotos() const { return !m_withPhotos.isEmpty(); }
    // Whether the last change taken in gave or moved a spot, which is every catch's at its location.
    bool spotsMoved() const { return m_spotsMoved; }

signals:
    // Before anything a view holds may change: a view keeps its place here.
    void aboutToChange();
    // After one catch was taken in (its catch ID), or every catch read again (empty).
    void changed(const QString &catchId);
    // After the details of every catch were read again (a spot moved): no record changed.
    void detailsChanged();

private:
    struct TextRanks {
        std::vector<qint64> ofCode;
        std::vector<quint32> codesInOrder;
    };
    // Whether some view follows this catalogue's changes.
    bool isWatched() const;
    void takeInFromLog(const QString &catchId);
    void readWholeLogWhenWatched();
    void readDetailsFromLog();
    bool readRecordsInParts();
    void clearRecords();
    void appendRecords(const Recordset &rows);
    // The record number of the catch no longer listed; none when it was not listed.
    std::optional<qint64> storeTakenIn(const QString &catchId, const Recordset *stored);
    // Reads what the other tables add to every catch, or to the catch of one record number; false
    // when the log could not be read.
    bool readAdditions(std::optional<qint64> only = std::nullopt);
    void forgetAdditions(qint64 recordNumber);
    void announceTakenIn(const QString &catchId);
    void listRecord(int record);
    std::vector<qint64> textKeys(int column);
    void rankNewCodes(int column);
    std::vector<qint64> idKeys();
    std::vector<qint64> dateKeys() const;
    const std::optional<StoredMoment> &caughtMoment(int record) const;
    QCollatorSortKey collationKey(int column, quint32 code) const;
    QCollatorSortKey collationKey(const QCollator &collator, int column, quint32 code) const;

    std::array<std::unique_ptr<TextColumn>, columns> m_texts; // null for the number columns
    std::array<std::unique_ptr<NumberColumn>, columns> m_numbers; // null for the text columns
    std::vector<qint64> m_rowIds;
    std::vector<int> m_listed;
    std::array<TextRanks, columns> m_ranks;
    mutable std::vector<std::optional<StoredMoment>> m_momentOfCode; // filled as records are asked about
    std::array<std::unique_ptr<TextColumn>, columns> m_folded; // null until a search asks
    QCollator m_collator;

    // By the record number of their catch in the file.
    QHash<qint64, MetricValues> m_typed;
    QHash<qint64, CatchDetails> m_details;
    QSet<qint64> m_withPhotos;
    // By location, its ASCII letters in lower case: a spot's location matches as SQLite's NOCASE does.
    QHash<QByteArray, GeoPosition> m_spots;
    bool m_spotsMoved = false; // by the last read of the additions

    // The log's catalogue only: which file it read, and that file's stamp when it was read.
    bool m_ofLog = false;
    QString m_logPath;
    std::optional<LogStamp> m_stamp;
};
