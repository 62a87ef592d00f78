/*
 * Draws speech balloons with vertical text, stacking a top piece, repeated middle pieces and a
 * bottom piece cut from one sheet. The text height decides how many middle pieces are used, and
 * both frame and text are placed upwards from y, the bottom edge, with x as the centre. Frame and
 * text are worked out separately from the same height, so their formulas have to stay in step.
 */
#include "render/balloon_renderer.h"

#include "render/glyph_font.h"
#include "render/text_walk.h"

namespace {

// A column of glyphs at x from gy down, size 1 (24 pixels) or 3 (12 pixels), the turned marks
// turned for vertical text.
void draw_column(int x, int gy, const char* text, int size, int step)
{
    // The steps of 24 and 6 must match balloon_text_height, or the text drifts out of its frame.
    walk_text(
        text,
        [&](const char* character) {
            glyph_font.draw_glyph(x, gy, character, size, 1, nullptr);
            gy += step;
        },
        [&] { gy += 6; });
}

} // namespace

int balloon_text_height(const char* text)
{
    int height = 0;
    walk_text(
        text, [&](const char*) { height += 24; }, [&] { height += 6; });
    return height;
}

BalloonRenderer::BalloonRenderer(Picture* sheet, int width, int sheet_height, int top_height,
    int bottom_height, int middle_height, int top_caps, int bottom_caps)
    : sheet(sheet)
    , width(width)
    , sheet_height(sheet_height)
    , top_height(top_height)
    , bottom_height(bottom_height)
    , middle_height(middle_height)
    , top_caps(top_caps)
    , bottom_caps(bottom_caps)
{
    // Without a sheet no pieces are cut, but measure still works, as it uses only the sizes.
    if (!sheet)
        return;
    top.init_from_sheet(*sheet, 0, 0, width, top_height, true);
    // The bottom piece is found from the sheet's lower edge, the middle one directly under the
    // top.
    bottom.init_from_sheet(*sheet, 0, sheet_height - bottom_height, width, bottom_height, true);
    middle.init_from_sheet(*sheet, 0, top_height, width, middle_height, true);
}

int BalloonRenderer::measure(const char* text) const
{
    // Each cap is one 24-pixel glyph that sits inside the top or bottom piece. Five glyphs are 120
    // pixels; with one cap at each end, only 72 are left for the middle.
    return top_height + bottom_height + balloon_text_height(text) - 24 * (top_caps + bottom_caps);
}

void BalloonRenderer::draw_frame(int x, int y, const char* text) const
{
    // Whole middle pieces only, so the frame may be up to m - 1 pixels shorter than measured.
    const int count
        = middle_height > 0 ? (balloon_text_height(text) - 24 * (top_caps + bottom_caps)) / middle_height : 0;
    const int left = x - width / 2;
    // Uses the rounded count, so the pieces meet without a gap and any shortfall is at the top.
    const int top_y = y - bottom_height - top_height - middle_height * count;
    top.draw(left, top_y);
    for (int i = 0; i < count; ++i)
        middle.draw(left, top_y + top_height + middle_height * i);
    bottom.draw(left, y - bottom_height);
}

void BalloonRenderer::draw_text(int x, int y, const char* text) const
{
    // Half a glyph to the left centres the column; the bottom caps push the text down into the
    // bottom piece.
    draw_column(x - 12, y - bottom_height - balloon_text_height(text) + 24 * bottom_caps, text, 1, 24);
}

void BalloonRenderer::draw(int x, int y, const char* text) const
{
    draw_frame(x, y, text);
    draw_text(x, y, text);
}

void ReadingBalloonRenderer::draw_text(int x, int y, const char* text) const
{
    // Leaves room for a 12-pixel reading column: 24 + 12 is 36 pixels, so the pair starts 18 left
    // of centre. Caps are not counted here.
    draw_column(x - 18, y - bottom_height - balloon_text_height(text), text, 1, 24);
}

void ReadingBalloonRenderer::draw_text_with_reading(int x, int y, const char* text, const char* reading) const
{
    const int start = y - bottom_height - balloon_text_height(text);
    draw_column(x - 18, start, text, 1, 24);
    // The text ends at x - 18 + 24, which is x + 6, so the reading touches its right side and
    // starts level with it.
    draw_column(x + 6, start, reading, 3, 12);
}

void ReadingBalloonRenderer::draw_with_reading(int x, int y, const char* text, const char* reading) const
{
    // The frame is sized from text alone and goes first, so that the glyphs land on top of it.
    draw_frame(x, y, text);
    draw_text_with_reading(x, y, text, reading);
}
