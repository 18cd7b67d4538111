#include "services/GameFont.h"
#include "services/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {
// The pictures are drawn in the game font, as the program draws them: the one the
// build lays out in the program folder, whatever faces the system has.
class GameFontEnvironment : public ::testing::Environment {
  public:
    void SetUp() override
    {
        ProgramFolder::setPathForTesting(QStringLiteral(KORVANEL_PROGRAM_DIR));
        const QString family = gameFont::loadGameFont();
        ProgramFolder::setPathForTesting(QString());
        ASSERT_EQ(family, gameFont::kRegisteredFamily) << "no game font in " KORVANEL_PROGRAM_DIR;
    }
};

const ::testing::Environment *const kGameFont = ::testing::AddGlobalTestEnvironment(new GameFontEnvironment);
} // namespace
