/*
 * Checks the text art sources, the painter and the pictures packed from them. The first tests load
 * small scratch folders or the real art folder with load_art, which fills the shared palette and
 * pictures that art_picture, pal and the picture builders then read, so loading comes first. The
 * later tests open qmd.wad and jad.wad in the build folder, unpack entries through entry_bytes and
 * judge their pixels, so both files must be built before they run.
 */
#include "render/assets/data_files.h"
#include "render/assets/wad_file.h"
#include "tests/tools/data_file_check.h"
#include "tools/wadbuild/art_source.h"
#include "tools/wadbuild/font_entries.h"
#include "tools/wadbuild/interface_art.h"
#include "tools/wadbuild/world_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string art_folder = std::string(QM_SOURCE_DIR) + "/tools/wadbuild/art";

// A scratch art folder: the palette and the font files, each replaceable.
struct ScratchArt {
    std::string folder;
    ScratchArt()
    {
        // mkdtemp overwrites the six X's in place, so the name has to be a writable array and not
        // a string literal.
        char name[] = "/tmp/qm_art_XXXXXX";
        folder = mkdtemp(name);
        // The two colour forms are both here: six digits for an opaque colour, eight for one with
        // its own alpha in the last two.
        write("palette.txt", "# colours\n. clear 00000000\nK outline 1a1424\nr red e83c3c80\n");
        write("font.txt", "");
        write("prop_font.txt", "");
    }
    ~ScratchArt()
    {
        // rmdir removes only an empty folder, so a test that writes a file of another name must
        // add it to this list.
        for (const char* file : { "palette.txt", "font.txt", "prop_font.txt" })
            remove((folder + "/" + file).c_str());
        rmdir(folder.c_str());
    }
    void write(const char* file, const std::string& text) const
    {
        // Opening truncates, so a later write replaces the default text. The temporary stream
        // closes at the end of the statement, which puts the text on disk before load_art reads
        // it.
        std::ofstream(folder + "/" + file) << text;
    }
};

TEST(ArtSource, ReadsPaletteAndPicturesAndNamesTheFaultyLine)
{
    // Each case replaces one file and leaves the other two at their defaults. The number in the
    // error is the line within that file, counted from 1.
    struct Case {
        const char* file;
        const char* text;
        const char* error; // empty: loads
    } cases[] = {
        { "font.txt", "= A\n.K.\nKrK\n\n= B\nK\n", "" },
        { "font.txt", "= A\n.K.\nKK\n", "font.txt:3: row width differs in A" },
        { "font.txt", "= A\n.x.\n", "font.txt:2: character 'x' is not in the palette" },
        { "font.txt", ".K.\n", "font.txt:1: rows outside a picture" },
        { "palette.txt", ". clear 00000000\nK outline 1a14\n", "palette.txt:2: bad or repeated colour" },
        { "palette.txt", ". clear 00000000\n. again 101010\n", "palette.txt:2: bad or repeated colour" },
        { "palette.txt", "K\n", "palette.txt:1: expected CHARACTER NAME RRGGBB" },
    };
    for (const Case& c : cases) {
        ScratchArt art;
        art.write(c.file, c.text);
        std::string error;
        const bool loaded = load_art(art.folder, error);
        if (!*c.error) {
            EXPECT_TRUE(loaded) << error;
            continue;
        }
        EXPECT_FALSE(loaded) << c.text;
        // The expected text need only occur within the message, so the loader may put more around
        // it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(ArtSource, PaintsThroughThePaletteWithSwaps)
{
    ScratchArt art;
    art.write("font.txt", "= one\n.K\nrK\n");
    std::string error;
    ASSERT_TRUE(load_art(art.folder, error)) << error;
    const TextPicture* picture = art_picture("font.txt", "one");
    ASSERT_NE(picture, nullptr);
    const Canvas plain = paint(*picture);
    EXPECT_EQ(plain.at(0, 0), 0u);
    // Pixels hold alpha in the top byte: 1a1424 has no alpha and gets FF, while e83c3c80 has its
    // final 80 moved to the front.
    EXPECT_EQ(plain.at(1, 0), 0xFF1A1424u);
    EXPECT_EQ(plain.at(0, 1), 0x80E83C3Cu); // RRGGBBAA keeps its alpha
    // The swap gives K another colour for this one painting; the pixel at (1, 1) is the K of the
    // second row.
    EXPECT_EQ(paint(*picture, { { 'K', 0xFF00FF00u } }).at(1, 1), 0xFF00FF00u);
    EXPECT_EQ(pal("outline"), 0xFF1A1424u);
    // This check has to precede the lookup below, which records a fault on purpose.
    EXPECT_TRUE(art_faults().empty());
    (void)pal("no such colour");
    EXPECT_NE(art_faults().find("no such colour"), std::string::npos);
}

TEST(LatinFont, LettersFillTheirCells)
{
    std::string error;
    ASSERT_TRUE(load_art(art_folder, error)) << error;
    const std::vector<std::vector<uint8_t>> glyphs = latin_glyphs16();
    for (int c = 33; c < 127; ++c) {
        // The bounds start inverted, so a glyph without ink keeps right at -1 and left at 16 and
        // fails the check after the loops.
        int left = 16, right = -1, top = 16, bottom = -1;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (glyphs[c][y * 16 + x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left) << "no ink for " << static_cast<char>(c);
        // Capitals and digits stand 14 pixels tall; the wide ones span most of the cell.
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            EXPECT_EQ(bottom - top + 1, 14) << static_cast<char>(c);
        }
        if (c == 'M' || c == 'W' || c == 'O' || c == 'm' || c == 'w') {
            EXPECT_GE(right - left + 1, 14) << static_cast<char>(c);
        }
        // Strokes are at least two pixels: every ink pixel has an inked neighbour
        // to its left or right.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (glyphs[c][y * 16 + x]) {
                    // A neighbour outside the cell counts as no ink, so a pixel in column 0 needs
                    // ink in column 1.
                    const bool left_ink = x > 0 && glyphs[c][y * 16 + x - 1];
                    const bool right_ink = x < 15 && glyphs[c][y * 16 + x + 1];
                    ASSERT_TRUE(left_ink || right_ink) << static_cast<char>(c) << " at " << x << "," << y;
                }
    }
    // The last column stays clear, so letters never touch.
    for (int c = 32; c < 127; ++c)
        for (int y = 0; y < 16; ++y)
            EXPECT_FALSE(glyphs[c][y * 16 + 15] && c != '_' && c != '#' && c != '/') << static_cast<char>(c);
}

TEST(Pictures, TheSameSourcesGiveTheSameBytes)
{
    std::string error;
    ASSERT_TRUE(load_art(art_folder, error)) << error;
    // Building twice in one process exposes output that depends on leftover state or on
    // uninitialised memory.
    EXPECT_EQ(interface_pictures(), interface_pictures());
    EXPECT_EQ(world_entries(), world_entries());
    EXPECT_TRUE(art_faults().empty()) << art_faults();
}

// Copies the entry out at once, because last_unpacked_size describes only the latest unpack. A
// failed unpack gives an empty vector.
std::vector<uint8_t> entry_bytes(WadFile& file, uint32_t i)
{
    const uint8_t* out = file.unpack_entry(i);
    return out ? std::vector<uint8_t>(out, out + file.last_unpacked_size()) : std::vector<uint8_t>();
}

// Every colour of every picture (alpha aside) is one of the palette's.
TEST(Pictures, EveryPictureUsesTheSharedPalette)
{
    std::string error;
    ASSERT_TRUE(load_art(art_folder, error)) << error;
    std::set<uint32_t> palette;
    // Alpha is masked off on both sides of the comparison, so a palette colour painted half
    // transparent still counts as the palette's.
    for (const auto& named : art_palette().by_name)
        palette.insert(named.second & 0x00FFFFFF);
    palette.insert(0x000000); // the black of text areas
    struct File {
        const char* name;
        uint32_t first, last;
    };
    // Both ends of each range are included, hence the - 1 on the total.
    for (const File f : { File { "qmd.wad", 4, 34 }, File { "jad.wad", 0, world_entry_total - 1 } }) {
        WadFile file;
        ASSERT_TRUE(file.load(std::string(QM_BUILD_DIR) + "/" + f.name, f.name));
        for (uint32_t e = f.first; e <= f.last; ++e) {
            if (std::string(f.name) == "jad.wad" && e >= 19 && e <= 24)
                continue; // shape streams
            SheetPixels sheet;
            std::string why;
            ASSERT_TRUE(read_sheet(entry_bytes(file, e), sheet, why)) << f.name << " " << e << ": " << why;
            uint32_t strays = 0, first_stray = 0;
            // The order of the tests matters: strays++ is reached only for a visible pixel outside
            // the palette, and its old value 0 picks out the first one for the message. Fully
            // transparent pixels are passed over, as their colour is never seen.
            for (const uint32_t p : sheet.pixels)
                if ((p >> 24) && !palette.count(p & 0x00FFFFFF) && strays++ == 0)
                    first_stray = p;
            EXPECT_EQ(strays, 0u) << f.name << " entry " << e << std::hex << " first " << first_stray;
        }
    }
}

// The sweep hides the seam between the old and the new screen at its row 400
// and has left the screen when the transition ends (its rows from 700 on).
TEST(Pictures, SweepCoversItsSeamAndEndsClear)
{
    WadFile interface_file;
    ASSERT_TRUE(interface_file.load(std::string(QM_BUILD_DIR) + "/qmd.wad", "qmd.wad"));
    SheetPixels sweep;
    std::string why;
    ASSERT_TRUE(read_sheet(entry_bytes(interface_file, 6), sweep, why)) << why;
    // The loop below reads 864 columns of each row; in a narrower sheet it would run on into the
    // next row.
    ASSERT_GE(sweep.width, 864u);
    // The opaque band reaches 20 rows to either side of the seam.
    for (uint32_t y = 380; y <= 420; ++y)
        for (uint32_t x = 0; x < 864; ++x)
            ASSERT_EQ(sweep.pixels[y * sweep.width + x] >> 24, 255u) << x << "," << y;
    for (uint32_t y = 700; y < sweep.height; ++y)
        for (uint32_t x = 0; x < sweep.width; ++x)
            ASSERT_EQ(sweep.pixels[y * sweep.width + x] >> 24, 0u) << x << "," << y;
}

// Every walking set (the Archbaron, the person looks, the hero's and the boats)
// looks different from every other: facing down they differ in many pixels.
TEST(Pictures, WalkingSetsAreDistinct)
{
    WadFile world;
    ASSERT_TRUE(world.load(std::string(QM_BUILD_DIR) + "/jad.wad", "jad.wad"));
    std::vector<std::vector<uint32_t>> facing_down;
    // Both ends count, so 68 sets are compared, each with every later one.
    for (uint32_t e = 309; e <= 376; ++e) {
        SheetPixels sheet;
        std::string why;
        ASSERT_TRUE(read_sheet(entry_bytes(world, e), sheet, why)) << e;
        const size_t frame = static_cast<size_t>(sheet.width) * sheet.height;
        // Frames lie one after another and height is that of a single frame. The frame facing down
        // is the third: in a sheet of 32 by 32 it would be pixels 2048 to 3071.
        facing_down.emplace_back(sheet.pixels.begin() + 2 * frame, sheet.pixels.begin() + 3 * frame);
    }
    for (size_t a = 0; a < facing_down.size(); ++a)
        for (size_t b = a + 1; b < facing_down.size(); ++b) {
            size_t differing = 0;
            // Each comparison adds 0 or 1. The length comes from the first set alone, so all sets
            // must have frames of the same size.
            for (size_t i = 0; i < facing_down[a].size(); ++i)
                differing += facing_down[a][i] != facing_down[b][i];
            EXPECT_GE(differing, 40u) << "entries " << 309 + a << " and " << 309 + b;
        }
}

TEST(Pictures, HeroLayersShareOneFrameAndSpriteSourcesShowTheirColours)
{
    WadFile world;
    ASSERT_TRUE(world.load(std::string(QM_BUILD_DIR) + "/jad.wad", "jad.wad"));
    // Entries that are not hero layers and may have another size. Of these, 179 is the one within
    // the range of the loop.
    const std::set<uint32_t> effects = { 143, 144, 145, 146, 147, 148, 179 };
    for (uint32_t e = 149; e <= 191; ++e) {
        if (effects.count(e))
            continue;
        SheetPixels sheet;
        std::string why;
        ASSERT_TRUE(read_sheet(entry_bytes(world, e), sheet, why)) << e;
        EXPECT_EQ(sheet.width, 400u) << e;
        EXPECT_EQ(sheet.height, 400u) << e;
    }
    // Where a sprite set's shape lies, its source must mostly let the colour through.
    for (uint32_t set = 0; set < 6; ++set) {
        SheetPixels source;
        std::string why;
        // Set n pairs the colour source in entry 13 + n with the shape stream in entry 19 + n.
        ASSERT_TRUE(read_sheet(entry_bytes(world, 13 + set), source, why));
        const std::vector<uint8_t> shape = entry_bytes(world, 19 + set);
        std::vector<uint8_t> tones(512 * 512, 0);
        // A shape stream opens with the position of its first pixel in the 512 by 512 picture, as
        // four bytes with the lowest first.
        size_t at = shape[0] | shape[1] << 8 | shape[2] << 16 | static_cast<size_t>(shape[3]) << 24;
        // The 6 leaves out the four bytes of the position and the last two bytes of the stream.
        for (size_t r = 0; r < (shape.size() - 6) / 2; ++r) {
            // Runs are stored high byte first, unlike the position: the upper 14 bits are the
            // length and the lower 2 the tone. Bytes 00 2B make 43, a run of 10 pixels of tone 3.
            const uint16_t word = static_cast<uint16_t>(shape[4 + 2 * r] << 8 | shape[5 + 2 * r]);
            // The bound on at keeps a long run from writing past the end of tones.
            for (uint32_t k = 0; k < (word >> 2u) && at < tones.size(); ++k)
                tones[at++] = static_cast<uint8_t>(word & 3);
        }
        uint32_t covered = 0, showing = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                if (tones[static_cast<size_t>(4 * y + 2) * 512 + 4 * x + 2]) {
                    ++covered;
                    showing += (source.pixels[static_cast<size_t>(y) * 128 + x] >> 24) < 255;
                }
        // Without a floor on the covered samples, out of 16384, a nearly empty shape could pass
        // the ratio check.
        EXPECT_GT(covered, 2000u) << set;
        // This is showing / covered > 0.7 in whole numbers: 3000 covered samples need more than
        // 2100 showing.
        EXPECT_GT(showing * 10, covered * 7) << set;
    }
}

}
