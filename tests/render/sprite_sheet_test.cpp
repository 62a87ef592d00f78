/*
 * Checks how run-length packed sprite sheets become pictures, by building sheets byte by byte and
 * comparing the decoded pixels, the success flag and the read position. Most tests go through
 * `decode`, which unpacks a range of frames into raw pictures and copies their pixels into plain
 * vectors. The last two tests call `decode_first_frame` directly, because they are about the size
 * limits of the picture kinds rather than about pixel values. Those two set a draw target first
 * and clear it at the end, as the target is shared by the whole process.
 */
#include "render/sprite_sheet.h"

#include "render/assets/wad_entry_stream.h"
#include "render/assets/wad_file.h"
#include "render/draw_target.h"
#include "render/picture.h"
#include "tests/render/assets/wad_fixture.h"
#include "tests/render/surface_helpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

// Values as they read back from a 32-bit surface, alpha in the top byte. The blue keeps its colour
// bits at alpha 0, so a decoded transparent pixel still differs from the plain 0 of an index past
// the palette.
constexpr uint32_t red = 0xFFFF0000;
constexpr uint32_t clear_blue = 0x000000FF;

// Sixteen bytes, four little-endian words. A palette size of 0 means the packets carry four-byte
// colours instead of one-byte indices.
Bytes sheet_header(uint32_t width, uint32_t height, uint32_t frames, uint32_t palette_size)
{
    Bytes bytes;
    bytes.u32(width).u32(height).u32(frames).u32(palette_size);
    return bytes;
}

// Red opaque and blue transparent.
Bytes two_colour_sheet(uint32_t width, uint32_t height, uint32_t frames)
{
    Bytes bytes = sheet_header(width, height, frames, 2);
    // Colours are stored as red, green, blue, alpha bytes, so FF 00 00 FF reads back as
    // 0xFFFF0000.
    bytes.raw({ 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0 });
    return bytes;
}

struct Decoded {
    bool ok;
    std::vector<std::vector<uint32_t>> frames;
    bool stayed_inside; // no read went past the sheet's end
};

// Decodes into raw pictures, which keep the decoded pixels.
Decoded decode(const Bytes& bytes, uint32_t first, uint32_t count)
{
    ByteStream stream(bytes.data.data(), static_cast<uint32_t>(bytes.data.size()));
    // Sized once and not grown afterwards, so the addresses collected below stay valid during the
    // decode.
    std::vector<RawPicture> pictures(count);
    std::vector<Picture*> pointers;
    for (RawPicture& picture : pictures)
        pointers.push_back(&picture);
    Decoded result { decode_sprite_sheet(pointers.data(), stream, first, count), {}, false };
    // The stream keeps counting when it is read past its end, so a position above the size reveals
    // an overrun even though such reads only return 0.
    result.stayed_inside = stream.position() <= bytes.data.size();
    for (RawPicture& picture : pictures) {
        std::vector<uint32_t> pixels;
        // A picture that was not created has width and height 0, so its list stays empty and its
        // null surface is not touched.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                pixels.push_back(pixel_at(picture.surface(), x, y));
        result.frames.push_back(pixels);
    }
    return result;
}

TEST(SpriteSheetTest, PaletteAndDirectColoursDecodeAlike)
{
    Bytes paletted = two_colour_sheet(2, 1, 1);
    // The top bit of a packet byte marks a run and the low seven bits are the count: 0x82 0x01 is
    // two pixels of palette entry 1.
    paletted.raw({ 0x82, 0x01 });
    Decoded from_palette = decode(paletted, 0, 1);
    ASSERT_TRUE(from_palette.ok);
    EXPECT_EQ(from_palette.frames[0], (std::vector<uint32_t> { clear_blue, clear_blue }));

    Bytes direct = sheet_header(2, 1, 1, 0);
    // With the top bit clear the packet is a literal: 0x02 is followed by two separate colours,
    // eight bytes here.
    direct.raw({ 0x02, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0 });
    Decoded from_direct = decode(direct, 0, 1);
    ASSERT_TRUE(from_direct.ok);
    EXPECT_EQ(from_direct.frames[0], (std::vector<uint32_t> { red, clear_blue }));
}

TEST(SpriteSheetTest, PacketsRunAcrossFramesAndZeroCountsAreSkipped)
{
    // 2x1 frames: a run of 3 red fills frame 0 and half of frame 1. A literal of count 0
    // is one byte, a run of count 0 two bytes (palette) and five bytes (no palette).
    Bytes bytes = two_colour_sheet(2, 1, 3);
    // In order: three red, an empty literal, an empty run with its index byte, then a literal of
    // blue, blue, red. If the empty run left its 0x01 unread, that byte would be taken for a
    // literal packet and shift everything after it.
    bytes.raw({ 0x83, 0x00, 0x00, 0x80, 0x01, 0x03, 0x01, 0x01, 0x00 });
    Decoded all = decode(bytes, 0, 3);
    ASSERT_TRUE(all.ok);
    EXPECT_EQ(all.frames[0], (std::vector<uint32_t> { red, red }));
    EXPECT_EQ(all.frames[1], (std::vector<uint32_t> { red, clear_blue }));
    EXPECT_EQ(all.frames[2], (std::vector<uint32_t> { clear_blue, red }));

    // Frame 2 starts at pixel 4, one pixel into the final literal, so the skipping must stop in
    // the middle of a packet.
    Decoded last = decode(bytes, 2, 1);
    ASSERT_TRUE(last.ok);
    EXPECT_EQ(last.frames[0], all.frames[2]);

    Bytes direct = sheet_header(1, 1, 1, 0);
    direct.raw({ 0x80, 1, 2, 3, 4, 0x81, 0xFF, 0, 0, 0xFF });
    Decoded skipped = decode(direct, 0, 1);
    ASSERT_TRUE(skipped.ok);
    EXPECT_EQ(skipped.frames[0], (std::vector<uint32_t> { red }));
}

TEST(SpriteSheetTest, RunsCrossRowsAndFramesFromAnyFirstFrame)
{
    // 3x2 frames, three of them: runs of 4, 7, 5 and 2 pixels, red and blue by turns.
    Bytes bytes = two_colour_sheet(3, 2, 3);
    // The 18 pixels fill the three frames exactly. Frame 1 starts at pixel 6, inside the blue run
    // of pixels 4 to 10, and frame 2 at pixel 12, inside the red run of 11 to 15.
    bytes.raw({ 0x84, 0x00, 0x87, 0x01, 0x85, 0x00, 0x82, 0x01 });
    std::vector<uint32_t> stream;
    const int runs[] = { 4, 7, 5, 2 };
    for (int k = 0; k < 4; ++k)
        stream.insert(stream.end(), runs[k], k % 2 ? clear_blue : red);
    for (uint32_t first = 0; first < 3; ++first) {
        Decoded decoded = decode(bytes, first, 3 - first);
        ASSERT_TRUE(decoded.ok) << first;
        for (uint32_t f = first; f < 3; ++f)
            EXPECT_EQ(decoded.frames[f - first],
                std::vector<uint32_t>(stream.begin() + 6 * f, stream.begin() + 6 * f + 6))
                << first << " " << f;
    }
}

TEST(SpriteSheetTest, TooFewFramesIsReportedAndDecodesNothing)
{
    // Frames 3 and 4 are asked for, but the last index is 3; the request fails as a whole, so the
    // frame that does exist is not decoded either.
    Bytes bytes = two_colour_sheet(1, 1, 4);
    bytes.raw({ 0x84, 0x00 });
    testing::internal::CaptureStderr();
    Decoded result = decode(bytes, 3, 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "Not enough frames.  first:3 requested count:2 actual count:4\n");
    EXPECT_FALSE(result.ok);
    for (const auto& frame : result.frames)
        EXPECT_TRUE(frame.empty());
}

TEST(SpriteSheetTest, DamagedSheetsLeaveThePicturesEmpty)
{
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes truncated = two_colour_sheet(4, 4, 1);
    // Five of the 16 pixels come from the run, then a literal of three has a single index byte
    // left.
    truncated.raw({ 0x85, 0x00, 0x03, 0x01 });
    Bytes short_literal = sheet_header(2, 1, 1, 0);
    short_literal.raw({ 0x02, 1, 2, 3, 4, 5 });
    Bytes big_palette = sheet_header(1, 1, 1, 257);
    Bytes short_palette = sheet_header(1, 1, 1, 2);
    short_palette.raw({ 1, 2, 3 });
    Bytes zero_width = sheet_header(0, 5, 1, 0);
    // The product of these sides wraps to 1 in 32 bits, so a size check done in that width would
    // see a one-pixel frame.
    Bytes huge = sheet_header(0xFFFFFFFF, 0xFFFFFFFF, 1, 0);
    Bytes header_only;
    header_only.u32(1).u32(1);
    const Case cases[] = {
        { "stream ends early", truncated },
        { "literal cut short", short_literal },
        { "palette over 256", big_palette },
        { "palette cut short", short_palette },
        { "zero width", zero_width },
        { "huge frame", huge },
        { "header cut short", header_only },
    };
    for (const Case& c : cases) {
        Decoded result = decode(c.bytes, 0, 1);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_TRUE(result.frames[0].empty()) << c.what;
        EXPECT_TRUE(result.stayed_inside) << c.what;
    }
}

TEST(SpriteSheetTest, PaletteIndexPastThePaletteIsTransparent)
{
    Bytes bytes = two_colour_sheet(2, 1, 1);
    // Index 7 is beyond the two palette entries, yet the sheet still decodes and only that pixel
    // becomes 0.
    bytes.raw({ 0x02, 0x00, 0x07 });
    Decoded result = decode(bytes, 0, 1);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.frames[0], (std::vector<uint32_t> { red, 0u }));
}

// A whole one-colour sheet of one width x height frame: palette runs of 127 pixels.
Bytes filled_sheet(uint32_t width, uint32_t height)
{
    Bytes bytes = two_colour_sheet(width, height, 1);
    uint64_t left = uint64_t(width) * height;
    // 127 is the largest count seven bits hold. A 200x150 frame has 30,000 pixels: 236 full runs
    // cover 29,972 and the last packet is 0x80 | 28.
    for (; left >= 127; left -= 127)
        bytes.raw({ 0xFF, 0x00 });
    if (left > 0)
        bytes.raw({ static_cast<uint8_t>(0x80 | left), 0x00 });
    return bytes;
}

TEST(SpriteSheetTest, EachPictureKindTakesFramesUpToItsLimit)
{
    const SurfaceHandle target = make_target(64, 64, 0);
    set_draw_target(target.get());
    struct Case {
        const char* kind;
        // A factory rather than a picture, so each case starts with an empty one.
        std::function<std::unique_ptr<Picture>()> make;
        uint32_t width;
        uint32_t height;
        bool taken;
    };
    const auto scaled = [] { return std::make_unique<ScaledPicture>(); };
    const auto alpha = [] { return std::make_unique<AlphaPicture>(); };
    const auto mirrored = [] { return std::make_unique<MirroredPicture>(); };
    const auto raw = [] { return std::make_unique<RawPicture>(); };
    // The pairs sit around each limit and vary one side at a time, such as 256 against 257 for
    // scaled pictures, to show that width and height are both checked.
    const Case cases[] = {
        { "scaled", scaled, 200, 150, true },
        { "scaled", scaled, 256, 256, true },
        { "scaled", scaled, 257, 150, false },
        { "scaled", scaled, 200, 257, false },
        // Its 4x copy would be 16,380 pixels a side: seconds and gigabytes.
        { "scaled", scaled, 4095, 4095, false },
        { "alpha", alpha, 864, 1000, true },
        { "alpha", alpha, 1025, 8, false },
        { "alpha", alpha, 8, 1025, false },
        { "mirrored", mirrored, 1024, 1024, true },
        { "mirrored", mirrored, 2048, 16, false },
        { "raw", raw, 16384, 1, false },
    };
    for (const Case& c : cases) {
        const Bytes bytes = filled_sheet(c.width, c.height);
        ByteStream stream(bytes.data.data(), static_cast<uint32_t>(bytes.data.size()));
        const std::unique_ptr<Picture> picture = c.make();
        EXPECT_EQ(decode_first_frame(*picture, stream), c.taken)
            << c.kind << " " << c.width << "x" << c.height;
        // A refused picture must still report width 0, not the size from the header.
        EXPECT_EQ(picture->width(), c.taken ? static_cast<int>(c.width) : 0) << c.kind << " " << c.width;
    }
    set_draw_target(nullptr);
}

TEST(SpriteSheetTest, AHugeScaledPictureInADataFileIsRefusedBeforeItIsMade)
{
    const SurfaceHandle target = make_target(64, 64, 0);
    set_draw_target(target.get());
    // The sheet as a data-file entry, as the world data file would hold it.
    const Bytes sheet = filled_sheet(4095, 4095);
    std::vector<std::vector<uint8_t>> blocks;
    // The sheet packs to 264,104 bytes, so it is cut into two blocks of 102,400 and a last one of
    // 59,304; the `min` keeps that last range inside the data.
    for (size_t start = 0; start < sheet.data.size(); start += 102400)
        blocks.push_back(literal_block(std::vector<uint8_t>(sheet.data.begin() + start,
            sheet.data.begin() + std::min<size_t>(sheet.data.size(), start + 102400))));
    WadFile file;
    ASSERT_TRUE(file.load_bytes(make_entry(blocks, static_cast<uint32_t>(sheet.data.size())), "jad.wad"));
    WadEntryStream stream;
    ASSERT_TRUE(stream.open_entry(file, 0));

    ScaledPicture picture;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(decode_first_frame(picture, stream));
    const double ms
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Refused on the sheet's header, before any surface; the bound only guards against
    // decoding and enlarging it first (timed in the unpack benchmark).
    EXPECT_LT(ms, 1000.0);
    // The enlarged copies are checked as well as the base surface, since they would take far more
    // memory.
    EXPECT_EQ(picture.surface(), nullptr);
    EXPECT_EQ(picture.twice().surface(), nullptr);
    EXPECT_EQ(picture.four_times().surface(), nullptr);
    set_draw_target(nullptr);
}

} // namespace
