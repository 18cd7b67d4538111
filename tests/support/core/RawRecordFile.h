#pragma once

#include <QString>
#include <QStringList>
#include <sqlite3.h>

// The record file seen through SQLite alone, as another program would see it: for
// making files of other versions and for looking at what the store left.
class RawRecordFile {
  public:
    explicit RawRecordFile(const QString &path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    ~RawRecordFile() { sqlite3_close_v2(m_db); }
    RawRecordFile(const RawRecordFile &) = delete;
    RawRecordFile &operator=(const RawRecordFile &) = delete;

    int exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

    // The first column of every row, as text; empty on failure.
    QStringList column(const char *sql)
    {
        QStringList values;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW)
                values.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
        }
        sqlite3_finalize(statement);
        return values;
    }
    QString value(const char *sql) { return column(sql).value(0); }

  private:
    sqlite3 *m_db = nullptr;
};
