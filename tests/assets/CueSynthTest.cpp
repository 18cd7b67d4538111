#include "assets/CueSynth.h"

#include <QDataStream>
#include <QIODevice>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

struct Wave {
    int channels = 0;
    int rate = 0;
    std::vector<int> samples; // first channel
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Reads a RIFF WAVE file as a player would: every chunk checked, PCM 16-bit only.
std::optional<Wave> parseWave(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    auto tag = [&in] {
        char t[4] = {};
        return in.readRawData(t, 4) == 4 ? QByteArray(t, 4) : QByteArray();
    };
    quint32 riffSize = 0;
    if (tag() != "RIFF")
        return std::nullopt;
    in >> riffSize;
    if (riffSize != static_cast<quint32>(bytes.size() - 8) || tag() != "WAVE")
        return std::nullopt;
    Wave wave;
    bool haveFormat = false;
    while (!in.atEnd()) {
        const QByteArray id = tag();
        quint32 size = 0;
        in >> size;
        if (in.status() != QDataStream::Ok || size > static_cast<quint32>(bytes.size()))
            return std::nullopt;
        if (id == "fmt ") {
            quint16 format, channels, blockAlign, bits;
            quint32 rate, byteRate;
            in >> format >> channels >> rate >> byteRate >> blockAlign >> bits;
            in.skipRawData(static_cast<int>(size) - 16);
            if (format != 1 || bits != 16 || blockAlign != channels * 2 || byteRate != rate * blockAlign)
                return std::nullopt;
            wave.channels = channels;
            wave.rate = static_cast<int>(rate);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || size % (2 * wave.channels) != 0)
                return std::nullopt;
            for (quint32 i = 0; i < size / (2 * wave.channels); ++i) {
                for (int c = 0; c < wave.channels; ++c) {
                    qint16 sample;
                    in >> sample;
                    if (c == 0)
                        wave.samples.push_back(sample);
                }
            }
            if (in.status() != QDataStream::Ok)
                return std::nullopt;
        } else {
            in.skipRawData(static_cast<int>(size));
        }
    }
    return haveFormat && !wave.samples.empty() ? std::optional(wave) : std::nullopt;
}

// Half the zero crossings per second over [from, to) of the sound: the pitch of a
// plain tone, and high for noise.
double crossingRate(const Wave &wave, double from, double to)
{
    const auto first = static_cast<std::size_t>(from * wave.samples.size());
    const auto last = static_cast<std::size_t>(to * wave.samples.size());
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i)
        crossings += (wave.samples[i - 1] < 0) != (wave.samples[i] < 0);
    return crossings * wave.rate / 2.0 / static_cast<double>(last - first);
}

int peak(const Wave &wave)
{
    int loudest = 0;
    for (int s : wave.samples)
        loudest = std::max(loudest, std::abs(s));
    return loudest;
}

const QStringList kCueFiles{"start.wav", "box.wav",    "right.wav",   "wrong.wav",
                            "timer.wav", "clock2.wav", "timeout.wav", "applous.WAV"};

TEST(CueSynth, MakesTheEightCueFilesTheGamePlays)
{
    const QStringList names = cues::fileNames();
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()), QSet<QString>(kCueFiles.cbegin(), kCueFiles.cend()));
    EXPECT_TRUE(cues::synthesize("missing.wav").isEmpty());
}

// Each cue is a short WAV file any player reads, loud enough to hear, never
// clipped, starting and ending at rest (no click), and the same on every build.
TEST(CueSynth, EachCueIsAShortCleanPcmWave)
{
    QSet<QByteArray> distinct;
    for (const QString &name : kCueFiles) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = cues::synthesize(name);
        EXPECT_EQ(bytes, cues::synthesize(name));
        distinct.insert(bytes);
        const std::optional<Wave> wave = parseWave(bytes);
        ASSERT_TRUE(wave.has_value());
        EXPECT_TRUE(wave->channels == 1 || wave->channels == 2);
        EXPECT_TRUE(wave->rate == 22050 || wave->rate == 44100);
        EXPECT_GE(wave->seconds(), 0.1);
        EXPECT_LE(wave->seconds(), 2.5);
        EXPECT_LT(peak(*wave), 32767 * 95 / 100);
        EXPECT_GT(peak(*wave), 32767 / 5);
        EXPECT_LT(std::abs(wave->samples.front()), 330);
        EXPECT_LT(std::abs(wave->samples.back()), 330);
    }
    EXPECT_EQ(distinct.size(), kCueFiles.size());
}

// The cues tell their moments apart by ear: a low buzz for a wrong answer, a
// bright ding for a right one, a falling tone when time runs out, a soft tick
// that the last ten seconds sharpen.
TEST(CueSynth, CuesSoundLikeWhatTheyMean)
{
    auto wave = [](const char *name) { return *parseWave(cues::synthesize(name)); };
    const Wave wrong = wave("wrong.wav");
    const Wave right = wave("right.wav");
    const Wave timeout = wave("timeout.wav");
    const Wave timer = wave("timer.wav");
    const Wave clock2 = wave("clock2.wav");

    EXPECT_LT(crossingRate(wrong, 0.05, 0.8), 400);
    EXPECT_GT(crossingRate(right, 0.2, 0.6), 900);
    EXPECT_GT(crossingRate(timeout, 0.0, 0.2), 1.8 * crossingRate(timeout, 0.6, 0.8));
    // Ticks are short, and the last ten seconds' tick is brighter and louder.
    EXPECT_LE(timer.seconds(), 0.25);
    EXPECT_LE(clock2.seconds(), 0.25);
    EXPECT_GT(crossingRate(clock2, 0.0, 0.3), crossingRate(timer, 0.0, 0.3));
    EXPECT_GT(peak(clock2), peak(timer));
}

} // namespace
