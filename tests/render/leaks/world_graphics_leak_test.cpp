// Runs with leak detection on (a program of its own, so the other tests keep it off): loading
// and freeing the world graphics, whole or refused as damaged, leaves no block behind.

#include "base/seams.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/world_graphics.h"
#include "tests/render/world_graphics_surfaces.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Leaked blocks found now; 0 without the sanitizer.
int leaks_now()
{
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check();
#else
    return 0;
#endif
}

TEST(WorldGraphicsLeaks, LoadingAndFreeingLeavesNothingBehind)
{
    SurfaceHandle target = make_target(800, 600, 0);
    set_draw_target(target.get());

    set_data_folder(QM_BUILD_DIR);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(load_world_wad());
        ASSERT_TRUE(load_world_graphics());
        close_world_wad();
    }

    char pattern[] = "/tmp/qm_world_leaks_XXXXXX";
    const std::string folder = mkdtemp(pattern);
    std::vector<std::vector<uint8_t>> entries = small_world_entries();
    entries[320] = { 8, 0, 0, 0, 8 };
    ASSERT_TRUE(write_world_wad(folder + "/jad.wad", entries));
    set_data_folder(folder);
    ASSERT_TRUE(load_world_wad());
    EXPECT_FALSE(load_world_graphics());
    close_world_wad();
    std::remove((folder + "/jad.wad").c_str());
    rmdir(folder.c_str());

    EXPECT_EQ(world_surface_count(), 0);
    set_draw_target(nullptr);
    reset_seams();
    EXPECT_EQ(leaks_now(), 0);
}

} // namespace
