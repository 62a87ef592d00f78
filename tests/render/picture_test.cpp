/*
 * Exercises the picture types on small hand-made images: enlarging, quarter turns, mirrored and
 * paired pictures, scaled copies, alpha handling and clipped drawing. Tests fill a picture with
 * fill_picture, run one operation, then read pixels from the result or from the 64x64 draw target.
 * The types that keep derived images build them in prepare, which must follow the filling. The
 * draw target and the opaque-pictures flag are global, so the fixture sets both before a test and
 * resets them after it.
 */
#include "render/picture.h"

#include "render/draw_target.h"
#include "tests/render/surface_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

constexpr uint32_t black = 0xFF000000;
constexpr uint32_t white = 0xFFFFFFFF;

class PictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        target = make_target(64, 64, 0x123456);
        set_draw_target(target.get());
        set_opaque_pictures_forced(false);
    }
    // The alpha test ends with the flag set to true, so leaving it would change the format of
    // pictures made by later code.
    void TearDown() override
    {
        set_draw_target(nullptr);
        set_opaque_pictures_forced(false);
    }
    SurfaceHandle target;
};

// Even output columns copy a source column, and odd ones blend it with the next. Column 3 has no
// next column and repeats the white edge; rows follow the same rule, so a one-row source gives two
// equal rows.
TEST_F(PictureTest, UpscaleBlendsOddRowsAndColumnsAndRepeatsTheEdge)
{
    Picture source;
    fill_picture(source, { { black, white } });
    Picture big;
    ASSERT_TRUE(upscale_2x(big, source));
    ASSERT_EQ(big.width(), 4);
    ASSERT_EQ(big.height(), 2);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(pixel_at(big.surface(), 0, y), black);
        // The mean of 0 and 255 is 127.5, cut down to 127, or 0x7F. Both alphas are 255, so alpha
        // stays 0xFF.
        EXPECT_EQ(pixel_at(big.surface(), 1, y), 0xFF7F7F7Fu);
        EXPECT_EQ(pixel_at(big.surface(), 2, y), white);
        EXPECT_EQ(pixel_at(big.surface(), 3, y), white);
    }

    Picture single;
    // With one pixel, the four samples are that pixel, so colour and alpha must come back
    // unchanged. The result picture is reused and has to shrink from 4x2 to 2x2.
    fill_picture(single, { { 0x80112233 } });
    ASSERT_TRUE(upscale_2x(big, single));
    ASSERT_EQ(big.width(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(pixel_at(big.surface(), x, y), 0x80112233u);
}

TEST_F(PictureTest, UpscaleMeanIsTakenInDoublesAndTruncated)
{
    struct Case {
        uint32_t samples[4];
        uint32_t mean;
    };
    // The values sit in the lowest channel only, so the result can be compared as a plain number.
    // A mean of 0.25 must give 0, which rules out rounding up.
    const Case cases[] = {
        { { 0, 0, 0, 1 }, 0 },
        { { 56, 109, 40, 23 }, 56 }, // 57 exactly, but the double sum falls just short
        { { 255, 255, 255, 255 }, 255 },
        { { 10, 20, 30, 40 }, 25 },
    };
    for (const Case& c : cases) {
        Picture source;
        fill_picture(source, { { c.samples[0], c.samples[1] }, { c.samples[2], c.samples[3] } });
        Picture big;
        ASSERT_TRUE(upscale_2x(big, source));
        // Output (1, 1) averages all four source pixels.
        EXPECT_EQ(pixel_at(big.surface(), 1, 1), c.mean) << c.samples[0] << " " << c.samples[1];
    }
}

// The enlargement takes its means from tables and integer sums where those are exact; every
// pixel must still be the mean taken in doubles, sample by sample.
TEST_F(PictureTest, UpscaleGivesTheMeansInDoublesOnAnyPicture)
{
    // Keep this order of operations: divide each sample by 255, add in sample order, then scale.
    // Another order can round differently, and after the cut to an integer the result may be one
    // lower or higher.
    auto mean_in_doubles = [](const uint32_t(&samples)[4]) {
        uint32_t pixel = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            double sum = 0;
            for (const uint32_t sample : samples)
                sum = sum + static_cast<double>(sample >> shift & 0xFF) / 255;
            pixel |= static_cast<uint32_t>(sum * 0.25 * 255) << shift;
        }
        return pixel;
    };
    // A fixed seed yields the same noise in each run, so a failing round can be repeated.
    std::mt19937 random(3);
    // Noise, flat halves, a vertical gradient with noise in the low bits, and two-colour rows.
    const std::function<uint32_t(int, int)> kinds[] = {
        [&](int, int) { return static_cast<uint32_t>(random()); },
        [&](int x, int) { return x < 5 ? 0xFF102030u : static_cast<uint32_t>(random()); },
        [&](int, int y) { return 0xFF000000u | uint32_t(y * 9) << 16 | (random() & 0x0303); },
        [&](int x, int y) { return (x + y) % 2 ? 0x80FF00FFu : 0x7F00FF00u; },
    };
    for (int round = 0; round < 40; ++round) {
        // Widths run from 1 to 13 and heights from 1 to 7, which includes single rows and columns,
        // where the edge repeats at once.
        const int w = 1 + round % 13, h = 1 + round % 7;
        std::vector<std::vector<uint32_t>> rows(h, std::vector<uint32_t>(w));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                rows[y][x] = kinds[round % 4](x, y);
        Picture source;
        fill_picture(source, rows);
        Picture big;
        ASSERT_TRUE(upscale_2x(big, source));
        for (int i = 0; i < 2 * h; ++i)
            for (int j = 0; j < 2 * w; ++j) {
                const int r0 = i / 2, c0 = j / 2;
                // An odd output index takes the next source row or column unless it is already the
                // last. With width 5, output column 7 uses source columns 3 and 4, while column 9
                // uses column 4 twice.
                const int r1 = i % 2 && r0 < h - 1 ? r0 + 1 : r0, c1 = j % 2 && c0 < w - 1 ? c0 + 1 : c0;
                const uint32_t samples[4] = { rows[r0][c0], rows[r0][c1], rows[r1][c0], rows[r1][c1] };
                ASSERT_EQ(pixel_at(big.surface(), j, i), mean_in_doubles(samples))
                    << round << ": " << j << "," << i;
            }
    }
}

// Source pixel (x, y) of a picture h rows high lands at (h - 1 - y, x). Here h is 2, so a at (0,
// 0) moves to (1, 0), and the first result row is the first source column read upwards: d, a.
TEST_F(PictureTest, RotateQuarterTurnClockwiseOnlyIntoTheTurnedSize)
{
    const uint32_t a = 1, b = 2, c = 3, d = 4, e = 5, f = 6;
    Picture source;
    fill_picture(source, { { a, b, c }, { d, e, f } });
    // The destination must already have the swapped size, since the turn does not resize it.
    Picture turned(2, 3, true);
    ASSERT_TRUE(rotate_quarter_turn(turned, source));
    const uint32_t expected[3][2] = { { d, a }, { e, b }, { f, c } };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(pixel_at(turned.surface(), x, y), expected[y][x]);

    // Same size as the source instead of the swapped one, so the call must refuse and leave the
    // pixels as they were.
    Picture same_shape;
    fill_picture(same_shape, { { 9, 9, 9 }, { 9, 9, 9 } });
    EXPECT_FALSE(rotate_quarter_turn(same_shape, source));
    EXPECT_EQ(pixel_at(same_shape.surface(), 0, 0), 9u);
}

TEST_F(PictureTest, MirroredPictureOffersItselfAndItsMirror)
{
    const uint32_t a = 0xFFFF0000, b = 0xFF00FF00, c = 0xFF0000FF;
    MirroredPicture picture;
    fill_picture(picture, { { a, b, c } });
    // Builds the mirror image from the pixels just filled in.
    picture.prepare();
    ASSERT_EQ(picture.pair().primary(), &picture);
    const Picture* mirror = picture.pair().alternate();
    ASSERT_EQ(mirror->width(), 3);
    EXPECT_EQ(pixel_at(mirror->surface(), 0, 0), c);
    EXPECT_EQ(pixel_at(mirror->surface(), 1, 0), b);
    EXPECT_EQ(pixel_at(mirror->surface(), 2, 0), a);

    // The pair draws its primary picture, so a stays on the left and c on the right.
    picture.pair().draw(10, 10);
    EXPECT_EQ(rgb_at(target.get(), 10, 10), a & 0xFFFFFF);
    EXPECT_EQ(rgb_at(target.get(), 12, 10), c & 0xFFFFFF);

    // Freeing the picture empties the mirror too. The mirror pointer can still be read because the
    // picture object itself lives on.
    picture.free_surface();
    EXPECT_EQ(picture.width(), 0);
    EXPECT_EQ(mirror->width(), 0);
}

TEST_F(PictureTest, AnUnpreparedMirroredPictureDrawsAsEmpty)
{
    // Decoding that fails never reaches prepare; the figure must still be drawable.
    MirroredPicture picture;
    // The pair is already linked to its picture before prepare has run, so asking for its width or
    // drawing it needs no check by the caller.
    EXPECT_EQ(picture.pair().primary(), &picture);
    EXPECT_EQ(picture.pair().width(), 0);
    picture.pair().draw(10, 10);
    EXPECT_EQ(rgb_at(target.get(), 10, 10), 0x123456u);
}

TEST_F(PictureTest, OwnedPairDrawsItsSecondPicture)
{
    OwnedPicturePair pair;
    fill_picture(pair.a(), { { 0xFF0000FF } });
    fill_picture(pair.b(), { { 0xFFFF0000, 0xFFFF0000 } });
    // The second picture is the primary one. The pair takes its width from it, hence 2 and not the
    // 1 of the first picture.
    EXPECT_EQ(pair.primary(), &pair.b());
    EXPECT_EQ(pair.alternate(), &pair.a());
    EXPECT_EQ(pair.width(), 2);
    pair.draw(0, 0);
    EXPECT_EQ(rgb_at(target.get(), 0, 0), 0xFF0000u);
    pair.free_surfaces();
    EXPECT_EQ(pair.a().width(), 0);
    EXPECT_EQ(pair.b().width(), 0);
}

TEST_F(PictureTest, ScaledPictureKeepsDisplayFormatEnlargements)
{
    ScaledPicture picture;
    fill_picture(picture, { { white, black }, { black, white } });
    // Makes the 2x and 4x copies: a side of 2 becomes 4 and 8.
    picture.prepare();
    EXPECT_EQ(picture.twice().width(), 4);
    EXPECT_EQ(picture.four_times().height(), 8);
    // The cast gives the list one element type, as the loop needs. An alpha mask of 0 shows that
    // the picture and both enlargements are held without alpha.
    for (const Picture* p :
        { static_cast<const Picture*>(&picture), &picture.twice(), &picture.four_times() })
        EXPECT_EQ(p->surface()->format->Amask, 0u);
    picture.free_surface();
    EXPECT_EQ(picture.twice().width(), 0);
    EXPECT_EQ(picture.four_times().width(), 0);
}

TEST_F(PictureTest, AlphaPicturesBlendUnlessTheSettingsForceOpaque)
{
    for (const bool forced : { false, true }) {
        // Has to come before prepare and init_from_sheet, which settle the format when they run.
        set_opaque_pictures_forced(forced);
        // Clears what the first round drew, so the background check does not see old pixels.
        SDL_FillRect(target.get(), nullptr, 0x123456);
        AlphaPicture picture;
        // The first pixel is red with alpha 0, so whether the red shows up tells blending from
        // plain copying.
        fill_picture(picture, { { 0x00FF0000, 0xFF00FF00 } });
        picture.prepare();
        EXPECT_EQ(picture.surface()->format->Amask, forced ? 0u : 0xFF000000u);
        picture.draw(0, 0);
        // A transparent pixel keeps the background unless the picture was made opaque.
        EXPECT_EQ(rgb_at(target.get(), 0, 0), forced ? 0xFF0000u : 0x123456u);
        EXPECT_EQ(rgb_at(target.get(), 1, 0), 0x00FF00u);

        Picture sheet;
        fill_picture(sheet, { { 1, 2, 3 }, { 0x80FF0000, 0x40000000, 6 } });
        Picture cut;
        // Takes two pixels from column 0 of row 1, and the last argument asks to keep alpha. The
        // forced setting overrides that request.
        cut.init_from_sheet(sheet, 0, 1, 2, 1, true);
        ASSERT_EQ(cut.width(), 2);
        EXPECT_EQ(cut.surface()->format->Amask, forced ? 0u : 0xFF000000u);
        if (!forced) {
            EXPECT_EQ(pixel_at(cut.surface(), 0, 0), 0x80FF0000u); // alpha copied, not blended
        }
    }
}

TEST_F(PictureTest, DrawingIsClippedAndEmptyPicturesDrawNothing)
{
    Picture picture;
    EXPECT_EQ(picture.width(), 0);
    EXPECT_EQ(picture.height(), 0);
    // A picture with no surface can be drawn and freed without effect.
    picture.draw(0, 0);
    picture.free_surface();
    EXPECT_EQ(rgb_at(target.get(), 0, 0), 0x123456u);

    fill_picture(picture, { { white, white }, { white, white } }, false);
    // Of the 2x2 picture at (-1, -1) just its last pixel falls on the target, at (0, 0), so (1, 1)
    // must stay background.
    picture.draw(-1, -1);
    // The target ends at 63, so one pixel of the four fits in the corner.
    picture.draw(63, 63);
    picture.draw(40000, -40000);
    // From (1, 1) a 2x2 picture has one pixel left, so the 50x50 request draws (10, 10) and leaves
    // (11, 10) alone.
    picture.draw_part(10, 10, 1, 1, 50, 50); // only the part inside the picture
    picture.draw_part(20, 20, 5, 5, 2, 2); // wholly outside the picture
    // A negative width draws nothing.
    picture.draw_part(30, 30, 0, 0, -3, 2);
    EXPECT_EQ(rgb_at(target.get(), 0, 0), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(target.get(), 1, 1), 0x123456u);
    EXPECT_EQ(rgb_at(target.get(), 63, 63), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(target.get(), 10, 10), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(target.get(), 11, 10), 0x123456u);
    EXPECT_EQ(rgb_at(target.get(), 20, 20), 0x123456u);
    EXPECT_EQ(rgb_at(target.get(), 30, 30), 0x123456u);

    Picture other(4, 4, false);
    // Drawing onto another picture is clipped to that picture: at (3, 3) of a 4x4 one, a single
    // pixel fits.
    picture.draw_part_onto(other, 3, 3, 0, 0, 2, 2);
    EXPECT_EQ(rgb_at(other.surface(), 3, 3), 0xFFFFFFu);
}

} // namespace
