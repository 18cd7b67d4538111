#include "services/CuePlayer.h"

#include "services/CueOutput.h"
#include "services/ProgramFolder.h"
#include "services/SystemCueOutput.h"

#include <QApplication>
#include <QFile>

namespace {
// A RIFF file of the WAVE kind; anything else cannot be played as a cue.
bool isWaveFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}
} // namespace

CuePlayer::CuePlayer(QObject *parent) : CuePlayer(makeSystemCueOutput(), parent) {}

CuePlayer::CuePlayer(std::unique_ptr<CueOutput> output, QObject *parent)
    : QObject(parent), m_output(std::move(output)), m_alert([] { QApplication::beep(); })
{
    m_output->setFailureHandler([this] { alert(); });
}

CuePlayer::~CuePlayer() = default;

const QStringList &CuePlayer::cueTexts()
{
    static const QStringList texts{"\\start.wav", "\\box.wav",    "\\right.wav",   "\\wrong.wav",
                                   "\\timer.wav", "\\clock2.wav", "\\timeout.wav", "\\applous.WAV"};
    return texts;
}

QString CuePlayer::cueText(Cue cue)
{
    // In the order of the cues.
    return cueTexts().at(static_cast<int>(cue));
}

void CuePlayer::PlayCue(const QString &cue)
{
    // Any cue, even one that only brings the alert sound, cuts the older one short.
    m_output->stop();
    const QString path = ProgramFolder::file(cue);
    if (!isWaveFile(path) || !m_output->start(path)) {
        alert();
        return;
    }
    m_lastFile = path;
}

void CuePlayer::preloadCues()
{
    for (const QString &cue : cueTexts()) {
        const QString path = ProgramFolder::file(cue);
        if (isWaveFile(path))
            m_output->preload(path);
    }
}

void CuePlayer::alert()
{
    m_lastFile.clear();
    m_alert();
}
