#include "assets/CueSynth.h"

#include <QDataStream>
#include <QIODevice>
#include <QtMath>

namespace cues {

QStringList fileNames()
{
    return {"start.wav", "box.wav", "right.wav", "wrong.wav", "timer.wav", "clock2.wav", "timeout.wav", "applous.WAV"};
}

QByteArray synthesize(const QString &fileName)
{
    if (!fileNames().contains(fileName))
        return {};
    // Placeholder: a short sine beep.
    const int rate = 22050;
    const int samples = rate / 5;
    QByteArray pcm;
    QDataStream out(&pcm, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < samples; ++i)
        out << static_cast<qint16>(8000 * qSin(2 * M_PI * 880 * i / rate));
    QByteArray wav;
    QDataStream w(&wav, QIODevice::WriteOnly);
    w.setByteOrder(QDataStream::LittleEndian);
    w.writeRawData("RIFF", 4);
    w << quint32(36 + pcm.size());
    w.writeRawData("WAVEfmt ", 8);
    w << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    w.writeRawData("data", 4);
    w << quint32(pcm.size());
    w.writeRawData(pcm.constData(), pcm.size());
    return wav;
}

} // namespace cues
