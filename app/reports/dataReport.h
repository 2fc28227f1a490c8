#pragma once

#include "ReportData.h"

#include <QString>

#include <array>
#include <memory>

class DatabaseConnection;

enum class ReportCommand { cmdCatch, cmdSaltwater, cmdFreshwater, cmdSpecies_Grouping };

// A command's result set: open from the moment the command has run until it is closed.
class ReportResultSet
{
public:
    int State() const { return m_data != nullptr ? 1 : 0; } // 1 open, 0 closed
    void Close() { m_data.reset(); }
    // The rows the command read; null while closed.
    std::shared_ptr<const ReportData> data() const { return m_data; }

private:
    friend class dataReport;
    std::shared_ptr<const ReportData> m_data;
};

// The reports' own data source: one connection to the same catch database that Fishbait opens, in
// the data folder, and one command per report. Created on first use; ShutDown releases it.
class dataReport
{
public:
    static dataReport &instance();
    // Closes the result sets and the connection and forgets the instance (a later use makes a new one).
    static void release();

    ~dataReport();
    dataReport(const dataReport &) = delete;
    dataReport &operator=(const dataReport &) = delete;

    // Runs the command anew; its result set is open afterwards. False when the query did not run
    // (the result set stays closed).
    bool run(ReportCommand command);
    ReportResultSet &resultSet(ReportCommand command);

    bool cmdCatch() { return run(ReportCommand::cmdCatch); }
    bool cmdSaltwater() { return run(ReportCommand::cmdSaltwater); }
    bool cmdFreshwater() { return run(ReportCommand::cmdFreshwater); }
    bool cmdSpecies_Grouping() { return run(ReportCommand::cmdSpecies_Grouping); }
    ReportResultSet &rscmdCatch() { return resultSet(ReportCommand::cmdCatch); }
    ReportResultSet &rscmdSaltwater() { return resultSet(ReportCommand::cmdSaltwater); }
    ReportResultSet &rscmdFreshwater() { return resultSet(ReportCommand::cmdFreshwater); }
    ReportResultSet &rscmdSpecies_Grouping() { return resultSet(ReportCommand::cmdSpecies_Grouping); }

    // The connection; it opens when a command first runs and stays open until release.
    DatabaseConnection &conReport() { return *m_conReport; }

private:
    dataReport();

    std::unique_ptr<DatabaseConnection> m_conReport;
    std::array<ReportResultSet, 4> m_resultSets;
};

// The parent rows of a grouping, made in code: one per distinct value of the column (null a value
// of its own), in the order the values first appear, each with its rows in their original order.
std::vector<ReportGroup> groupRows(const Recordset &records, const QString &column);
