/*
 * Wraps one prepared statement and carries a single result code through preparing, binding and
 * stepping. Once that code is a failure, bind and step return it without calling SQLite, so a
 * caller can chain calls and look at the end.
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

namespace {

bool failed(int code)
{
    // Extended codes keep the primary code in the low byte: 517 & 0xFF is 5, SQLITE_BUSY.
    const int primary = code & 0xFF;
    return primary != SQLITE_OK && primary != SQLITE_ROW && primary != SQLITE_DONE;
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3 *db, QByteArrayView sql)
{
    // The tail points into the caller's text, so rest() is valid only as long as that text is.
    // Text with no statement in it prepares as OK but leaves the handle null.
    const char *tail = nullptr;
    m_result = sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &m_statement, &tail);
    if (m_result == SQLITE_OK && tail != nullptr)
        m_rest = sql.sliced(tail - sql.data());
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

int SqliteStatement::bind(int index, const QVariant &value)
{
    if (failed(m_result))
        return m_result;
    if (value.isNull()) {
        m_result = sqlite3_bind_null(m_statement, index);
    } else if (value.typeId() == QMetaType::QString) {
        const QByteArray utf8 = value.toString().toUtf8();
        // SQLite must take its own copy, as `utf8` is gone at the end of this block.
        m_result = sqlite3_bind_text64(
            m_statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        m_result = sqlite3_bind_blob64(
            m_statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    } else if (value.typeId() == QMetaType::Double) {
        m_result = sqlite3_bind_double(m_statement, index, value.toDouble());
    } else {
        m_result = sqlite3_bind_int64(m_statement, index, value.toLongLong());
    }
    return m_result;
}

int SqliteStatement::bindAll(const QVariantList &values)
{
    for (int i = 0; i < values.size() && !failed(m_result); ++i)
        bind(i + 1, values.at(i));
    return m_result;
}

int SqliteStatement::step()
{
    if (failed(m_result))
        return m_result;
    m_result = sqlite3_step(m_statement);
    return m_result;
}

int SqliteStatement::reset()
{
    // After a failed step SQLite returns that step's code here again, so a reset does not hide it.
    m_result = sqlite3_reset(m_statement);
    return m_result;
}

bool SqliteStatement::run()
{
    while (step() == SQLITE_ROW) { }
    return m_result == SQLITE_DONE;
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString SqliteStatement::text(int column) const
{
    // Asked for before the byte count, which then counts the UTF-8 form. NULL gives a null string.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}
