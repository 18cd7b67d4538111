#pragma once

#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <vector>

// Small building blocks for the sound cues: decaying notes made of partials,
// gliding tones, seeded noise, a band-pass filter and the WAV container.
namespace toneKit {

inline constexpr int kRate = 44100;

using Signal = std::vector<double>;

Signal silence(double seconds);

// One partial of a note: a multiple of its frequency, a level, and how much
// faster than the note it fades.
struct Partial {
    double ratio;
    double level;
    double decayFactor = 1;
};

struct Note {
    double start;     // seconds
    double length;    // seconds, after which the note is released
    double frequency; // Hz
    double level;     // peak level before mixing
    double attack;    // seconds to full level
    double decay;     // exponential fade per second while it sounds
};

// Mixes a note into `signal`; its end is released smoothly, never cut.
void addNote(Signal &signal, const Note &note, std::initializer_list<Partial> partials);

// A tone gliding from one frequency to another (exponentially), odd partials only.
void addGlide(Signal &signal, double start, double length, double fromHz, double toHz, double level);

// A reproducible white-noise source: the same seed always gives the same sound.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    // Uniform in [-1, 1).
    double next();
    // Uniform in [0, 1).
    double unit();

  private:
    std::uint32_t m_state;
};

// A resonant band-pass filter (two poles, two zeros).
class BandPass {
  public:
    BandPass(double centreHz, double q);
    double process(double in);

  private:
    double m_b0, m_b2, m_a1, m_a2;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Short fades at both ends, so that no cue starts or stops with a click.
void fadeEdges(Signal &signal, double fadeIn, double fadeOut);

// Scales the loudest sample to `peak` (below 1, so nothing clips).
void normalise(Signal &signal, double peak);

// 16-bit mono PCM in a RIFF WAVE container.
QByteArray waveFile(const Signal &signal);

} // namespace toneKit
