#pragma once

#include <QStringList>

inline constexpr char importSynopsis[]
    = "import FILE [--dry-run] [--strict] [--map COLUMN=FIELD]... [--day-first | --month-first]\n"
      "           [--water-type Freshwater|Saltwater] [--catch-type \"Single Fish\"|\"Multiple Fish\"] [--database "
      "PATH]";

// Catches from a CSV file: 0 when every row was imported or skipped, 1 when rows were rejected,
// 2 when the file or the log could not be read or written.
int runImportCommand(const QStringList &arguments);
