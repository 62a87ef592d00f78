/*
 * Draws a row of 48-pixel glyphs over a strip assembled from three pieces cut once in the
 * constructor. Measuring and drawing walk the text by the same steps, so strip and glyphs agree.
 */
#include "render/caption_banner.h"

#include "render/glyph_font.h"
#include "render/text_walk.h"

int banner_text_width(const char* text)
{
    int width = 0;
    walk_text(
        text, [&](const char*) { width += 48; }, [&] { width += 12; });
    return width;
}

CaptionBanner::CaptionBanner(Picture* sheet)
    : sheet(sheet)
{
    if (!sheet)
        return;
    left_cap.init_from_sheet(*sheet, 0, 0, 48, 96, true);
    right_cap.init_from_sheet(*sheet, 48, 0, 48, 96, true);
    middle.init_from_sheet(*sheet, 36, 0, 24, 96, true);
}

int CaptionBanner::measure(const char* text) const { return banner_text_width(text) + 48; }

void CaptionBanner::draw(int x, int y, const char* text) const
{
    // The strip is 24n + 96 wide: the glyph row starts and ends 24 pixels inside the caps.
    const int count = (banner_text_width(text) - 48) / 24;
    const int top = y - 96;
    // Three characters are 144 wide, so count is 4: the left cap starts at x - 96, the glyphs at x
    // - 72, and the right cap ends at x + 96.
    left_cap.draw(x - 12 * count - 48, top);
    for (int i = 0; i < count; ++i)
        middle.draw(x - 12 * count + 24 * i, top);
    right_cap.draw(x + 12 * count, top);

    int gx = x - 12 * count - 24;
    walk_text(
        text,
        [&](const char* character) {
            glyph_font.draw_glyph(gx, y - 72, character, 0, 0, nullptr);
            gx += 48;
        },
        [&] { gx += 12; });
}
