/*
 * Checks that the cue output module loads from the program folder and that loading from an empty
 * folder gives null.
 */
#include "TestFolder.h"
#include "services/PlatformCueOutput.h"

#include <gtest/gtest.h>

TEST(SoundModule, LoadsFromTheProgramFolderAndIsMissingElsewhere)
{
    EXPECT_NE(loadCueOutputModule(KORVANEL_PROGRAM_DIR), nullptr);
    TestFolder empty;
    EXPECT_EQ(loadCueOutputModule(empty.path()), nullptr);
}
