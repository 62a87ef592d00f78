#pragma once

#include "render/picture.h"

// The width of a text written left to right in a banner: 48 per two-byte character and 12 per
// space, ending as the balloon measure does.
int banner_text_width(const char* text);

// A horizontal strip cut from a 96x96 interface sheet: a left cap, middle pieces repeated as
// the text needs and a right cap, around a row of 48-pixel glyphs. x is the strip's
// horizontal centre and y the bottom edge of the 96-pixel strip.
class CaptionBanner {
public:
    // Cuts the left cap (0, 0, 48, 96), the right cap (48, 0, 48, 96) and the middle piece
    // (36, 0, 24, 96), which overlaps both caps.
    explicit CaptionBanner(Picture* sheet);
    virtual ~CaptionBanner() = default;
    CaptionBanner(const CaptionBanner&) = delete;
    CaptionBanner& operator=(const CaptionBanner&) = delete;

    // The text's width plus 48.
    virtual int measure(const char* text) const;
    virtual int height() const { return 96; }
    virtual void draw(int x, int y, const char* text) const;

    Picture* sheet;
    Picture left_cap;
    Picture right_cap;
    Picture middle;
};
