/*
 * Tests loading the world pictures from "jad.wad", taken from the build folder or assembled by a
 * test in a temporary folder. Loading has two stages: load_world_wad reads the container, then
 * load_world_graphics decodes its entries into global pictures, and it fails when the first stage
 * did. A failed load must leave no surface behind, and close_world_wad must release both stages,
 * which the tests check through world_surface_count.
 */
#include "render/world_graphics.h"

#include "base/seams.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "tests/render/world_graphics_surfaces.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of live heap bytes (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr size_t allocator_slack = 0;
#else
// glibc keeps a few freed small blocks of each size in per-thread caches, which its count
// takes as in use; a leaked picture is far larger.
constexpr size_t allocator_slack = 2048;
#endif

// Heap bytes in use. With glibc the sum needs both fields: uordblks covers blocks inside the
// arenas and hblkhd the large ones mapped separately, where pixel buffers can land.
size_t allocated_bytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Opaque black whatever the position, for sheets whose colours don't matter.
uint32_t black(uint32_t, uint32_t, uint32_t) { return 0xFF000000; }

// Works on its own copy, so the caller's bytes stay whole. The count must not exceed the size, or
// the unsigned subtraction wraps to a huge length.
std::vector<uint8_t> without_last_bytes(std::vector<uint8_t> bytes, size_t count)
{
    bytes.resize(bytes.size() - count);
    return bytes;
}

// Gives each test a draw target and a temporary folder of its own, and puts the global state back
// afterwards.
class WorldGraphicsTest : public testing::Test {
protected:
    void SetUp() override
    {
        target = make_target(800, 600, 0);
        set_draw_target(target.get());
        set_opaque_pictures_forced(false);
        // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
        // array and not a string literal.
        char pattern[] = "/tmp/qm_world_XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override
    {
        close_world_wad();
        set_draw_target(nullptr);
        // rmdir removes only empty folders, so the file has to go first. In tests that never wrote
        // one, this removal fails and nothing depends on it.
        std::remove((folder + "/jad.wad").c_str());
        rmdir(folder.c_str());
        reset_seams();
    }

    // Writes the entries as this test's "jad.wad" and reads it.
    bool load_file(const std::vector<std::vector<uint8_t>>& entries)
    {
        EXPECT_TRUE(write_world_wad(folder + "/jad.wad", entries));
        set_data_folder(folder);
        return load_world_wad();
    }

    SurfaceHandle target;
    std::string folder;
};

TEST_F(WorldGraphicsTest, TheBuiltFileGivesEveryPictureSpriteSetAndTable)
{
    set_data_folder(QM_BUILD_DIR);
    ASSERT_TRUE(load_world_wad());
    ASSERT_TRUE(load_world_graphics());
    EXPECT_TRUE(world_graphics_loaded);

    for (int e = 0; e < static_cast<int>(world_entry_total); ++e) {
        // Entries 19 to 24 hold shapes, not sheets, so they have no picture and their frames are
        // skipped below.
        const bool shape = e >= 19 && e <= 24;
        EXPECT_EQ(world_picture(e) == nullptr, shape) << e;
        for (int f = 0; !shape && f < static_cast<int>(world_entry_frames(e)); ++f)
            EXPECT_NE(world_picture(e, f)->surface(), nullptr) << e << " frame " << f;
        // Frames count from 0, so the frame count itself is the first index out of range and must
        // answer null.
        EXPECT_EQ(world_picture(e, world_entry_frames(e)), nullptr) << e;
    }
    for (const OpaquePicture& tile : tile_pictures) {
        EXPECT_EQ(tile.width(), 40);
        EXPECT_EQ(tile.height(), 40);
    }
    EXPECT_EQ(battle_scenery_pictures[2].four_times().width(), 4 * battle_scenery_pictures[2].width());
    for (int s = 0; s < SpriteSetBank::set_count; ++s)
        for (int j = 0; j < SpriteSetBank::frame_count; ++j) {
            EXPECT_EQ(sprite_set_bank.frame(s, j).width(), 128);
            EXPECT_EQ(sprite_set_bank.frame(s, j).mirrored().height(), 128);
        }
    EXPECT_EQ(sprite_set_bank.half_frame(12).width(), 64);

    // The figure table: defaults to entry 69, own pictures where the table names one.
    const struct {
        int type, entry;
    } figures[] = { { 0, 69 }, { 1, 69 }, { 2, 69 }, { 6, 69 }, { 19, 69 }, { 39, 69 }, { 47, 69 },
        { 51, 69 }, { 3, 78 }, { 18, 29 }, { 23, 95 }, { 69, 48 }, { 84, 131 } };
    for (const auto& figure : figures)
        EXPECT_EQ(figure_pictures[figure.type], world_picture_pair(figure.entry)) << figure.type;
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(hero_figure_pictures[row], world_picture_pair(137 + row));
        EXPECT_EQ(hero_figure_pictures[row]->primary(), world_picture(137 + row));
    }
    EXPECT_EQ(world_picture_pair(24), nullptr);
    EXPECT_EQ(world_picture_pair(206), nullptr);
    // Only entries 19 to 24 may be null in the loop above, so 393 lies past the last entry; a
    // negative index must answer null as well.
    EXPECT_EQ(world_picture(393), nullptr);
    EXPECT_EQ(world_picture(-1), nullptr);

    close_world_wad();
    EXPECT_FALSE(world_graphics_loaded);
    EXPECT_FALSE(world_wad.loaded());
    EXPECT_EQ(world_surface_count(), 0);
}

TEST_F(WorldGraphicsTest, TenLoadsNeitherGrowMemoryNorChangeAPixel)
{
    set_data_folder(QM_BUILD_DIR);
    uint64_t first_hash = 0;
    size_t settled = 0;
    // Round 0 sets the reference hash, round 1 the settled byte total, and rounds 2 to 9 are held
    // against both.
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(load_world_wad());
        ASSERT_TRUE(load_world_graphics());
        const uint64_t hash = world_pixel_hash();
        if (round == 0)
            first_hash = hash;
        EXPECT_EQ(hash, first_hash) << "round " << round;
        close_world_wad();
        // Stops the test here if a surface is still alive, since the byte count below would then
        // mean little.
        ASSERT_EQ(world_surface_count(), 0);
        // The first round may leave caches of SDL and the C library behind; after it the
        // allocated total comes back to the same figure.
        const size_t bytes = allocated_bytes();
        if (round == 1)
            settled = bytes;
        if (round > 1) {
            EXPECT_LE(bytes, settled + allocator_slack) << "round " << round;
        }
    }
}

TEST_F(WorldGraphicsTest, AMissingFileIsReportedAndBuildsNothing)
{
    set_data_folder(folder);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load_world_wad());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't open data file 'jad.wad'\n");
    EXPECT_FALSE(load_world_graphics());
    EXPECT_FALSE(world_graphics_loaded);
    EXPECT_EQ(world_surface_count(), 0);
}

TEST_F(WorldGraphicsTest, ASmallCompleteFileLoadsWithItsColours)
{
    ASSERT_TRUE(load_file(small_world_entries()));
    ASSERT_TRUE(load_world_graphics());
    // The fixture colours a pixel with entry << 8 | frame: entry 330, frame 7 gives 0x014A07, so a
    // mixed-up entry or frame shows as a wrong colour.
    EXPECT_EQ(rgb_at(world_picture(300)->surface(), 1, 1), 300u << 8);
    EXPECT_EQ(rgb_at(world_picture(330, 7)->surface(), 0, 0), 330u << 8 | 7);
    EXPECT_EQ(rgb_at(world_picture(391, 3)->surface(), 0, 0), 391u << 8 | 3);
    EXPECT_EQ(rgb_at(world_picture_pair(100)->alternate()->surface(), 0, 0), 100u << 8);
    // The sources show through their blank shapes unchanged.
    EXPECT_EQ(pixel_at(sprite_set_bank.frame(5, 9).surface(), 7, 7), 0xFF804020u);
    // The sprite sources are coloured only where x equals y, so (7, 7) has the colour and its
    // neighbour (7, 8) stays fully transparent.
    EXPECT_EQ(pixel_at(sprite_set_bank.frame(5, 9).surface(), 7, 8), 0u);
}

TEST_F(WorldGraphicsTest, ADamagedEntryRefusesTheWholeFile)
{
    struct Damage {
        const char* what;
        uint32_t entry;
        std::vector<uint8_t> bytes;
    };
    // Each row spoils one entry of a complete file. For entry 210, a 2x2 sheet takes 16 header
    // bytes, a packet count and 16 pixel bytes, 33 in all; without the last 3, the fourth pixel
    // has a single byte left. Entry 330 needs 8 frames and gets 7.
    const Damage damages[] = {
        { "a sheet cut inside its header", 200, { 2, 0, 0 } },
        { "a sheet cut inside its pixels", 210, without_last_bytes(sheet_bytes(2, 2, 1, black), 3) },
        { "a walking set with too few frames", 330, sheet_bytes(2, 2, 7, black) },
        { "a palette over 256 colours", 5, Bytes().u32(1).u32(1).u32(1).u32(300).data },
        { "a shape without its leading count", 21, { 0, 1 } },
        { "a sprite source smaller than a frame", 15, sheet_bytes(64, 64, 1, black) },
    };
    for (const Damage& damage : damages) {
        std::vector<std::vector<uint8_t>> entries = small_world_entries();
        // A good load comes first, so the refusal must also clear pictures that already exist, not
        // just avoid making new ones.
        ASSERT_TRUE(load_file(entries));
        ASSERT_TRUE(load_world_graphics());
        entries[damage.entry] = damage.bytes;
        // The container itself is still well formed, so this stage succeeds and only the decoding
        // below refuses.
        ASSERT_TRUE(load_file(entries)) << damage.what;
        // The message is captured and dropped to keep the test output quiet. Each capture must be
        // ended by GetCapturedStderr, as GoogleTest allows one at a time.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(load_world_graphics()) << damage.what;
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(world_graphics_loaded) << damage.what;
        EXPECT_EQ(world_surface_count(), 0) << damage.what;
        close_world_wad();
    }
}

TEST_F(WorldGraphicsTest, AFileWithTooFewEntriesIsRefused)
{
    std::vector<std::vector<uint8_t>> entries = small_world_entries();
    // One entry short is enough: unlike a damaged entry, this already fails in load_world_wad.
    entries.pop_back();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load_file(entries));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(load_world_graphics());
    EXPECT_EQ(world_surface_count(), 0);
}

} // namespace
