// Writes the files of the program folder that our own code makes:
//   assetgen cues DIR            the eight WAV cues
//   assetgen samples SRC DIR     each SRC/<name>.txt (UTF-8) as DIR/<name> in code page 949,
//                                only where DIR holds no file of that name in any case
//   assetgen font FONT DIR       FONT as DIR/h2gtre.ttf, its family renamed to the program's
//   assetgen pictures DIR        the built-in pictures as BMP files, drawn with the game font in DIR
//   assetgen icons DIR           the program icon as DIR/<n>x<n>/apps/korvanel.png (hicolor sizes)
//   assetgen icon FILE           the program's icon as a Windows icon file
#include "assets/CueSynth.h"
#include "assets/IconFile.h"
#include "assets/ProgramIcon.h"
#include "assets/ScreenPictures.h"
#include "data/AtomicFile.h"
#include "data/CodePage.h"
#include "services/FontFamilyName.h"
#include "services/GameFont.h"
#include "services/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {
int writeCues(const QString &folder)
{
    QDir().mkpath(folder);
    for (const QString &name : cues::fileNames()) {
        const WriteResult result = writeFileAtomically(QDir(folder).filePath(name), cues::synthesize(name));
        if (!result.ok) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(result.path), qPrintable(result.reason));
            return 1;
        }
    }
    return 0;
}

int writeFont(const QString &source, const QString &folder)
{
    QByteArray font;
    if (!readWholeFile(source, font) || !renameFontFamilyInPlace(font, gameFont::kRegisteredFamily)) {
        std::fprintf(stderr, "%s: not a font that can be renamed\n", qPrintable(source));
        return 1;
    }
    QDir().mkpath(folder);
    const WriteResult result = writeFileAtomically(QDir(folder).filePath("h2gtre.ttf"), font);
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(result.path), qPrintable(result.reason));
        return 1;
    }
    return 0;
}

int writePictures(const QString &folder)
{
    // Drawn as the program would draw them, with the game font of that folder.
    ProgramFolder::setPathForTesting(folder);
    if (gameFont::loadGameFont() != gameFont::kRegisteredFamily) {
        std::fprintf(stderr, "%s: the game font is missing\n", qPrintable(folder));
        return 1;
    }
    const QString failed = pictures::writePictureFiles(folder);
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "%s: cannot be written\n", qPrintable(failed));
        return 1;
    }
    return 0;
}

int writeIcons(const QString &folder)
{
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QDir(folder).filePath(QString("%1x%1/apps").arg(size));
        QDir().mkpath(dir);
        if (!programIconImage(size).save(QDir(dir).filePath("korvanel.png"), "PNG")) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}

int placeSamples(const QString &source, const QString &folder)
{
    QDir().mkpath(folder);
    const QFileInfoList samples = QDir(source).entryInfoList({"*.txt"}, QDir::Files);
    for (const QFileInfo &sample : samples) {
        // The program finds its files without regard to case, so an operator's
        // "qst.kvd" is the question set too and must not be shadowed by a sample.
        const QString name = sample.completeBaseName();
        if (QFileInfo::exists(ProgramFolder::fileIn(folder, name)))
            continue;
        const QString target = QDir(folder).filePath(name);
        QByteArray utf8;
        if (!readWholeFile(sample.filePath(), utf8)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(sample.filePath()));
            return 1;
        }
        if (utf8.startsWith("\xEF\xBB\xBF"))
            utf8.remove(0, 3);
        QString text = QString::fromUtf8(utf8);
        // The samples are kept with LF in the repository; the files use CR LF.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
        const QByteArray bytes = codepage::encode949(text);
        // A character the code page cannot hold would reach the player as "?".
        if (codepage::decode949(bytes) != text) {
            std::fprintf(stderr, "%s: holds text that code page 949 cannot hold\n", qPrintable(sample.filePath()));
            return 1;
        }
        const WriteResult result = writeFileAtomically(target, bytes);
        if (!result.ok) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(result.path), qPrintable(result.reason));
            return 1;
        }
    }
    return 0;
}
int writeIcon(const QString &file)
{
    const WriteResult result = writeFileAtomically(file, iconFile(programIconImages()));
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(result.path), qPrintable(result.reason));
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    // Pictures are drawn with text, which needs a GUI application but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "cues")
        return writeCues(args[2]);
    if (args.size() == 4 && args[1] == "samples")
        return placeSamples(args[2], args[3]);
    if (args.size() == 4 && args[1] == "font")
        return writeFont(args[2], args[3]);
    if (args.size() == 3 && args[1] == "pictures")
        return writePictures(args[2]);
    if (args.size() == 3 && args[1] == "icons")
        return writeIcons(args[2]);
    if (args.size() == 3 && args[1] == "icon")
        return writeIcon(args[2]);
    std::fprintf(stderr,
                 "usage: assetgen cues DIR | samples SRC DIR | font FONT DIR | pictures DIR | icons DIR | icon FILE\n");
    return 2;
}
