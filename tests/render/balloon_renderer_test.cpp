#include "render/balloon_renderer.h"

#include "render/caption_banner.h"
#include "render/draw_target.h"
#include "render/glyph_font.h"
#include "render/picture_refs.h"
#include "tests/render/glyph_builders.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t background = 0x123456;
constexpr uint32_t white = 0xFFFFFF;

// Sheet pixels name their sheet row (balloons) or column (banners): green is the index + 1
// and blue 0x40, so a drawn pixel tells where it was cut from.
uint32_t sheet_code(int index) { return 0xFF000040 | uint32_t(index + 1) << 8; }

int sheet_index_at(SDL_Surface* target, int x, int y)
{
    const uint32_t pixel = rgb_at(target, x, y);
    return (pixel & 0xFF) == 0x40 && (pixel >> 16) == 0 ? int(pixel >> 8 & 0xFF) - 1 : -1;
}

void fill_sheet(Picture& sheet, int width, int height, bool by_column)
{
    std::vector<std::vector<uint32_t>> rows(height, std::vector<uint32_t>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[y][x] = sheet_code(by_column ? x : y);
    fill_picture(sheet, rows);
}

class BalloonTest : public testing::Test {
protected:
    void SetUp() override
    {
        target = make_target(800, 600, background);
        set_draw_target(target.get());
        // Kanji and kana are inked in their top-left 4x4 block, so at 48, 24 and 12 pixels
        // their top-left pixel is white and the rest black; "ー" is a bar over its top rows.
        Bytes glyphs;
        for (const char* character : { "一", "二", "三", "あ", "い", "う" })
            add_glyph48(
                glyphs, glyph_code(euc(character).c_str()), [](int x, int y) { return x < 4 && y < 4; });
        add_glyph48(glyphs, glyph_code(euc("ー").c_str()), [](int, int y) { return y < 4; });
        ByteStream stream = stream_over(glyphs);
        glyph_font.load_glyph48_table(stream);
    }
    void TearDown() override { set_draw_target(nullptr); }

    bool white_at(int x, int y) { return rgb_at(target.get(), x, y) == white; }

    // The sheet rows the strip shows down column x from y0 to y1 - 1, one entry per pixel row
    // (-1 where no piece was drawn).
    std::vector<int> rows_down(int x, int y0, int y1)
    {
        std::vector<int> rows;
        for (int y = y0; y < y1; ++y)
            rows.push_back(sheet_index_at(target.get(), x, y));
        return rows;
    }

    SurfaceHandle target;
};

// The sheet rows down a balloon frame of n middle pieces (t + m x n + b rows), the pieces laid
// as they are drawn: top, middles, then the bottom over whatever it covers.
std::vector<int> frame_rows(int t, int b, int m, int sheet_height, int n)
{
    std::vector<int> rows(t + m * n + b, -1);
    for (int r = 0; r < t; ++r)
        rows[r] = r;
    for (int i = 0; i < n; ++i)
        for (int r = 0; r < m; ++r)
            rows[t + m * i + r] = t + r;
    for (int r = 0; r < b; ++r)
        rows[rows.size() - b + r] = sheet_height - b + r;
    return rows;
}

TEST_F(BalloonTest, BalloonsFrameAndWriteTheirColumnAsTheirPiecesSay)
{
    struct Case {
        const char* what;
        int width, sheet_height, t, b, m, c1, c2;
        std::string text;
        int middles;
        int measure;
        std::vector<int> glyph_offsets; // glyph tops, as y minus this
    };
    const std::string one = euc("一"), two = euc("二"), three = euc("三");
    const Case cases[] = {
        { "three kanji", 48, 72, 24, 24, 24, 0, 0, one + two + three, 3, 120, { 96, 72, 48 } },
        { "a space before the third", 48, 72, 24, 24, 24, 0, 0, one + two + " " + three, 3, 126,
            { 102, 78, 48 } },
        { "no text", 48, 72, 24, 24, 24, 0, 0, "", 0, 48, {} },
        { "a lone first byte ends the text", 48, 72, 24, 24, 24, 0, 0, one + "\xB0", 1, 72, { 48 } },
        { "narrow middle pieces", 64, 64, 24, 24, 12, 0, 0, one + two + " ", 4, 102, { 78, 54 } },
        { "a glyph inside the bottom piece", 64, 128, 24, 72, 24, 0, 1, one + two, 1, 120, { 96, 72 } },
        { "a glyph inside the top piece", 64, 128, 72, 24, 24, 1, 0, one + two, 1, 120, { 72, 48 } },
        { "shorter than its caps", 64, 128, 24, 72, 24, 0, 1, "", -1, 72, {} },
    };
    const int x = 400, y = 500;
    for (const Case& c : cases) {
        SDL_FillRect(target.get(), nullptr, background);
        Picture sheet;
        fill_sheet(sheet, c.width, c.sheet_height, false);
        const BalloonRenderer balloon(&sheet, c.width, c.sheet_height, c.t, c.b, c.m, c.c1, c.c2);
        EXPECT_EQ(balloon.measure(c.text.c_str()), c.measure) << c.what;
        balloon.draw(x, y, c.text.c_str());

        // A text shorter than the caps pulls the top piece down under the bottom one.
        const int height = c.t + c.b + c.m * c.middles;
        EXPECT_EQ(
            rows_down(x - c.width / 2, y - height, y), frame_rows(c.t, c.b, c.m, c.sheet_height, c.middles))
            << c.what;
        EXPECT_EQ(sheet_index_at(target.get(), x - c.width / 2, y - height - 1), -1) << c.what;
        EXPECT_EQ(sheet_index_at(target.get(), x - c.width / 2 - 1, y - 1), -1) << c.what;
        EXPECT_EQ(sheet_index_at(target.get(), x + c.width / 2 - 1, y - 1), c.sheet_height - 1) << c.what;

        std::vector<int> glyph_offsets;
        for (int gy = 1; gy < 600; ++gy)
            if (white_at(x - 12, gy) && !white_at(x - 12, gy - 1))
                glyph_offsets.push_back(y - gy);
        EXPECT_EQ(glyph_offsets, c.glyph_offsets) << c.what;
    }
}

TEST_F(BalloonTest, ReadingBalloonsWriteTheTextLeftAndTheReadingRightOfTheCentre)
{
    Picture sheet;
    fill_sheet(sheet, 96, 96, false);
    const ReadingBalloonRenderer balloon(&sheet, 96, 96, 36, 36, 24, 0, 0);
    EXPECT_EQ(balloon.column_width(), 96);
    const int x = 400, y = 500;
    const std::string text = euc("一二"), reading = euc("あ い");
    balloon.draw_with_reading(x, y, text.c_str(), reading.c_str());
    EXPECT_EQ(rows_down(x - 48, y - 120, y), frame_rows(36, 36, 24, 96, 2));
    // The text at x - 18 from y - b - L, 24 apart; the reading at x + 6 from the same row,
    // 12 apart and 6 for a space.
    for (int gy : { y - 84, y - 60 })
        EXPECT_TRUE(white_at(x - 18, gy)) << gy;
    for (int gy : { y - 84, y - 66 })
        EXPECT_TRUE(white_at(x + 6, gy)) << gy;
    EXPECT_FALSE(white_at(x + 6, y - 72));
    EXPECT_FALSE(white_at(x - 12, y - 84));

    // Drawn without a reading, the column stands where it does with one.
    SDL_FillRect(target.get(), nullptr, background);
    balloon.draw(x, y, text.c_str());
    EXPECT_TRUE(white_at(x - 18, y - 84));
    EXPECT_TRUE(white_at(x - 18, y - 60));
    EXPECT_FALSE(white_at(x + 6, y - 84));
    // A missing reading draws no second column.
    balloon.draw_with_reading(x, y, text.c_str(), nullptr);
    EXPECT_FALSE(white_at(x + 6, y - 84));
}

TEST_F(BalloonTest, TheLongVowelMarkStandsUpInVerticalText)
{
    Picture sheet;
    fill_sheet(sheet, 48, 72, false);
    const BalloonRenderer balloon(&sheet, 48, 72, 24, 24, 24, 0, 0);
    const int x = 400, y = 500;
    const std::string text = euc("ー");
    balloon.draw(x, y, text.c_str());
    // The bar over the top rows of the glyph is turned into its right-hand columns.
    const int left = x - 12, top = y - 48;
    for (int k = 0; k < 24; ++k) {
        EXPECT_TRUE(white_at(left + 23, top + k)) << k;
        EXPECT_EQ(white_at(left + k, top + 12), k >= 22) << k;
    }
}

TEST_F(BalloonTest, BannersLayTheirCapsMiddlesAndGlyphsAroundTheCentre)
{
    Picture sheet;
    fill_sheet(sheet, 96, 96, true);
    const CaptionBanner banner(&sheet);
    EXPECT_EQ(banner.height(), 96);
    struct Case {
        std::string text;
        int measure;
        int middles;
        std::vector<int> glyph_offsets; // glyph lefts, as x plus this
    };
    const std::string one = euc("一");
    const Case cases[] = {
        { one + one + one + one, 240, 6, { -96, -48, 0, 48 } },
        { one + " " + one, 156, 2, { -48, 12 } },
        { one, 96, 0, { -24 } },
        { one + one + "\xB0", 144, 2, { -48, 0 } },
    };
    const int x = 400, y = 300;
    for (const Case& c : cases) {
        SDL_FillRect(target.get(), nullptr, background);
        EXPECT_EQ(banner.measure(c.text.c_str()), c.measure);
        banner.draw(x, y, c.text.c_str());
        const int n = c.middles;
        // Above the glyph row the strip reads: left cap columns 0-47, n middles of columns
        // 36-59, right cap columns 48-95.
        std::vector<int> expected;
        for (int k = 0; k < 48; ++k)
            expected.push_back(k);
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < 24; ++k)
                expected.push_back(36 + k);
        for (int k = 48; k < 96; ++k)
            expected.push_back(k);
        std::vector<int> columns;
        for (int px = x - 12 * n - 48; px < x + 12 * n + 48; ++px)
            columns.push_back(sheet_index_at(target.get(), px, y - 90));
        EXPECT_EQ(columns, expected) << c.measure;
        EXPECT_EQ(sheet_index_at(target.get(), x - 12 * n - 49, y - 90), -1);
        EXPECT_EQ(sheet_index_at(target.get(), x + 12 * n + 48, y - 90), -1);
        EXPECT_EQ(sheet_index_at(target.get(), x, y - 97), -1);

        std::vector<int> glyph_offsets;
        for (int gx = 0; gx < 800; ++gx)
            if (white_at(gx, y - 72) && !white_at(gx - 1, y - 72))
                glyph_offsets.push_back(gx - x);
        EXPECT_EQ(glyph_offsets, c.glyph_offsets) << c.measure;
    }
    EXPECT_EQ(banner.measure(""), 48);
    EXPECT_EQ(banner.measure(nullptr), 48);
}

TEST_F(BalloonTest, PictureReferencesDrawTheirSheetWhole)
{
    Picture sheet;
    fill_sheet(sheet, 7, 5, false);
    const SizedPictureRef sized(&sheet, 100, 160);
    EXPECT_EQ(sized.width(), 100);
    EXPECT_EQ(sized.height(), 160);
    sized.draw(10, 20);
    EXPECT_EQ(sheet_index_at(target.get(), 10, 20), 0);
    EXPECT_EQ(sheet_index_at(target.get(), 16, 24), 4);
    EXPECT_EQ(sheet_index_at(target.get(), 17, 24), -1);

    // Centred: the middle of the bottom edge at the point, half the odd width truncated.
    const CentredPictureRef centred(&sheet);
    EXPECT_EQ(centred.width(), 7);
    EXPECT_EQ(centred.height(), 5);
    centred.draw(50, 40);
    EXPECT_EQ(sheet_index_at(target.get(), 47, 35), 0);
    EXPECT_EQ(sheet_index_at(target.get(), 53, 39), 4);
    EXPECT_EQ(sheet_index_at(target.get(), 46, 35), -1);
    EXPECT_EQ(sheet_index_at(target.get(), 50, 40), -1);
}

} // namespace
