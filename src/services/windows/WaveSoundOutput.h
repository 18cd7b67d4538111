#pragma once

#include "services/CueOutput.h"

#include <QByteArray>
#include <QHash>

// Plays cue files with the platform's own asynchronous WAV playback. Each file is
// read into memory once, so a cue starts without touching the disk; a new cue
// takes the place of the one sounding, as the platform's playback always does.
class WaveSoundOutput : public CueOutput {
  public:
    ~WaveSoundOutput() override;

    void preload(const QString &file) override;
    bool start(const QString &file) override;
    void stop() override;
    // Playback from memory never fails while it loads: there is nothing to report.
    void setFailureHandler(std::function<void()>) override {}

  private:
    const QByteArray &bytesOf(const QString &file);

    QHash<QString, QByteArray> m_files;
};
