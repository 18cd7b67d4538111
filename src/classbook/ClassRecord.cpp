/*
 * Opens the record store once, at construction, and turns any opening fault or set-aside file into
 * the text kept in openingMessage. wrote and made pass write results straight through, emitting
 * failed with a reason whenever one is false or 0.
 */
#include "classbook/ClassRecord.h"

#include "classbook/RecordFaultText.h"

ClassRecord::ClassRecord(const QString &path, const QDateTime &now, QObject *parent) : QObject(parent)
{
    RecordStore::Opened opened = RecordStore::open(path, now);
    m_store = std::move(opened.store);
    // A message is built even when the store opened, if a damaged file had to be set aside first.
    if (!m_store || opened.fault != RecordFault::None || !opened.setAsideAs.isEmpty())
        m_openingMessage = recordFaultText::forOpening(opened.fault, opened.setAsideAs);
}

ClassRecord::~ClassRecord() = default;

bool ClassRecord::wrote(bool ok)
{
    // Without a store there is no lastFault to read, so the general write text for Other is used.
    if (!ok)
        emit failed(recordFaultText::forWriting(m_store ? m_store->lastFault() : RecordFault::Other));
    return ok;
}

qint64 ClassRecord::made(qint64 id)
{
    wrote(id != 0);
    return id;
}
