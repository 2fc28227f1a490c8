#pragma once

#include <QStringList>

inline constexpr char exportSynopsis[] = "export FILE [--for-spreadsheets] [--with-positions] [--database PATH]";

// Every catch to a CSV file; where each fish was caught only when asked for.
int runExportCommand(const QStringList &arguments);
