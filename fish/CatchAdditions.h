#pragma once

#include <QList>

#include <functional>

class DatabaseConnection;

// What the windows keep beside a catch's row (its photos, ...), written in the catch's own write
// transaction so the catch and its additions are stored together or not at all. Each is given the
// open connection and the catch's record number, and answers whether it wrote its part.
using CatchAddition = std::function<bool(DatabaseConnection &, qint64 record)>;
using CatchAdditions = QList<CatchAddition>;
