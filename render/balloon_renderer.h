#pragma once

#include "render/picture.h"

// The height of a text written top to bottom in a balloon: 24 per two-byte character and 6 per
// space, ending at the terminating 0 or at a first byte whose second byte is 0.
int balloon_text_height(const char* text);

// A vertical strip cut from an interface sheet: a top piece, a middle piece repeated as often
// as the text needs, and a bottom piece, around a column of 24-pixel glyphs. x is the strip's
// horizontal centre and y its bottom edge; the balloon grows upward.
class BalloonRenderer {
public:
    // Cuts the top (0, 0, w, t), the bottom (0, H - b, w, b) and the middle (0, t, w, m) of
    // the sheet. top_caps and bottom_caps are the glyph cells (0 or 1) inside those pieces.
    BalloonRenderer(Picture* sheet, int width, int sheet_height, int top_height, int bottom_height,
        int middle_height, int top_caps, int bottom_caps);
    virtual ~BalloonRenderer() = default;
    BalloonRenderer(const BalloonRenderer&) = delete;
    BalloonRenderer& operator=(const BalloonRenderer&) = delete;

    virtual void draw_frame(int x, int y, const char* text) const;
    virtual void draw_text(int x, int y, const char* text) const;
    // The frame, then this renderer's text.
    virtual void draw(int x, int y, const char* text) const;
    virtual int column_width() const { return 48; }
    // The balloon's height for a text: t + b + text height - 24 x (top_caps + bottom_caps).
    virtual int measure(const char* text) const;

    Picture* sheet;
    Picture top;
    Picture bottom;
    Picture middle;
    int width;
    int sheet_height;
    int top_height;
    int bottom_height;
    int middle_height;
    int top_caps;
    int bottom_caps;
};

// A wider balloon whose text column stands left of the centre, with room for a column of
// 12-pixel reading glyphs right of it.
class ReadingBalloonRenderer : public BalloonRenderer {
public:
    using BalloonRenderer::BalloonRenderer;

    void draw_text(int x, int y, const char* text) const override;
    int column_width() const override { return 96; }
    virtual void draw_text_with_reading(int x, int y, const char* text, const char* reading) const;
    // The frame for the text, then the text and its reading.
    virtual void draw_with_reading(int x, int y, const char* text, const char* reading) const;
};
