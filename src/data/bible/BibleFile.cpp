#include "data/bible/BibleFile.h"

#include <QFile>
#include <QFileInfo>

bool readBibleFile(const QString &path, QByteArray &bytes, QString *error)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!info.exists())
        return fail(QStringLiteral("%1 파일이 없습니다.").arg(name));
    if (info.isDir())
        return fail(QStringLiteral("%1 은(는) 폴더입니다. 성경 파일을 고르십시오.").arg(name));
    // A pipe or a device may never end, and reading one would hold up the program.
    if (!info.isFile())
        return fail(
            QStringLiteral("%1 은(는) 보통 파일이 아닙니다 (파이프나 장치). 성경 파일을 고르십시오.").arg(name));
    const auto tooLarge = [&](qint64 size) {
        return fail(name + QStringLiteral(" 파일이 너무 큽니다 (%1 MB). 가져올 수 있는 파일은 %2 MB까지입니다.")
                               .arg(size / (1024 * 1024))
                               .arg(kLargestBibleFile / (1024 * 1024)));
    };
    if (info.size() > kLargestBibleFile)
        return tooLarge(info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1 파일을 열 수 없습니다 (읽을 권한이 없거나 다른 프로그램이 쓰고 있습니다): %2")
                        .arg(name, file.errorString()));
    // The file may have grown since its size was taken: read no more than the limit allows.
    bytes = file.read(kLargestBibleFile + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("%1 파일을 읽는 중에 오류가 났습니다: %2").arg(name, file.errorString()));
    if (bytes.size() > kLargestBibleFile) {
        bytes.clear();
        return tooLarge(kLargestBibleFile + 1);
    }
    return true;
}
