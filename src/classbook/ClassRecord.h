#pragma once

#include "data/record/RecordStore.h"

#include <QDateTime>
#include <QObject>
#include <memory>

// The class book's own connection to the record file, on the GUI thread: the
// teacher's windows are not the play's. Every write goes through `wrote` or `made`,
// which tell the teacher why one failed.
class ClassRecord : public QObject {
    Q_OBJECT
  public:
    ClassRecord(const QString &path, const QDateTime &now, QObject *parent = nullptr);
    ~ClassRecord() override;

    // Null when the file could not be opened; then nothing is read or written.
    RecordStore *store() const { return m_store.get(); }
    // What went wrong at the opening (a damaged file set aside opens a new one, and says so).
    const QString &openingMessage() const { return m_openingMessage; }

    // The outcome of a write, passed on; a failure is told with its reason.
    bool wrote(bool ok);
    qint64 made(qint64 id);

  signals:
    void failed(const QString &message);

  private:
    std::unique_ptr<RecordStore> m_store;
    QString m_openingMessage;
};
