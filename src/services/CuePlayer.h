#pragma once

#include "play/CueSink.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class CueOutput;

// Plays the sound cues from the program folder: asynchronous, one at a time (a
// newer cue stops the older), and the platform's alert sound when a cue's file is
// missing or cannot be played. The output is made on first use (or by bringUp), so
// that no sound backend is loaded before it is needed.
class CuePlayer : public QObject, public CueSink {
    Q_OBJECT
  public:
    using OutputFactory = std::function<std::unique_ptr<CueOutput>()>;

    // The platform's output.
    explicit CuePlayer(QObject *parent = nullptr);
    // Seam: what makes the output (or a recorder) when it is first needed.
    explicit CuePlayer(OutputFactory factory, QObject *parent = nullptr);
    // Seam for tests: an output that is up already.
    explicit CuePlayer(std::unique_ptr<CueOutput> output, QObject *parent = nullptr);
    ~CuePlayer() override;

    // The eight cue texts the game screens play, and the one of each cue.
    static const QStringList &cueTexts();
    static QString cueText(Cue cue);

    void playCue(Cue cue) override { PlayCue(cueText(cue)); }
    void PlayCue(const QString &cue);
    // Makes the output, if not yet made, and loads every cue file present, so that
    // each first cue sounds at once.
    void bringUp();
    bool isUp() const { return m_madeOutput; }
    // Loads every cue file present into the output that is up.
    void preloadCues();

    // Sound off: the cue sounding stops, and no cue (nor the alert sound) plays
    // until it is on again. On at the start.
    bool soundOn() const { return m_soundOn; }
    void setSoundOn(bool on);

    // Seam for tests: what plays the alert sound.
    void setAlertForTesting(std::function<void()> alert) { m_alert = std::move(alert); }
    // The file of the cue started last (empty after an alert).
    QString lastStartedFile() const { return m_lastFile; }

  signals:
    void soundOnChanged(bool on);

  private:
    CueOutput *output();
    void alert();

    OutputFactory m_factory;
    bool m_madeOutput = false;
    std::unique_ptr<CueOutput> m_output;
    std::function<void()> m_alert;
    QString m_lastFile;
    bool m_soundOn = true;
};
