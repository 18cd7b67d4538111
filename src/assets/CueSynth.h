#pragma once

#include <QByteArray>
#include <QStringList>

// The eight sound cues, synthesised by our own code into WAV files that the build
// writes into the program folder.
namespace cues {
// File names as they lie in the program folder.
QStringList fileNames();
// The WAV bytes of one cue, by file name; empty for an unknown name.
QByteArray synthesize(const QString &fileName);
} // namespace cues
