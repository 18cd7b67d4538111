/*
 * Builds sound cues as arrays of samples at kRate and mixes them by adding. silence makes a buffer
 * of a set length; addNote and addGlide add into it but never grow it, so the buffer must be long
 * enough before anything is added. fadeEdges and normalise then shape the whole signal, and
 * waveFile packs it into WAV bytes. Noise and BandPass keep state that every call advances, so the
 * order in which samples are drawn or filtered changes the result.
 */
#include "assets/ToneKit.h"

#include <QDataStream>
#include <QIODevice>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace toneKit {

Signal silence(double seconds)
{
    // Rounding to the nearest sample makes, for example, 0.5 s exactly 22050 samples.
    return Signal(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0);
}

void addNote(Signal &signal, const Note &note, std::initializer_list<Partial> partials)
{
    // A 30 ms release is added after the note's length, so a note 0.2 s long spans lround(0.23 ×
    // 44100) = 10143 samples.
    const double release = 0.03;
    const auto first = static_cast<std::size_t>(std::lround(note.start * kRate));
    const auto count = static_cast<std::size_t>(std::lround((note.length + release) * kRate));
    // Samples that would fall past the end of signal are skipped rather than added.
    for (std::size_t i = 0; i < count && first + i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The attack rises linearly to full level. An attack of zero starts the note at full
        // level.
        double envelope = note.attack > 0 ? std::min(1.0, t / note.attack) : 1.0;
        if (t > note.length)
            envelope *= 0.5 * (1 + std::cos(M_PI * (t - note.length) / release));
        double value = 0;
        for (const Partial &partial : partials) {
            // Each partial fades as exp(−decay × decayFactor × t), so a decayFactor of 2 fades
            // twice as fast as the note.
            const double fade = std::exp(-note.decay * partial.decayFactor * t);
            value += partial.level * fade * std::sin(2 * M_PI * note.frequency * partial.ratio * t);
        }
        signal[first + i] += note.level * envelope * value;
    }
}

void addGlide(Signal &signal, double start, double length, double fromHz, double toHz, double level)
{
    const auto first = static_cast<std::size_t>(std::lround(start * kRate));
    const auto count = static_cast<std::size_t>(std::lround(length * kRate));
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // progress runs from 0 to 1 over the glide. A length of zero gives a count of zero, so
        // this division never runs.
        const double progress = t / length;
        // A little vibrato towards the end makes the fall sound sorry, not mechanical.
        const double wobble = 1 + 0.025 * progress * std::sin(2 * M_PI * 6 * t);
        // The glide is exponential: from 800 Hz to 200 Hz, progress 0.5 gives 800 × 0.25^0.5 = 400
        // Hz.
        const double frequency = fromHz * std::pow(toHz / fromHz, progress) * wobble;
        // Building the phase up step by step, rather than from frequency × t, keeps the wave
        // continuous while its frequency changes.
        phase += 2 * M_PI * frequency / kRate;
        // Odd harmonics at 1/n² of the fundamental's level.
        const double tone = std::sin(phase) + std::sin(3 * phase) / 9 + std::sin(5 * phase) / 25;
        // Fades in quickly, softens as it falls and dies away over its last quarter.
        const double tail = std::clamp((1 - progress) / 0.25, 0.0, 1.0);
        // Rises over 20 ms, sinks to 60 % of its level by the end, and the sine factor holds at 1
        // until progress 0.75 and then falls to 0.
        const double envelope = std::min(1.0, t / 0.02) * (1 - 0.4 * progress) * std::sin(M_PI / 2 * tail);
        signal[first + i] += level * envelope * tone;
    }
}

double Noise::next()
{
    return unit() * 2 - 1;
}

double Noise::unit()
{
    // xorshift32: fixed by its definition, so every build makes the same bytes.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Dividing by 2³² maps the state into [0, 1). The state never becomes 0, because the
    // constructor turns a seed of 0 into 1 and xorshift keeps a nonzero state nonzero.
    return static_cast<double>(m_state) / 4294967296.0;
}

BandPass::BandPass(double centreHz, double q)
{
    // A band-pass design with a peak gain of 1. Its b1 term is zero and is left out, and every
    // coefficient is divided by a0.
    const double w = 2 * M_PI * centreHz / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    m_b0 = alpha / a0;
    m_b2 = -alpha / a0;
    m_a1 = -2 * std::cos(w) / a0;
    m_a2 = (1 - alpha) / a0;
}

double BandPass::process(double in)
{
    // Direct form: the output comes from the current input, the input two steps back and the last
    // two outputs, and then the history moves one step along.
    const double out = m_b0 * in + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = in;
    m_y2 = m_y1;
    m_y1 = out;
    return out;
}

void fadeEdges(Signal &signal, double fadeIn, double fadeOut)
{
    // The fade lengths are truncated to whole samples and capped at the signal's length. When a
    // length is 0 its loop never runs, so nothing is divided by zero.
    const auto in = std::min(signal.size(), static_cast<std::size_t>(fadeIn * kRate));
    const auto out = std::min(signal.size(), static_cast<std::size_t>(fadeOut * kRate));
    for (std::size_t i = 0; i < in; ++i)
        signal[i] *= static_cast<double>(i) / in;
    for (std::size_t i = 0; i < out; ++i)
        signal[signal.size() - 1 - i] *= static_cast<double>(i) / out;
}

void normalise(Signal &signal, double peak)
{
    double loudest = 0;
    for (double s : signal)
        loudest = std::max(loudest, std::abs(s));
    // An all-silent signal is left as it is, avoiding a division by zero.
    if (loudest <= 0)
        return;
    for (double &s : signal)
        s *= peak / loudest;
}

QByteArray waveFile(const Signal &signal)
{
    // Two bytes per sample. The header is 44 bytes, so the RIFF size field holds 36 + dataBytes.
    const quint32 dataBytes = static_cast<quint32>(signal.size() * 2);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk: 16 bytes long, PCM format 1, one channel, the sample rate, bytes per second
    // (kRate × 2), a block size of 2 and 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (double s : signal)
        out << static_cast<qint16>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    return wav;
}

} // namespace toneKit
