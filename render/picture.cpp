/*
 * Creates 32-bit SDL surfaces, derives mirrored, enlarged and rotated pictures from them, and
 * draws them. Decoded pixels are first used to compute the derived pictures and only then
 * converted, either to the draw target's format or to blended ARGB. That conversion needs a
 * current draw target; without one, or when SDL fails, a picture keeps the surface it had. Drawing
 * of all kinds ends in one blit helper, which ignores missing surfaces, so empty pictures can be
 * drawn freely.
 */
#include "render/picture.h"

#include "render/draw_target.h"

#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

// Largest side of a picture; SDL's rectangles hold 16-bit sizes.
constexpr int max_side = 16384;

bool fits_int16(int value)
{
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

// One SDL_UpperBlit of a source rectangle; positions that SDL's 16-bit rectangle cannot
// hold and empty rectangles draw nothing.
void blit(SDL_Surface* source, SDL_Surface* destination, int x, int y, int sx, int sy, int sw, int sh)
{
    if (!source || !destination || sw <= 0 || sh <= 0)
        return;
    if (!fits_int16(x) || !fits_int16(y) || !fits_int16(sx) || !fits_int16(sy))
        return;
    SDL_Rect from;
    from.x = static_cast<Sint16>(sx);
    from.y = static_cast<Sint16>(sy);
    // A plain cast would wrap, turning 65536 into 0; the clamp keeps the size large and SDL then
    // clips it to the source surface.
    from.w = static_cast<Uint16>(sw > 0xFFFF ? 0xFFFF : sw);
    from.h = static_cast<Uint16>(sh > 0xFFFF ? 0xFFFF : sh);
    SDL_Rect to;
    to.x = static_cast<Sint16>(x);
    to.y = static_cast<Sint16>(y);
    // SDL takes the blit size from the source rectangle and ignores these two, but it writes the
    // clipped rectangle back, hence a local that can be overwritten.
    to.w = 0;
    to.h = 0;
    SDL_UpperBlit(source, &from, destination, &to);
}

void blit_whole(SDL_Surface* source, SDL_Surface* destination, int x, int y)
{
    if (source)
        blit(source, destination, x, y, 0, 0, source->w, source->h);
}

// A plain ARGB copy of a surface (alpha copied, not blended), or null.
SurfaceHandle argb_copy(SDL_Surface* source)
{
    if (!source)
        return nullptr;
    // This one-pixel surface only lends its pixel format to the conversion, so it has to stay
    // alive until the call returns.
    SurfaceHandle format_holder = make_surface(1, 1, true);
    if (!format_holder)
        return nullptr;
    SurfaceHandle copy(SDL_ConvertSurface(source, format_holder->format, 0));
    return copy;
}

} // namespace

namespace {
bool pictures_forced_opaque = false;
}

bool opaque_pictures_forced() { return pictures_forced_opaque; }
// Only later conversions look at the flag. Pictures already converted keep their format until
// their pixels are loaded and prepared again.
void set_opaque_pictures_forced(bool forced) { pictures_forced_opaque = forced; }

SurfaceHandle make_surface(int width, int height, bool with_alpha)
{
    if (width <= 0 || height <= 0 || width > max_side || height > max_side)
        return nullptr;
    SurfaceHandle surface(SDL_CreateRGBSurface(
        SDL_SWSURFACE, width, height, 32, red_mask, green_mask, blue_mask, with_alpha ? alpha_mask : 0));
    // With no alpha channel there is nothing to blend by, so blits from this surface copy its
    // pixels.
    if (surface && !with_alpha)
        SDL_SetAlpha(surface.get(), 0, SDL_ALPHA_OPAQUE);
    return surface;
}

Picture::Picture(int width, int height, bool with_alpha)
    : surface_(make_surface(width, height, with_alpha))
{
}

void Picture::create(int width, int height, bool with_alpha)
{
    // The old surface goes even when the new one cannot be made; a refused size leaves the picture
    // empty.
    surface_ = make_surface(width, height, with_alpha);
}

void Picture::draw(int x, int y) const { blit_whole(surface_.get(), draw_target, x, y); }

void Picture::draw_part(int x, int y, int sx, int sy, int sw, int sh) const
{
    blit(surface_.get(), draw_target, x, y, sx, sy, sw, sh);
}

void Picture::draw_onto(Picture& picture, int x, int y) const
{
    blit_whole(surface_.get(), picture.surface(), x, y);
}

void Picture::draw_part_onto(Picture& picture, int x, int y, int sx, int sy, int sw, int sh) const
{
    blit(surface_.get(), picture.surface(), x, y, sx, sy, sw, sh);
}

int Picture::width() const { return surface_ ? surface_->w : 0; }

int Picture::height() const { return surface_ ? surface_->h : 0; }

void Picture::free_surface() { surface_.reset(); }

bool Picture::convert_to_display_format()
{
    SDL_Surface* target = draw_target;
    if (!surface_ || !target)
        return false;
    // The old surface is replaced only after the conversion succeeded, so a failure loses no
    // pixels.
    SDL_Surface* converted = SDL_ConvertSurface(surface_.get(), target->format, 0);
    if (!converted)
        return false;
    // Blending off makes later blits overwrite the destination, whatever alpha the pixels carried.
    SDL_SetAlpha(converted, 0, SDL_ALPHA_OPAQUE);
    surface_.reset(converted);
    return true;
}

bool Picture::convert_to_alpha_format()
{
    // The target is only tested for presence here; the format itself comes from make_argb_format,
    // not from the target.
    SDL_Surface* target = draw_target;
    if (!surface_ || !target)
        return false;
    SDL_PixelFormat format {};
    make_argb_format(&format);
    SDL_Surface* converted = SDL_ConvertSurface(surface_.get(), &format, SDL_SRCALPHA | SDL_RLEACCELOK);
    if (!converted)
        return false;
    SDL_SetAlpha(converted, SDL_SRCALPHA | SDL_RLEACCELOK, SDL_ALPHA_OPAQUE);
    surface_.reset(converted);
    return true;
}

void Picture::apply_alpha_rule()
{
    // The results can be dropped because a failed conversion leaves the picture drawable with its
    // former surface.
    if (opaque_pictures_forced())
        convert_to_display_format();
    else
        convert_to_alpha_format();
}

bool Picture::convert_for_display(bool keep_alpha)
{
    if (keep_alpha && !opaque_pictures_forced())
        return convert_to_alpha_format();
    return convert_to_display_format();
}

void Picture::init_from_sheet(Picture& sheet, int sx, int sy, int width, int height, bool keep_alpha)
{
    // The surface is made before the sheet is tested, so an empty sheet gives a blank picture of
    // the requested size, not an empty one. Areas of the rectangle outside the sheet stay blank
    // too. The sheet's own blending remains switched off after the call.
    surface_ = make_surface(width, height, true);
    if (!surface_ || !sheet.surface())
        return;
    // The blit copies the sheet's pixels, alpha included.
    SDL_SetAlpha(sheet.surface(), 0, SDL_ALPHA_OPAQUE);
    blit(sheet.surface(), surface_.get(), 0, 0, sx, sy, width, height);
    convert_for_display(keep_alpha);
}

ScreenPicture::ScreenPicture()
    : Picture(800, 600, false)
{
}

void ScaledPicture::prepare()
{
    // An empty picture has empty enlargements.
    (void)upscale_2x(twice_, *this);
    (void)upscale_2x(four_times_, twice_);
    // Conversion waits until both enlargements exist, since the 4x copy samples the 2x one and a
    // display format with fewer colour bits would coarsen the samples. A 200x150 picture gives
    // 400x300, then 800x600.
    convert_to_display_format();
    twice_.convert_to_display_format();
    four_times_.convert_to_display_format();
}

void ScaledPicture::free_surface()
{
    // The qualified call reaches the base version; an unqualified one would call this override
    // again without end.
    Picture::free_surface();
    twice_.free_surface();
    four_times_.free_surface();
}

void MirroredPicture::prepare()
{
    // Freed before the test below, so a picture that has become empty does not keep the mirror of
    // its former pixels.
    mirrored_.free_surface();
    if (!surface())
        return;
    const int w = width();
    const int h = height();
    mirrored_.create(w, h, true);
    // Reading from an ARGB copy guarantees 32-bit pixels for pixel_row, whatever format the
    // picture holds. If the copy fails, the mirror stays blank.
    SurfaceHandle copy = mirrored_.surface() ? argb_copy(surface()) : nullptr;
    if (copy) {
        SDL_LockSurface(copy.get());
        SDL_LockSurface(mirrored_.surface());
        for (int y = 0; y < h; ++y) {
            const uint32_t* from = pixel_row(copy.get(), y);
            uint32_t* to = pixel_row(mirrored_.surface(), y);
            for (int x = 0; x < w; ++x)
                to[x] = from[w - 1 - x];
        }
        SDL_UnlockSurface(mirrored_.surface());
        SDL_UnlockSurface(copy.get());
    }
    // Both halves follow the same rule, after the pixel loop, so they match in format and
    // blending.
    apply_alpha_rule();
    mirrored_.apply_alpha_rule();
}

void MirroredPicture::free_surface()
{
    Picture::free_surface();
    mirrored_.free_surface();
}

// Everything drawn or measured through a pair goes to primary(), which must not be null: a
// default-constructed PicturePairView needs set first.
void PicturePair::draw(int x, int y) const { primary()->draw(x, y); }

void PicturePair::draw_part(int x, int y, int sx, int sy, int sw, int sh) const
{
    primary()->draw_part(x, y, sx, sy, sw, sh);
}

void PicturePair::draw_onto(Picture& picture, int x, int y) const { primary()->draw_onto(picture, x, y); }

void PicturePair::draw_part_onto(Picture& picture, int x, int y, int sx, int sy, int sw, int sh) const
{
    primary()->draw_part_onto(picture, x, y, sx, sy, sw, sh);
}

int PicturePair::width() const { return primary()->width(); }

int PicturePair::height() const { return primary()->height(); }

void PicturePairView::set(Picture* primary, Picture* alternate)
{
    primary_ = primary;
    alternate_ = alternate;
}

void OwnedPicturePair::free_surfaces()
{
    b_.free_surface();
    a_.free_surface();
}

namespace {

// One channel of an enlarged pixel: the mean of its four samples taken in doubles, in sample
// order, and truncated.
uint32_t mean_in_doubles(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    // The order of additions affects the rounding of the doubles. When the exact mean is a whole
    // number, the result can land just below it and truncate to one less, so simplifying this can
    // change pixels.
    double sum = 0;
    for (const uint32_t sample : { a, b, c, d })
        sum = sum + static_cast<double>(sample) / 255;
    return static_cast<uint32_t>(sum * 0.25 * 255);
}

// The same means, faster and equal for every input. Where the sum of the samples is not a
// multiple of 4 the doubles always give the sum's quarter rounded down, and four equal samples
// give that sample (both checked over every channel value); the two patterns of two samples,
// (a, b, a, b) along a row and (a, a, b, b) down a column, are tabled.
class SampleMeans {
public:
    SampleMeans()
    {
        for (uint32_t a = 0; a < 256; ++a)
            for (uint32_t b = 0; b < 256; ++b) {
                // The first sample is the high byte of the index: a = 2, b = 1 goes to entry 513.
                // Two tables are needed because the two patterns add their samples in different
                // orders.
                across_[a << 8 | b] = static_cast<uint8_t>(mean_in_doubles(a, b, a, b));
                down_[a << 8 | b] = static_cast<uint8_t>(mean_in_doubles(a, a, b, b));
            }
    }

    // Whole pixels: the samples (p, q, p, q) and (p, p, q, q).
    uint32_t across(uint32_t p, uint32_t q) const { return p == q ? p : by_channel(across_, p, q); }
    uint32_t down(uint32_t p, uint32_t q) const { return p == q ? p : by_channel(down_, p, q); }
    uint32_t any(uint32_t p, uint32_t q, uint32_t r, uint32_t s) const
    {
        // The samples are upper left, upper right, lower left and lower right. Equal rows reduce
        // to the across pattern, equal columns to the down pattern.
        if (p == r && q == s)
            return across(p, q);
        if (p == q && r == s)
            return down(p, r);
        uint32_t pixel = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t a = p >> shift & 0xFF, b = q >> shift & 0xFF, c = r >> shift & 0xFF,
                           d = s >> shift & 0xFF;
            // Samples 10, 20, 30 and 41 sum to 101, not a multiple of 4, so the shift gives 25. A
            // sum of 100 goes through the doubles instead.
            const uint32_t sum = a + b + c + d;
            pixel |= ((sum & 3) != 0 ? sum >> 2 : mean_in_doubles(a, b, c, d)) << shift;
        }
        return pixel;
    }

private:
    static uint32_t by_channel(const uint8_t* table, uint32_t p, uint32_t q)
    {
        // Each of the four bytes, alpha included, is looked up separately and put back at its own
        // position.
        uint32_t pixel = 0;
        for (int shift = 0; shift < 32; shift += 8)
            pixel |= uint32_t(table[(p >> shift & 0xFF) << 8 | (q >> shift & 0xFF)]) << shift;
        return pixel;
    }

    uint8_t across_[65536];
    uint8_t down_[65536];
};

const SampleMeans& sample_means()
{
    // Built on first use and then shared; static storage also keeps the 128 KB of tables off the
    // stack.
    static const SampleMeans means;
    return means;
}

} // namespace

// Output pixel (j, i) is the mean of source pixels (j / 2, i / 2) and, on odd rows and
// columns, their neighbours below and to the right; the last row and column repeat.
bool upscale_2x(Picture& destination, const Picture& source)
{
    // The destination is emptied before the source is read, so the two must be different pictures.
    destination.free_surface();
    const int w = source.width();
    const int h = source.height();
    // The doubled sides must stay within max_side: 8192 still passes, 8193 leaves the destination
    // empty.
    if (w == 0 || h == 0 || w * 2 > max_side || h * 2 > max_side)
        return true;
    destination.create(2 * w, 2 * h, true);
    SurfaceHandle copy = argb_copy(source.surface());
    if (!destination.surface() || !copy)
        return true;
    const SampleMeans& means = sample_means();
    SDL_Surface* out = destination.surface();
    SDL_LockSurface(copy.get());
    SDL_LockSurface(out);
    for (int i = 0; i < 2 * h; ++i) {
        const int r0 = i / 2;
        // With h = 3, output row 3 mixes source rows 1 and 2, while row 5 has no row below it and
        // repeats row 2.
        const bool two_rows = i % 2 == 1 && r0 < h - 1;
        const uint32_t* row0 = pixel_row(copy.get(), r0);
        const uint32_t* row1 = pixel_row(copy.get(), two_rows ? r0 + 1 : r0);
        uint32_t* to = pixel_row(out, i);
        for (int c = 0; c < w; ++c) {
            const bool two_columns = c < w - 1;
            if (two_rows) {
                to[2 * c] = means.down(row0[c], row1[c]);
                to[2 * c + 1]
                    = two_columns ? means.any(row0[c], row0[c + 1], row1[c], row1[c + 1]) : to[2 * c];
            } else {
                // An even row needs only its own source row: channel values 10, 21 become 10, 15,
                // 21, 21, the last one repeated.
                to[2 * c] = row0[c];
                to[2 * c + 1] = two_columns ? means.across(row0[c], row0[c + 1]) : row0[c];
            }
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(copy.get());
    return true;
}

bool rotate_quarter_turn(Picture& destination, const Picture& source)
{
    SDL_Surface* from = source.surface();
    SDL_Surface* to = destination.surface();
    // The caller creates the destination beforehand with the sides swapped: a 2x3 source needs a
    // 3x2 destination.
    if (!from || !to || to->w != from->h || to->h != from->w)
        return false;
    // Pixels are moved as whole 32-bit words without conversion, so pictures in a 16-bit display
    // format are refused, and both surfaces need the same channel layout for the colours to hold.
    if (from->format->BytesPerPixel != 4 || to->format->BytesPerPixel != 4)
        return false;
    const int source_height = from->h;
    SDL_LockSurface(from);
    SDL_LockSurface(to);
    for (int r = 0; r < to->h; ++r) {
        uint32_t* row = pixel_row(to, r);
        // Destination row r is source column r read from the bottom up. With a source height of 3,
        // the top-left pixel comes from row 2, column 0. Source and destination must be different
        // pictures, or a square one would overwrite pixels still to be read.
        for (int c = 0; c < to->w; ++c)
            row[c] = pixel_row(from, source_height - 1 - c)[r];
    }
    SDL_UnlockSurface(to);
    SDL_UnlockSurface(from);
    return true;
}
