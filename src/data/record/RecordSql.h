#pragma once

#include <QDate>
#include <QString>
#include <sqlite3.h>

// Small helpers for the record store's statements: Qt values in and out of SQLite.
namespace recordsql {

// Resets a kept statement when the use of it ends, however it ends, so that no
// statement holds a read open between calls.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt *statement) : m_statement(statement) {}
    ~StatementUse()
    {
        if (m_statement) {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
        }
    }
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;

  private:
    sqlite3_stmt *m_statement;
};

inline int bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return sqlite3_bind_text(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

inline QString dayText(QDate day)
{
    return day.toString(Qt::ISODate);
}

inline int bindDay(sqlite3_stmt *statement, int index, QDate day)
{
    return bindText(statement, index, dayText(day));
}

inline QString columnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

inline QDate columnDay(sqlite3_stmt *statement, int column)
{
    return QDate::fromString(columnText(statement, column), Qt::ISODate);
}

// A child's id, or NULL for a visitor.
inline int bindChild(sqlite3_stmt *statement, int index, qint64 childId)
{
    return childId > 0 ? sqlite3_bind_int64(statement, index, childId) : sqlite3_bind_null(statement, index);
}

} // namespace recordsql
