/*
 * Renders one glyph at a time from packed bits into a working picture of the asked size, then
 * draws that picture, turned if needed. The 24- and 12-pixel sizes are reduced from the 48-pixel
 * records through grey ramps filled in the constructor, while the 16-pixel size has its own table.
 * The working pictures are shared, so each holds its glyph only until the next one of that size.
 */
#include "render/glyph_font.h"

GlyphFont glyph_font;

namespace {

// Opaque, with the fraction cut off: shade 0.7 gives 178 in each channel.
uint32_t grey(double shade)
{
    const uint32_t v = static_cast<uint32_t>(shade * 255);
    return 0xFF000000 | v << 16 | v << 8 | v;
}

bool bit_at(const uint32_t* bits, uint32_t n) { return (bits[n >> 5] >> (31 - (n & 31))) & 1; }

uint32_t* pixels_of(Picture& picture) { return static_cast<uint32_t*>(picture.surface()->pixels); }

// Bits to pixels, rows contiguous (each working picture is square and 32-bit).
void render_bits(Picture& picture, const uint32_t* bits, int side)
{
    if (!picture.surface())
        return;
    uint32_t* out = pixels_of(picture);
    const int words = side * side / 32;
    for (int w = 0; w < words; ++w) {
        uint32_t word = bits[w];
        for (int b = 0; b < 32; ++b, word <<= 1)
            *out++ = word & 0x80000000u ? glyph_ink : glyph_paper;
    }
}

// Each output pixel shows how many bits of its block x block square are set.
void render_reduced(Picture& picture, const uint32_t* bits, int block, const uint32_t* ramp)
{
    if (!picture.surface())
        return;
    uint32_t* out = pixels_of(picture);
    // Block 2 gives 24 pixels a side and counts 0 to 4; block 4 gives 12 and counts 0 to 16. The
    // ramp therefore needs block x block + 1 entries.
    const int side = 48 / block;
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            int count = 0;
            for (int b = 0; b < block; ++b) {
                const uint32_t row = 48 * (block * j + b);
                for (int a = 0; a < block; ++a)
                    count += bit_at(bits, row + block * i + a);
            }
            out[side * j + i] = ramp[count];
        }
    }
}

// The marks that vertical text turns: "ー", "～", "「" and "」".
bool is_turned_mark(const char* text)
{
    if (static_cast<uint8_t>(text[0]) != 0xA1)
        return false;
    const uint8_t second = static_cast<uint8_t>(text[1]);
    return second == 0xBC || second == 0xC1 || second == 0xD6 || second == 0xD7;
}

} // namespace

GlyphFont::GlyphFont()
    : picture48(48, 48, true)
    , picture24(24, 24, true)
    , picture16(16, 16, true)
    , picture12(12, 12, true)
    , rotated48(48, 48, true)
    , rotated24(24, 24, true)
    , rotated16(16, 16, true)
    , rotated12(12, 12, true)
{
    // A null entry is what marks a code without a glyph for draw_glyph and has_glyph16.
    glyph48_index.fill(nullptr);
    glyph16_index.fill(nullptr);
    const double points[5] = { 0.0, 0.4, 0.7, 0.9, 1.0 };
    grey_ramp5[0] = grey(0.0);
    grey_ramp17[0] = grey(0.0);
    // Both ramps pass through the same five points; the longer one adds three even steps between
    // neighbours. For g = 1 the step is 0.075, so entry 6 is 0.55 and entry 8 is 0.7, the same
    // shade as entry 2 of the short ramp: half coverage looks alike at both sizes.
    for (int g = 0; g < 4; ++g) {
        const double lower = points[g];
        const double upper = points[g + 1];
        const double step = (upper - lower) * 0.25;
        for (int j = 1; j <= 3; ++j)
            grey_ramp17[4 * g + j] = grey(j * step + lower);
        grey_ramp5[g + 1] = grey(upper);
        grey_ramp17[4 * g + 4] = grey(upper);
    }
}

void GlyphFont::render_glyph48(const Glyph48Record& record) { render_bits(picture48, record.bits, 48); }

void GlyphFont::render_glyph24(const Glyph48Record& record)
{
    render_reduced(picture24, record.bits, 2, grey_ramp5);
}

void GlyphFont::render_glyph16(const Glyph16Record& record) { render_bits(picture16, record.bits, 16); }

void GlyphFont::render_glyph12(const Glyph48Record& record)
{
    render_reduced(picture12, record.bits, 4, grey_ramp17);
}

void GlyphFont::draw_glyph(int x, int y, const char* text, int size, int rotate, Picture* target)
{
    // The first byte is tested before the second is read, so an empty string is not read past its
    // end.
    if (!text || text[0] == 0 || text[1] == 0)
        return;
    const GlyphCode code = glyph_code(text);
    Picture* working = nullptr;
    Picture* turned = nullptr;
    if (size == 2) {
        const Glyph16Record* record = glyph16_index[code];
        if (!record)
            return;
        render_glyph16(*record);
        working = &picture16;
        turned = &rotated16;
    } else {
        const Glyph48Record* record = glyph48_index[code];
        if (!record)
            return;
        if (size == 0) {
            render_glyph48(*record);
            working = &picture48;
            turned = &rotated48;
        } else if (size == 1) {
            render_glyph24(*record);
            working = &picture24;
            turned = &rotated24;
        } else {
            render_glyph12(*record);
            working = &picture12;
            turned = &rotated12;
        }
    }
    // If the quarter turn fails, the mark is still drawn upright.
    const Picture* used = working;
    if (rotate == 1 && is_turned_mark(text) && rotate_quarter_turn(*turned, *working))
        used = turned;
    if (target)
        used->draw_onto(*target, x, y);
    else
        used->draw(x, y);
}

bool has_glyph16(const char* text)
{
    if (!text || text[0] == 0 || text[1] == 0)
        return false;
    return glyph_font.glyph16(glyph_code(text)) != nullptr;
}

int euc_char_size(const char* text) { return has_glyph16(text) ? 2 : 1; }
