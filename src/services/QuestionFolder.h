#pragma once

#include <QString>

// The folder of the question files (data/QuestionFileNames.h): the
// program folder when the program may write there (the folder a build lays out, or
// a copy of it; on Windows always), otherwise the user's data folder,
// $XDG_DATA_HOME/korvanel (~/.local/share/korvanel), which the first start makes
// with the sample files of the program folder. The font, cues and pictures are
// always read from the program folder.
class QuestionFolder {
  public:
    struct Situation {
        QString programFolder;
        bool programFolderWritable = false;
        QString xdgDataHome; // as the environment gives it, maybe empty
        QString home;
    };

    // The rule, on plain data. A folder under /usr is an installed one and is never
    // written, whoever runs the program (the package owns what lies there).
    static QString choose(const Situation &situation);

    // The folder for this run: decided when a path is first formed for the
    // current program folder, then kept.
    static QString path();
    // The full path of a question file there, found without regard to case;
    // `name` may begin with a backslash, as with the program folder.
    static QString file(const QString &name);

    // Makes the user's data folder with the sample question files of the program
    // folder when the question files live there and it does not exist yet. The
    // folder appears whole or not at all. Nothing is reported.
    static void prepare();
};
