/*
 * Runs a CSV file through the import engine for the tests and hands back what each step made, so
 * that a test can check the plan or store it later. An unreadable file or log ends the test
 * program, while a refused store is only recorded in the result.
 */
#pragma once

#include "CatchImport.h"
#include "Fishbait.h"

#include <QtTest>

// The engine's steps as the wizard and the command line take them: read, guess, plan, store.
struct ImportRun {
    CsvTable table;
    ImportSettings settings;
    ImportPlan plan;
    bool stored = false;
    QString reason;
};

inline ImportRun importCsv(const QString &fileName, DateOrder order = DateOrder::Unknown, bool store = true)
{
    ImportRun run;
    QString problem;
    if (!readCsvFile(fileName, &run.table, &problem))
        qFatal("the test file could not be read: %s", qPrintable(problem));
    run.settings.columns = guessColumns(run.table.header, run.table.columnCount);
    // The flag is not passed on, so a test whose dates can be read both ways has to name the order
    // itself.
    bool needsAnswer = false;
    run.settings.dateOrder
        = order != DateOrder::Unknown ? order : dateOrderOfFile(run.table, run.settings.columns, &needsAnswer);
    // A fixed day keeps the check for future dates independent of the clock.
    run.settings.today = QDate(2026, 12, 16);
    Fishbait fishbait;
    StoredLog log;
    if (!readStoredLog(fishbait, &log))
        qFatal("the log could not be read");
    run.plan = planImport(run.table, run.settings, log);
    if (store)
        run.stored = storeImport(fishbait, run.table, run.settings, run.plan, &run.reason);
    return run;
}

inline void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(fileName));
}
