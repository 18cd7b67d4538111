#pragma once

#include <QString>

// The folder that holds the program: every file the program reads or writes lies
// there. Names are matched without regard to case, so the cue "\applous.WAV"
// finds applous.wav and the reverse.
class ProgramFolder {
  public:
    // The folder of the running executable, unless a test has set another.
    static QString path();
    static void setPathForTesting(const QString &folder);

    // The full path of a file in the folder. `name` may begin with a backslash
    // ("\start.wav"), which stands for the folder's separator. An existing file
    // whose name differs only in case is preferred; otherwise the name as given.
    static QString file(const QString &name);
    static QString fileIn(const QString &folder, const QString &name);
};
