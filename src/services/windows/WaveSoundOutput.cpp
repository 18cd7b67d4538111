/*
 * Plays cues with the platform's PlaySoundW, fed from bytes that bytesOf caches per file path.
 * preload only fills that cache, and start hands the cached bytes to asynchronous playback.
 */
#include "services/windows/WaveSoundOutput.h"

#include "services/PlatformCueOutput.h"

#include <QFile>

#include <mmsystem.h>
#include <windows.h>

WaveSoundOutput::~WaveSoundOutput()
{
    // The sound being played reads from memory this object owns.
    stop();
}

void WaveSoundOutput::preload(const QString &file)
{
    bytesOf(file);
}

bool WaveSoundOutput::start(const QString &file)
{
    const QByteArray &bytes = bytesOf(file);
    // An unreadable file is cached as empty, so it fails here each time without the disk being
    // read again.
    if (bytes.isEmpty())
        return false;
    return PlaySoundW(reinterpret_cast<LPCWSTR>(bytes.constData()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT) !=
           FALSE;
}

void WaveSoundOutput::stop()
{
    // A null sound stops whatever sound this process is playing.
    PlaySoundW(nullptr, nullptr, 0);
}

const QByteArray &WaveSoundOutput::bytesOf(const QString &file)
{
    auto found = m_files.find(file);
    if (found == m_files.end()) {
        QFile in(file);
        found = m_files.insert(file, in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray());
    }
    return found.value();
}

std::unique_ptr<CueOutput> makePlatformCueOutput()
{
    return std::make_unique<WaveSoundOutput>();
}
