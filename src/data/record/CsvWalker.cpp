/*
 * Reads one CSV record per call to next, keeping its place in m_at between calls.
 */
#include "data/record/CsvWalker.h"

bool CsvWalker::next(QStringList &fields)
{
    fields.clear();
    // Text ending in a line end therefore yields no extra empty record.
    if (m_at >= m_text.size())
        return false;
    QString field;
    bool quoted = false;
    while (m_at < m_text.size()) {
        const QChar c = m_text[m_at++];
        if (quoted) {
            if (c != u'"') {
                field.append(c);
            } else if (m_at < m_text.size() && m_text[m_at] == u'"') {
                field.append(c);
                ++m_at;
            } else {
                quoted = false;
            }
        } else if (c == u'"') {
            // A quote also opens quoting in mid-field.
            quoted = true;
        } else if (c == u',') {
            fields.append(field);
            field.clear();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
                ++m_at;
            break;
        } else {
            field.append(c);
        }
    }
    fields.append(field);
    return true;
}
