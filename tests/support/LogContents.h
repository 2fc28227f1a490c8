#pragma once

#include <QString>
#include <QStringList>

// Every cell of a table of a catch log, row by row in record order, each with its storage class
// and its exact value: two logs compare equal only when not one value, type or row differs.
QStringList tableCells(const QString &path, const QString &table);

// The log's schema version, read without writing.
int schemaVersionOf(const QString &path);
