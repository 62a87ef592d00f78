/*
 * Opens the two built data files, qmd.wad and jad.wad, and checks what their entries hold. The
 * first test compares unpacked bytes with the sizes and checksums in the manifests; the later ones
 * look into the same bytes as font records, pixel sheets and run-length shapes. Entries pass from
 * WadFile through entry_bytes into a vector, and sheets go on through read_sheet into SheetPixels.
 * Both files are loaded once for the suite and shared by its tests, so a finished build must be
 * present in QM_BUILD_DIR.
 */
#include "render/assets/data_files.h"
#include "render/assets/wad_file.h"
#include "tests/tools/data_file_check.h"
#include "tools/wadbuild/wad_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Copies an entry into a vector of its own, so that a test can hold several entries while the same
// WadFile unpacks more. The size describes the latest unpack, so it is read right after it. An
// entry that fails to unpack comes back empty, which the size comparison of the manifest test then
// reports.
std::vector<uint8_t> entry_bytes(WadFile& file, uint32_t i)
{
    const uint8_t* out = file.unpack_entry(i);
    return out ? std::vector<uint8_t>(out, out + file.last_unpacked_size()) : std::vector<uint8_t>();
}

class BuiltFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(interface_file.load(std::string(QM_BUILD_DIR) + "/qmd.wad", "qmd.wad"));
        ASSERT_TRUE(world_file.load(std::string(QM_BUILD_DIR) + "/jad.wad", "jad.wad"));
    }
    static void TearDownTestSuite()
    {
        interface_file.close();
        world_file.close();
    }
    static WadFile interface_file;
    static WadFile world_file;
};
WadFile BuiltFiles::interface_file;
WadFile BuiltFiles::world_file;

TEST_F(BuiltFiles, EveryEntryUnpacksToWhatWasPacked)
{
    struct File {
        WadFile* file;
        const char* manifest;
        // The expected total is held against two counts, the wad's own and the manifest's lines,
        // so an entry missing from either one shows up.
        uint32_t entries;
    };
    for (const File f : { File { &interface_file, "qmd.manifest", interface_entry_total },
             File { &world_file, "jad.manifest", world_entry_total } }) {
        ASSERT_EQ(f.file->entry_count(), f.entries) << f.manifest;
        std::ifstream manifest(std::string(QM_BUILD_DIR) + "/" + f.manifest);
        std::string line;
        uint32_t lines = 0;
        // A manifest that cannot be opened yields no lines, so the loop is skipped and the line
        // count after it fails.
        while (std::getline(manifest, line)) {
            uint32_t number = 0;
            size_t size = 0;
            char checksum[17] = {};
            ASSERT_EQ(sscanf(line.c_str(), "%u %zu %16s", &number, &size, checksum), 3) << line;
            const std::vector<uint8_t> bytes = entry_bytes(*f.file, number);
            char actual[17];
            snprintf(actual, sizeof actual, "%016" PRIx64, fnv1a64(bytes.data(), bytes.size()));
            EXPECT_EQ(bytes.size(), size) << f.manifest << " entry " << number;
            EXPECT_STREQ(actual, checksum) << f.manifest << " entry " << number;
            ++lines;
        }
        EXPECT_EQ(lines, f.entries) << f.manifest;
    }
}

TEST_F(BuiltFiles, FontEntriesHoldEveryCharacter)
{
    EXPECT_EQ(entry_bytes(interface_file, 0).size(), 4096u);
    EXPECT_EQ(entry_bytes(interface_file, 1).size(), 8704u);
    for (const uint32_t entry : { 2u, 3u }) {
        // Two code bytes come before the glyph bytes: 34 leaves 32 for the glyph, 290 leaves 288.
        const size_t record = entry == 2 ? 34 : 290;
        const std::vector<uint8_t> table = entry_bytes(interface_file, entry);
        ASSERT_EQ(table.size(), 6879 * record) << entry;
        // Codes in text order, no duplicates, every glyph inked; "ア" and "ー" present.
        uint16_t previous = 0;
        bool katakana_a = false, long_vowel = false;
        for (size_t r = 0; r < 6879; ++r) {
            const uint8_t* p = &table[r * record];
            // The two bytes are read in both orders. A5 A2 gives 0xA2A5 as the little-endian code
            // and 0xA5A2 as the text order. Only the second sorts like the text: A1 FE comes
            // before A2 A1, yet its little-endian value, 0xFEA1, is larger than 0xA1A2.
            const uint16_t code = static_cast<uint16_t>(p[0] | p[1] << 8);
            const uint16_t text_order = static_cast<uint16_t>(p[0] << 8 | p[1]);
            EXPECT_GT(text_order, previous) << entry << " record " << r;
            previous = text_order;
            katakana_a |= code == 0xA2A5;
            long_vowel |= code == 0xBCA1;
            EXPECT_GE(p[0], 0xA1);
            EXPECT_GE(p[1], 0xA1);
            bool inked = false;
            for (size_t b = 2; b < record; ++b)
                inked |= p[b] != 0;
            // 0xA1A1, the full-width space, may be blank.
            EXPECT_TRUE(inked || code == 0xA1A1) << entry << " code " << std::hex << code;
        }
        EXPECT_TRUE(katakana_a && long_vowel) << entry;
    }
    // Proportional widths fit a 32-bit row; the space and letters have width.
    const std::vector<uint8_t> prop = entry_bytes(interface_file, 1);
    for (int c = 0; c < 128; ++c) {
        const uint32_t width = prop[68 * c] | prop[68 * c + 1] << 8;
        EXPECT_LE(width, 32u) << c;
        if (c >= 32 && c < 127) {
            EXPECT_GT(width, 0u) << c;
        }
    }
}

TEST_F(BuiltFiles, ProportionalLettersAreNarrowAndKeepTheirInkInsideTheirWidths)
{
    const std::vector<uint8_t> prop = entry_bytes(interface_file, 1);
    // Must hold before word is used, as the lambda checks no bounds: the last byte it reaches is
    // 68 * 127 + 4 * 16 + 3 = 8703.
    ASSERT_EQ(prop.size(), 8704u);
    // Word 0 of a character is its width, words 1 to 16 its rows (bit 31 leftmost).
    const auto word = [&prop](int c, int i) {
        const uint8_t* p = &prop[static_cast<size_t>(68 * c + 4 * i)];
        // The top byte is widened before its shift, because a value of 0x80 or more shifted by 24
        // would not fit a signed int.
        return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<uint32_t>(p[3]) << 24;
    };
    const auto width = [&word](int c) { return word(c, 0); };

    // Lower-case text takes 7 to 8 pixels a letter, spacing included; each letter is as
    // wide as its shape.
    uint32_t lower_case = 0;
    for (int c = 'a'; c <= 'z'; ++c)
        lower_case += width(c);
    // The limits are for the sum, 182 to 208 pixels, so single letters may be narrower than 7 or
    // wider than 8.
    EXPECT_GE(lower_case, 7u * 26);
    EXPECT_LE(lower_case, 8u * 26);
    for (const int narrow : { 'i', 'l', '.', ',' })
        EXPECT_LT(width(narrow), width('n')) << static_cast<char>(narrow);
    for (const int wide : { 'm', 'w', 'M', 'W' })
        EXPECT_GT(width(wide), width('n')) << static_cast<char>(wide);

    // -1 means not set yet. The loop meets the digits before the capitals, so '0' fixes the rows
    // that the others must match.
    int cap_top = -1, cap_bottom = -1;
    for (int c = 0; c < 128; ++c) {
        // Ink stays left of the last column, the one pixel that keeps letters apart.
        const uint32_t w = std::min(width(c), 32u);
        // A mask of the columns that may hold ink, counted from bit 31. Width 8 gives ~0u << 25,
        // which is the seven bits 31 to 25, and the eighth column stays clear. Capping w at 32 and
        // giving widths 0 and 1 an empty mask keeps the shift between 1 and 31.
        const uint32_t ink_columns = w >= 2 ? ~0u << (33 - w) : 0;
        int top = -1, bottom = -1;
        for (int r = 0; r < 16; ++r) {
            const uint32_t row = word(c, 1 + r);
            EXPECT_EQ(row & ~ink_columns, 0u) << "code " << c << " row " << r << " width " << w;
            if (row) {
                top = top < 0 ? r : top;
                bottom = r;
            }
        }
        // Rows 0 and 15 stay clear, so that lines 16 pixels apart never touch.
        EXPECT_TRUE(top != 0 && bottom != 15) << "code " << c;
        // Capitals and digits all stand in the same rows.
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            if (cap_top < 0) {
                cap_top = top;
                cap_bottom = bottom;
            }
            EXPECT_EQ(top, cap_top) << static_cast<char>(c);
            EXPECT_EQ(bottom, cap_bottom) << static_cast<char>(c);
        }
    }
    EXPECT_GE(cap_bottom - cap_top + 1, 10);
}

struct SheetRule {
    uint32_t first, last;
    uint32_t width, height; // 0: any
    uint32_t frames; // at least
};

// Every listed pixel rectangle of a sheet is opaque black (glyphs go there).
void expect_black(
    const SheetPixels& sheet, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t entry)
{
    // Wrong pixels are counted and reported once, not as one failure apiece. Both corners are
    // inside the rectangle: 8, 24 to 87, 71 covers 80 by 48 pixels. The indexing checks no bounds,
    // so the rectangle must lie within the sheet.
    uint32_t wrong = 0;
    for (uint32_t y = y0; y <= y1; ++y)
        for (uint32_t x = x0; x <= x1; ++x)
            wrong += sheet.pixels[y * sheet.width + x] != 0xFF000000;
    EXPECT_EQ(wrong, 0u) << "entry " << entry;
}

TEST_F(BuiltFiles, InterfaceSheetsHaveTheirSizesAndBlackTextAreas)
{
    const SheetRule rules[] = {
        { 4, 4, 0, 0, 1 },
        { 5, 5, 800, 600, 1 },
        { 6, 6, 0, 0, 1 },
        { 7, 9, 16, 16, 8 },
        { 10, 10, 96, 96, 1 },
        { 12, 12, 96, 96, 1 },
        { 31, 31, 96, 96, 1 },
        { 27, 27, 64, 64, 1 },
        { 33, 34, 64, 64, 1 },
        { 13, 13, 48, 72, 1 },
        { 20, 20, 48, 72, 1 },
        { 23, 23, 48, 72, 1 },
        { 25, 26, 48, 72, 1 },
        { 19, 19, 96, 96, 1 },
        { 21, 21, 96, 96, 1 },
        { 24, 24, 96, 96, 1 },
        { 28, 28, 72, 108, 1 },
        { 22, 22, 64, 128, 1 },
        { 32, 32, 64, 128, 1 },
        { 17, 17, 96, 96, 1 },
        { 30, 30, 80, 80, 1 },
        { 14, 14, 160, 100, 1 },
        { 11, 11, 0, 0, 1 },
        { 15, 16, 0, 0, 1 },
        { 18, 18, 0, 0, 1 },
        { 29, 29, 0, 0, 1 },
    };
    // Indexed by entry number. The rules cover 4 to 34; slots 0 to 3, whose entries are the fonts,
    // stay unfilled.
    std::vector<SheetPixels> sheets(35);
    for (const SheetRule& rule : rules)
        for (uint32_t e = rule.first; e <= rule.last; ++e) {
            std::string why;
            ASSERT_TRUE(read_sheet(entry_bytes(interface_file, e), sheets[e], why)) << e << ": " << why;
            if (rule.width) {
                EXPECT_EQ(sheets[e].width, rule.width) << e;
            }
            if (rule.height) {
                EXPECT_EQ(sheets[e].height, rule.height) << e;
            }
            EXPECT_GE(sheets[e].frames, rule.frames) << e;
        }
    EXPECT_GE(sheets[6].width, 864u);
    for (const uint32_t pixel : sheets[5].pixels)
        ASSERT_EQ(pixel >> 24, 0xFFu);
    // Banner rows 24-71; balloon and strip glyph columns; panel glyph windows.
    for (const uint32_t e : { 10u, 12u, 31u })
        expect_black(sheets[e], 8, 24, 87, 71, e);
    for (const uint32_t e : { 27u, 33u, 34u })
        expect_black(sheets[e], 20, 8, 43, 55, e);
    for (const uint32_t e : { 13u, 20u, 23u, 25u, 26u })
        expect_black(sheets[e], 12, 12, 35, 59, e);
    for (const uint32_t e : { 19u, 21u, 24u })
        expect_black(sheets[e], 30, 12, 65, 83, e);
    expect_black(sheets[28], 18, 12, 53, 95, 28);
    for (const uint32_t e : { 22u, 32u })
        expect_black(sheets[e], 20, 8, 43, 119, e);
    expect_black(sheets[17], 24, 24, 71, 71, 17);
    expect_black(sheets[14], 56, 16, 103, 63, 14);
    // The frame style's edge tiles meet the black text cells on their inner side.
    const SheetPixels& style = sheets[7];
    // Frames of 16 by 16 follow one another in the pixel array, 256 pixels apiece: this is frame
    // 1, row 15, column 8, at index 504.
    EXPECT_EQ(style.pixels[1 * 256 + 15 * 16 + 8], 0xFF000000u); // top edge, bottom row
    EXPECT_EQ(style.pixels[0 * 256 + 15 * 16 + 15], 0xFF000000u); // top-left corner, inner corner
}

TEST_F(BuiltFiles, WorldEntriesHaveTheirKindsSizesAndFrames)
{
    // Entries 19 to 24 are left out because they are shape streams, not sheets; the loop at the
    // end reads them.
    const SheetRule rules[] = {
        { 0, 8, 200, 150, 1 },
        { 9, 12, 0, 0, 1 },
        { 13, 18, 128, 128, 1 },
        { 25, 142, 0, 0, 1 },
        { 143, 207, 0, 0, 1 },
        { 208, 307, 40, 40, 1 },
        { 308, 376, 40, 40, 8 },
        { 377, 389, 40, 40, 2 },
        { 390, 392, 40, 40, 4 },
    };
    for (const SheetRule& rule : rules)
        for (uint32_t e = rule.first; e <= rule.last; ++e) {
            SheetPixels sheet;
            std::string why;
            ASSERT_TRUE(read_sheet(entry_bytes(world_file, e), sheet, why)) << e << ": " << why;
            if (rule.width) {
                EXPECT_EQ(sheet.width, rule.width) << e;
            }
            if (rule.height) {
                EXPECT_EQ(sheet.height, rule.height) << e;
            }
            EXPECT_GE(sheet.frames, rule.frames) << e;
            if (e >= 208 && e <= 307) {
                for (const uint32_t pixel : sheet.pixels)
                    ASSERT_EQ(pixel >> 24, 0xFFu) << "tile entry " << e;
            }
        }
    // Shape streams: runs cover at most 512 x 512 samples, two filler bytes close them.
    for (uint32_t e = 19; e <= 24; ++e) {
        const std::vector<uint8_t> shape = entry_bytes(world_file, e);
        // Four count bytes and two closing bytes make 6; what lies between must be whole two-byte
        // runs.
        ASSERT_GE(shape.size(), 6u) << e;
        ASSERT_EQ(shape.size() % 2, 0u) << e;
        // The stream opens with a little-endian count of samples, which adds to the area covered
        // but not to the ink.
        uint64_t samples = shape[0] | shape[1] << 8 | shape[2] << 16 | static_cast<uint32_t>(shape[3]) << 24;
        uint64_t inked = 0;
        for (size_t r = 0; r < (shape.size() - 6) / 2; ++r) {
            // A run is a big-endian pair: the upper 14 bits are its length, the lower two its
            // value, with 0 for no ink. Bytes 01 93 make 0x193, or 403: 100 samples of value 3.
            // Bytes 01 90 make 100 samples without ink.
            const uint32_t run = static_cast<uint32_t>(shape[4 + 2 * r] << 8 | shape[5 + 2 * r]);
            samples += run >> 2;
            inked += (run & 3) ? run >> 2 : 0;
        }
        EXPECT_LE(samples, 512u * 512u) << e;
        EXPECT_GT(inked, 10000u) << e;
        EXPECT_EQ(shape[shape.size() - 2] | shape[shape.size() - 1], 0) << e;
    }
}

}
