#pragma once

#include "data/AtomicFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// Writes several files as one change: when one of them cannot be written, the
// files written before it get their former content back (or are removed again if
// they did not exist), so the folder is left as it was found.
class WriteBatch {
  public:
    // Runs `writer`, which writes `path`. After a failure nothing more is written.
    bool write(const QString &path, const std::function<WriteResult()> &writer);

    bool failed() const { return !m_failure.ok; }
    // The write that failed: its file and the reason.
    const WriteResult &failure() const { return m_failure; }

  private:
    struct FormerFile {
        QString path;
        bool existed = false;
        bool read = false;
        QByteArray bytes;
    };
    void restoreWritten();

    QList<FormerFile> m_written;
    WriteResult m_failure;
};
