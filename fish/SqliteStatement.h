#pragma once

#include "FishExport.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement, finalised however the work with it ends; the only place a
// statement is prepared. Values are bound by position (from 1), never written into the text.
class FISH_EXPORT SqliteStatement
{
public:
    // Prepares the first statement of `sql`, UTF-8; result() says how that went.
    SqliteStatement(sqlite3 *db, QByteArrayView sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // SQLite's code of the last call: SQLITE_OK once prepared, then SQLITE_ROW or SQLITE_DONE as
    // it steps; any other code is a failure, in words in the connection's message.
    int result() const { return m_result; }
    bool isPrepared() const { return m_statement != nullptr; }
    // What follows the first statement of the text given: the next one to prepare, if any.
    QByteArrayView rest() const { return m_rest; }

    // A null value binds NULL, a string UTF-8 text, a byte array a blob, a double a real number,
    // anything else a whole number. SQLite's code; a failed bind is kept, so the step after it
    // fails too rather than run with a value missing.
    int bind(int index, const QVariant &value);
    int bindAll(const QVariantList &values);
    int step();
    // Ready to bind and step again, with the bindings kept until they are bound anew.
    int reset();
    // Steps to the end, for a statement whose rows nobody reads; true when it got there.
    bool run();

    int columnCount() const;
    bool isNull(int column) const;
    qint64 integer(int column) const;
    QString text(int column) const;
    sqlite3_stmt *handle() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
    int m_result = 0;
    QByteArrayView m_rest;
};
