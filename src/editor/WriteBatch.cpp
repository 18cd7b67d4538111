#include "editor/WriteBatch.h"

#include <QFile>
#include <QFileInfo>

bool WriteBatch::write(const QString &path, const std::function<WriteResult()> &writer)
{
    if (failed())
        return false;
    FormerFile former;
    former.path = path;
    former.existed = QFileInfo::exists(path);
    former.read = former.existed && readWholeFile(path, former.bytes);
    const WriteResult result = writer();
    if (!result.ok) {
        m_failure = result;
        restoreWritten();
        return false;
    }
    m_written.append(former);
    return true;
}

void WriteBatch::restoreWritten()
{
    for (auto it = m_written.crbegin(); it != m_written.crend(); ++it) {
        // A former file that could not be read cannot be put back; it is left as written.
        if (it->read)
            writeFileAtomically(it->path, it->bytes);
        else if (!it->existed)
            QFile::remove(it->path);
    }
    m_written.clear();
}
