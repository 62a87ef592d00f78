/*
 * An empty data folder leaves a path unchanged; a set one goes before it with a slash.
 */
#include "base/seams.h"

#include <gtest/gtest.h>

TEST(Seams, DataPathJoinsTheFolder)
{
    set_data_folder("");
    EXPECT_EQ(data_path("playerdata/settings.qms"), "playerdata/settings.qms");
    set_data_folder("/tmp/run");
    EXPECT_EQ(data_path("playerdata/settings.qms"), "/tmp/run/playerdata/settings.qms");
    set_data_folder("");
}
