#pragma once

#include <QString>

// Two floors for reading every catch in a database file.

// The sqlite3 shell reading the whole table to /dev/null, without any start-up file: another
// program's cost, its process start and text output included. -1 when the shell cannot run.
double sqliteShellReadMs(const QString &database);

// This process stepping every row and column of the table through the C API, on a connection the
// library opens with its own settings: the least any reader here can cost.
struct CellWalk {
    double ms = -1;
    long long rows = -1;
};
CellWalk stepEveryCell(const QString &database);
