/*
 * Damages a sample of a real data file at random and checks that loading either refuses it with an
 * error or accepts it so that each entry unpacks to its stated size. The sample is first shown to
 * load undamaged. Each round then mutates a new copy, so damage does not pile up from round to
 * round.
 */
#include "render/assets/wad_file.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// The first entries of the real world data file, cut at an entry boundary:
// small enough to mutate thousands of times, and every kind of block in it.
std::vector<uint8_t> sample_of_world_file(uint32_t entries)
{
    const std::vector<uint8_t> bytes = read_whole_file(std::string(QM_BUILD_DIR) + "/jad.wad");
    size_t offset = 0;
    // An entry is a 12 byte header, whose first four bytes hold the data size with the low byte
    // first, and then the data: size bytes 10 01 00 00 (hex) move offset by 12 + 272 = 284. The
    // top byte is cast so that its shift by 24 is unsigned.
    for (uint32_t i = 0; i < entries && offset + 12 <= bytes.size(); ++i)
        offset += 12
            + (bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16
                | static_cast<uint32_t>(bytes[offset + 3]) << 24);
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::min(offset, bytes.size()));
}

TEST(DataFileFuzz, MutatedFilesAreRefusedOrUnpackWhole)
{
    const std::vector<uint8_t> original = sample_of_world_file(30);
    ASSERT_GT(original.size(), 1000u);
    {
        WadFile file;
        ASSERT_TRUE(file.load_bytes(original, "sample.wad"));
        ASSERT_EQ(file.entry_count(), 30u);
    }
    // Messages of refused files are expected by the thousand; keep them off the log.
    testing::internal::CaptureStderr();
    // The fixed seed gives the same mutations on each run, so the round number in a failure leads
    // back to the same bytes.
    std::mt19937 random(20261219);
    const uint32_t specials[] = { 0, 1, 0xFFFFFFF4, 0xFFFFFFFF, 0x80000000, 364, 102400, 102401 };
    int refused = 0, accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = original;
        const int mutations = 1 + static_cast<int>(random() % 4);
        for (int m = 0; m < mutations; ++m) {
            const size_t at = random() % bytes.size();
            switch (random() % 5) {
            case 0:
                bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
                break;
            case 1:
                bytes[at] = static_cast<uint8_t>(random());
                break;
            case 2:
                if (at + 4 <= bytes.size()) {
                    const uint32_t value = specials[random() % 8];
                    for (int b = 0; b < 4; ++b)
                        bytes[at + b] = static_cast<uint8_t>(value >> (8 * b));
                }
                break;
            case 3:
                bytes.resize(at);
                break;
            default:
                bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<uint8_t>(random()));
                break;
            }
            // A cut at 0 empties the file, and the next mutation would then take a remainder by
            // zero.
            if (bytes.empty())
                break;
        }
        WadFile file;
        if (!file.load_bytes(bytes, "mutated.wad")) {
            ++refused;
            EXPECT_FALSE(file.error().empty());
            EXPECT_EQ(file.entry_count(), 0u);
            continue;
        }
        ++accepted;
        for (uint32_t i = 0; i < file.entry_count(); ++i) {
            ASSERT_NE(file.unpack_entry(i), nullptr) << "round " << round << " entry " << i;
            ASSERT_EQ(file.last_unpacked_size(), file.unpacked_size(i));
        }
    }
    testing::internal::GetCapturedStderr();
    // Without these two counts a loader that refused each file would pass.
    EXPECT_GT(refused, 1000);
    EXPECT_GT(accepted, 0);
}

}
