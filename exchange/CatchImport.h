#pragma once

#include "MetricMeasures.h"

#include "CsvReading.h"
#include "ImportColumns.h"
#include "ValueRules.h"
#include "Wording.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <optional>

class Fishbait;

// What the log holds that an import must know: its largest record number (new catch IDs follow
// it), its catches' likenesses, so exact duplicates are skipped, and the angler's own species.
struct StoredLog {
    qint64 lastId = 0;
    qint64 catchCount = 0;
    QSet<QString> likenesses;
    QStringList ownSpecies;
};
// Reads them through the library; false when the log cannot be read.
bool readStoredLog(Fishbait &fishbait, StoredLog *log);

struct ImportSettings {
    QList<ColumnChoice> columns;
    DateOrder dateOrder = DateOrder::Unknown;
    QLocale locale;
    QDate today;
    // The water type and catch type of every row of the file ("Freshwater", "Single Fish"); none:
    // each row's own, from its column (the catch type also from the number of fish).
    std::optional<QString> waterType;
    std::optional<QString> catchType;
    // How the plan's rows say their problems: a window asks for the user's language.
    Wording wording = Wording::English;
};

// Why a table read from a file cannot be imported at all; empty when it can.
QString unimportableTable(const CsvTable &table);

enum class RowFate { Add, Skip, Reject };

// What becomes of one row of the file, and why; a row that is added may have things said about
// it too. Its values are made again when wanted (plannedValues), so a plan of a million rows stays
// small.
struct PlannedRow {
    int fileRow = 0; // as a spreadsheet numbers it, the header being row 1
    RowFate fate = RowFate::Add;
    QStringList problems;
    int keptInNotes = 0; // values that could not be read, kept in the notes instead
    qint64 newNumber = 0; // an added row's catch ID number; 0 when it keeps its own
};

struct ImportPlan {
    QList<PlannedRow> rows;
    int toAdd = 0;
    int toSkip = 0;
    int rejected = 0;
    int keptInNotes = 0; // of the rows to add
    qint64 lastId = 0;
    // This program's own export (every value taken as it was stored)...
    bool ownExport = false;
    // ...into an empty log: record numbers and catch IDs are kept too.
    bool keepsRecordNumbers = false;
    // Species names of the log's own, matched after the program's.
    QStringList ownSpecies;
};

// The order the dates of the file's date column prove, DayFirst or MonthFirst; Unknown when none
// proves it. `needsAnswer` says whether any date could be read either way.
DateOrder dateOrderOfFile(const CsvTable &table, const QList<ColumnChoice> &columns, bool *needsAnswer);
// The file's first date that reads both ways, to ask about; empty when there is none.
QString firstSwappableDate(const CsvTable &table, const QList<ColumnChoice> &columns);

ImportPlan planImport(const CsvTable &table, const ImportSettings &settings, const StoredLog &log);

// The values a row of the plan stores: tblMain's columns in order, ID first (null when the
// database numbers the row), then the catch's details as the log keeps them, in the order of
// exportedDetails() (null where it has none). Empty for a rejected row.
QVariantList plannedValues(const CsvTable &table, const ImportSettings &settings, const ImportPlan &plan, int row);

// The values a row of the plan gives in metric units, kept as typed beside their images; none for a
// rejected row or one that gives none.
MetricValues plannedMetricValues(
    const CsvTable &table, const ImportSettings &settings, const ImportPlan &plan, int row);

// Stores every row the plan adds, in one transaction, or none; false with the reason.
bool storeImport(
    Fishbait &fishbait, const CsvTable &table, const ImportSettings &settings, const ImportPlan &plan, QString *reason);

// What was added, skipped and rejected, with the reasons, as lines a user can save: its own lines
// as `wording` asks, the rows' reasons as the plan's settings asked.
QString importReport(const ImportPlan &plan, const QString &fileName, bool stored, Wording wording = Wording::English);
