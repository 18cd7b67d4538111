#include "ScratchFolder.h"
#include "app/PlatformClassPhones.h"

#include <QStringList>
#include <gtest/gtest.h>

// A folder without a phones' library that loads gives no phones, which the game
// screens go without: nothing there, or a file of the library's name that is no
// library (a copy cut short), on either system.
TEST(ClassPhonesModule, NoneFromAFolderWithoutALoadableLibrary)
{
    struct Case {
        const char *what;
        QStringList files;
    };
    const Case cases[] = {
        {"an empty folder", {}},
        {"a file cut short", {QStringLiteral("korvanel-phones.dll"), QStringLiteral("korvanel-phones.so")}},
    };
    for (const Case &c : cases) {
        ScratchFolder folder;
        for (const QString &name : c.files)
            folder.write(name, QByteArrayLiteral("MZ\x90\0\3\0\0\0"));
        EXPECT_EQ(loadClassPhonesModule(folder.path(), folder.file(QStringLiteral("KORVANEL.INI"))), nullptr) << c.what;
    }
}
