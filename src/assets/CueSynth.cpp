#include "assets/CueSynth.h"

#include "assets/ToneKit.h"

#include <QHash>
#include <cmath>
#include <functional>

using namespace toneKit;

namespace {

// A bell: the inharmonic partials fade faster than the fundamental.
const std::initializer_list<Partial> kBell{{1, 1}, {2, 0.45, 1.4}, {2.76, 0.3, 2.2}, {5.4, 0.12, 3.5}};
// A brass-like tone: a full row of harmonics.
const std::initializer_list<Partial> kBrass{{1, 1}, {2, 0.7}, {3, 0.5}, {4, 0.32}, {5, 0.2}, {6, 0.12}, {7, 0.07}};

double hz(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// "box.wav": two chime strokes, a fifth apart.
Signal chime()
{
    Signal s = silence(1.3);
    addNote(s, {0.0, 1.2, hz(15), 0.8, 0.004, 3.5}, kBell);  // C6
    addNote(s, {0.12, 1.1, hz(22), 0.6, 0.004, 4.0}, kBell); // G6
    return s;
}

// "start.wav": three short calls and a long chord.
Signal fanfare()
{
    Signal s = silence(1.5);
    for (int i = 0; i < 3; ++i)
        addNote(s, {0.13 * i, 0.09, hz(-2), 0.5, 0.015, 2}, kBrass); // G4
    for (int semitones : {3, 7, 10, 15})                             // C5 E5 G5 C6
        addNote(s, {0.39, 1.0, hz(semitones), 0.28, 0.03, 1.2}, kBrass);
    return s;
}

// "right.wav": a bright rising ding-ding.
Signal ding()
{
    Signal s = silence(0.75);
    addNote(s, {0.0, 0.55, hz(14), 0.7, 0.003, 7}, {{1, 1}, {2, 0.3, 1.5}, {3, 0.1, 2}}); // B5
    addNote(s, {0.09, 0.6, hz(19), 0.8, 0.003, 6}, {{1, 1}, {2, 0.3, 1.5}, {3, 0.1, 2}}); // E6
    return s;
}

// "wrong.wav": a low buzz of two close tones that beat against each other.
Signal buzz()
{
    Signal s = silence(0.5);
    std::initializer_list<Partial> reedy{{1, 1},    {2, 0.5},  {3, 0.33}, {4, 0.25}, {5, 0.2},
                                         {6, 0.16}, {7, 0.14}, {8, 0.12}, {9, 0.1}};
    addNote(s, {0.0, 0.42, 98, 0.5, 0.015, 1.5}, reedy);
    addNote(s, {0.0, 0.42, 103.5, 0.5, 0.015, 1.5}, reedy);
    return s;
}

// "timer.wav": a soft, round tick.
Signal softTick()
{
    Signal s = silence(0.12);
    addNote(s, {0.0, 0.06, 1200, 0.6, 0.002, 70}, {{1, 1}, {2.1, 0.2, 1.5}});
    return s;
}

// "clock2.wav": a sharper, brighter tick like a wood block, with a click on top.
Signal sharpTick()
{
    Signal s = silence(0.16);
    addNote(s, {0.0, 0.1, 2400, 0.7, 0.0005, 45}, {{1, 1}, {1.58, 0.6, 1.3}, {2.9, 0.3, 2}});
    Noise noise(0xC10C2);
    BandPass bright(5000, 1.2);
    for (std::size_t i = 0; i < 200; ++i)
        s[i] += 0.5 * bright.process(noise.next()) * std::exp(-static_cast<double>(i) / 40);
    return s;
}

// "timeout.wav": a tone that falls away.
Signal fall()
{
    Signal s = silence(1.4);
    addGlide(s, 0.0, 1.35, 880, 196, 0.8);
    return s;
}

// "applous.WAV": many hands clapping, each clap a short burst of filtered noise at a
// seeded random moment, swelling in and dying away.
Signal applause()
{
    const double length = 2.4;
    Signal s = silence(length);
    Noise noise(0xA991A05E);
    const int claps = 150;
    for (int c = 0; c < claps; ++c) {
        const double at = noise.unit() * (length - 0.35);
        const double swell = std::min({1.0, at / 0.25, (length - 0.3 - at) / 0.9});
        const double level = (0.35 + 0.65 * noise.unit()) * std::max(0.15, swell);
        BandPass body(700 + 1800 * noise.unit(), 1.4 + noise.unit());
        const double decay = 250 + 250 * noise.unit();
        const auto first = static_cast<std::size_t>(at * kRate);
        const auto count = static_cast<std::size_t>(0.03 * kRate);
        for (std::size_t i = 0; i < count && first + i < s.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            s[first + i] += level * body.process(noise.next()) * std::exp(-decay * t);
        }
    }
    // A quiet bed of crowd noise under the claps.
    BandPass bed(1200, 0.5);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double swell = std::clamp(std::min(t / 0.3, (length - t) / 1.0), 0.0, 1.0);
        s[i] += 0.08 * swell * bed.process(noise.next());
    }
    // Rounding off the loudest claps lets the crowd sound fuller at the same peak.
    normalise(s, 1.0);
    for (double &sample : s)
        sample = std::tanh(2.5 * sample);
    return s;
}

struct Recipe {
    std::function<Signal()> make;
    double peak; // loudness against full scale; the ticks stay quieter than the tunes
};

const QHash<QString, Recipe> &recipes()
{
    static const QHash<QString, Recipe> all{
        {"start.wav", {fanfare, 0.8}}, {"box.wav", {chime, 0.75}},       {"right.wav", {ding, 0.8}},
        {"wrong.wav", {buzz, 0.7}},    {"timer.wav", {softTick, 0.4}},   {"clock2.wav", {sharpTick, 0.7}},
        {"timeout.wav", {fall, 0.75}}, {"applous.WAV", {applause, 0.8}},
    };
    return all;
}

} // namespace

namespace cues {

QStringList fileNames()
{
    return {"start.wav", "box.wav", "right.wav", "wrong.wav", "timer.wav", "clock2.wav", "timeout.wav", "applous.WAV"};
}

QByteArray synthesize(const QString &fileName)
{
    const auto recipe = recipes().constFind(fileName);
    if (recipe == recipes().constEnd())
        return {};
    Signal signal = recipe->make();
    fadeEdges(signal, 0.002, 0.02);
    normalise(signal, recipe->peak);
    return waveFile(signal);
}

} // namespace cues
