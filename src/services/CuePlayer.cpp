/*
 * Plays wave cues from the program folder through a CueOutput that a factory makes on the first
 * output() call. output() is the one place the output is made and wired to call alert when a file
 * fails while loading. bringUp forces it early and preloads the cues. With sound off nothing
 * plays; a missing file, a file that is not wave, a missing output or a start the output refuses
 * plays the alert instead.
 */
#include "services/CuePlayer.h"

#include "services/CueOutput.h"
#include "services/PlatformCueOutput.h"
#include "services/ProgramFolder.h"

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
    // Needs 12 bytes: "RIFF", a four-byte size, then "WAVE" at offset 8.
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}
} // namespace

CuePlayer::CuePlayer(QObject *parent) : CuePlayer(OutputFactory(makePlatformCueOutput), parent) {}

CuePlayer::CuePlayer(OutputFactory factory, QObject *parent)
    : QObject(parent), m_factory(std::move(factory)), m_alert([] { QApplication::beep(); })
{
}

CuePlayer::CuePlayer(std::unique_ptr<CueOutput> output, QObject *parent)
    : CuePlayer([&output] { return std::move(output); }, parent)
{
    // The output is made now, while the factory's reference to the `output` parameter still points
    // at a live object.
    this->output();
}

CuePlayer::~CuePlayer() = default;

const QStringList &CuePlayer::cueTexts()
{
    static const QStringList texts{"\\start.wav", "\\box.wav",    "\\right.wav",   "\\wrong.wav",
                                   "\\timer.wav", "\\clock2.wav", "\\timeout.wav", "\\applous.WAV"};
    return texts;
}

CueOutput *CuePlayer::output()
{
    if (!m_madeOutput) {
        m_madeOutput = true;
        m_output = m_factory();
        // m_madeOutput, not m_output, marks the output as made, so a factory that returned null is
        // never run again; clearing the factory frees what it held.
        m_factory = nullptr;
        if (m_output)
            m_output->setFailureHandler([this] { alert(); });
    }
    return m_output.get();
}

void CuePlayer::bringUp()
{
    output();
    preloadCues();
}

QString CuePlayer::cueText(Cue cue)
{
    // In the order of the cues.
    return cueTexts().at(static_cast<int>(cue));
}

void CuePlayer::setSoundOn(bool on)
{
    if (on == m_soundOn)
        return;
    m_soundOn = on;
    // An output not yet made has nothing sounding, so it is not made just to stop it.
    if (!on && m_output)
        m_output->stop();
    emit soundOnChanged(on);
}

void CuePlayer::PlayCue(const QString &cue)
{
    if (!m_soundOn)
        return;
    CueOutput *sound = output();
    // Any cue, even one that only brings the alert sound, cuts the older one short.
    if (sound)
        sound->stop();
    const QString path = ProgramFolder::file(cue);
    // Each failure here goes through alert, which leaves m_lastFile empty.
    if (!sound || !isWaveFile(path) || !sound->start(path)) {
        alert();
        return;
    }
    m_lastFile = path;
}

void CuePlayer::preloadCues()
{
    // Preloading never makes the output: before bringUp or a first cue it does nothing.
    if (!m_output)
        return;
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
