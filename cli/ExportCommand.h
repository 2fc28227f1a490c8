#pragma once

#include <QStringList>

inline constexpr char exportSynopsis[] = "export FILE [--for-spreadsheets] [--database PATH]";

// Every catch to a CSV file.
int runExportCommand(const QStringList &arguments);
