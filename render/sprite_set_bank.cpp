#include "render/sprite_set_bank.h"

#include "render/assets/sprite_colours.h"

#include <algorithm>
#include <vector>

SpriteSetBank sprite_set_bank;

static_assert(SpriteSetBank::frame_count == sprite_colour_rows);

int pose_index(int state, int kind)
{
    if (kind < 1 || kind > 4)
        return state;
    if (state == 4 || state == 5)
        return kind <= 2 ? 4 : 5;
    return kind - 1;
}

void SpriteFrame::free_surface()
{
    Picture::free_surface();
    mirrored_.free_surface();
}

namespace {

// The shape is 512x512 samples, four per frame pixel each way.
constexpr int shape_side = 512;
constexpr uint32_t shape_samples = shape_side * shape_side;
constexpr int side = SpriteSetBank::frame_side;
constexpr int half_side = side / 2;

// Drawn where a frame or pair is asked for outside the bank: empty pictures draw nothing.
SpriteFrame empty_frame;
OwnedPicturePair empty_pair;

// Light, middle and dark samples under each frame pixel (blank ones are the rest of 16).
struct ToneCounts {
    uint8_t tones[3];
};

std::vector<ToneCounts> count_tones(InStream& shape)
{
    std::vector<ToneCounts> counts(side * side, ToneCounts { { 0, 0, 0 } });
    const uint32_t size = shape.size();
    const uint32_t leading = shape.read_u32le();
    const uint32_t run_count = size >= 6 ? (size - 6) / 2 : 0;
    std::vector<uint8_t> runs(2 * size_t(run_count));
    shape.read_block(runs.data(), static_cast<uint32_t>(runs.size()));

    uint32_t n = std::min(leading, shape_samples);
    for (uint32_t r = 0; r < run_count && n < shape_samples; ++r) {
        const uint32_t word = uint32_t(runs[2 * r]) << 8 | runs[2 * r + 1];
        const uint32_t length = word >> 2;
        const uint32_t tone = word & 3;
        const uint32_t end = std::min(n + length, shape_samples);
        if (tone != 0) {
            for (uint32_t k = n; k < end; ++k) {
                const uint32_t row = k / shape_side;
                const uint32_t column = k % shape_side;
                ++counts[(row / 4) * side + column / 4].tones[tone - 1];
            }
        }
        n = end;
    }
    return counts;
}

uint32_t channel(uint32_t pixel, int shift) { return pixel >> shift & 0xFF; }

// Blank samples join the most frequent tone, ties going to the lighter one; false for a
// pixel with no shaped sample.
bool join_blanks(ToneCounts& counts)
{
    uint8_t& light = counts.tones[0];
    uint8_t& middle = counts.tones[1];
    uint8_t& dark = counts.tones[2];
    const int shaped = light + middle + dark;
    if (shaped == 0)
        return false;
    const uint8_t blank = static_cast<uint8_t>(16 - shaped);
    if (middle >= dark)
        (light > middle ? light : middle) += blank;
    else
        (light >= dark ? light : dark) += blank;
    return true;
}

// The shape colour of joined tone counts in a colour row: each channel the counts' mean.
uint32_t shape_colour(const ToneCounts& counts, const uint32_t* row)
{
    uint32_t colour = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t mixed
            = (counts.tones[0] * channel(row[0], shift) + counts.tones[1] * channel(row[1], shift)
                  + counts.tones[2] * channel(row[2], shift))
            / 16;
        colour |= mixed << shift;
    }
    return colour;
}

// The source pixel over the shape colour, opaque.
uint32_t over_shape(uint32_t source, uint32_t shape)
{
    const uint32_t alpha = source >> 24;
    if (alpha == 255)
        return source;
    // Over nothing the doubles give the shape's channels back exactly.
    if (alpha == 0)
        return shape;
    const double a = alpha / 255.0;
    uint32_t pixel = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const double mixed = (channel(shape, shift) / 255.0) * (1 - a) + (channel(source, shift) / 255.0) * a;
        pixel |= static_cast<uint32_t>(mixed * 255) << shift;
    }
    return pixel;
}

// Copies 32-bit pixels (rows of width words) into a surface; mirrored turns each row around.
void fill_surface(SDL_Surface* surface, const uint32_t* pixels, int width, bool mirrored)
{
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        uint32_t* to = pixel_row(surface, y);
        const uint32_t* from = pixels + size_t(y) * width;
        if (mirrored)
            std::reverse_copy(from, from + width, to);
        else
            std::copy(from, from + width, to);
    }
    SDL_UnlockSurface(surface);
}

// The top-left 128x128 pixels of the source as ARGB words, its alpha kept; false when the
// source has no surface or is smaller.
bool read_source(const Picture& source, std::vector<uint32_t>& pixels)
{
    SDL_Surface* surface = source.surface();
    if (!surface || surface->w < side || surface->h < side)
        return false;
    SurfaceHandle copy = make_surface(side, side, true);
    if (!copy)
        return false;
    // With blending off the blit copies the source's alpha values.
    const uint32_t flags = surface->flags & (SDL_SRCALPHA | SDL_RLEACCELOK);
    const uint8_t alpha = surface->format->alpha;
    SDL_SetAlpha(surface, 0, SDL_ALPHA_OPAQUE);
    SDL_Rect area { 0, 0, side, side };
    SDL_BlitSurface(surface, &area, copy.get(), nullptr);
    SDL_SetAlpha(surface, flags, alpha);
    pixels.resize(side * side);
    SDL_LockSurface(copy.get());
    for (int y = 0; y < side; ++y)
        std::copy_n(pixel_row(copy.get(), y), side, pixels.data() + size_t(y) * side);
    SDL_UnlockSurface(copy.get());
    return true;
}

// Per-channel mean of each 2x2 block, alpha included, as the 2x enlargement computes it.
std::vector<uint32_t> half_size(const std::vector<uint32_t>& frame)
{
    std::vector<uint32_t> half(half_side * half_side);
    for (int y = 0; y < half_side; ++y) {
        for (int x = 0; x < half_side; ++x) {
            const uint32_t* top = frame.data() + size_t(2 * y) * side + 2 * x;
            const uint32_t samples[4] = { top[0], top[1], top[side], top[side + 1] };
            uint32_t pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                double sum = 0;
                for (uint32_t sample : samples)
                    sum = sum + channel(sample, shift) / 255.0;
                pixel |= static_cast<uint32_t>(sum * 0.25 * 255) << shift;
            }
            half[size_t(y) * half_side + x] = pixel;
        }
    }
    return half;
}

} // namespace

void SpriteSetBank::free_all()
{
    for (auto& set : frames_)
        for (SpriteFrame& frame : set)
            frame.free_surface();
    for (OwnedPicturePair& pair : half_frames_)
        pair.free_surfaces();
}

bool SpriteSetBank::build_set(int set, InStream& shape, const Picture& source)
{
    if (set < 0 || set >= set_count)
        return false;
    auto free_set = [&] {
        for (SpriteFrame& frame : frames_[set])
            frame.free_surface();
        if (set == half_set)
            for (OwnedPicturePair& pair : half_frames_)
                pair.free_surfaces();
    };
    free_set();

    std::vector<uint32_t> source_pixels;
    if (shape.size() < 4 || !read_source(source, source_pixels))
        return false;
    std::vector<ToneCounts> counts = count_tones(shape);
    std::vector<uint8_t> shaped(counts.size());
    for (size_t i = 0; i < counts.size(); ++i)
        shaped[i] = join_blanks(counts[i]);

    std::vector<uint32_t> pixels(side * side);
    for (int j = 0; j < frame_count; ++j) {
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = shaped[i]
                ? over_shape(source_pixels[i], shape_colour(counts[i], sprite_colour_table[j]))
                : source_pixels[i];
        SpriteFrame& frame = frames_[set][j];
        frame.create(side, side, true);
        frame.mirrored().create(side, side, true);
        if (!frame.surface() || !frame.mirrored().surface()) {
            free_set();
            return false;
        }
        fill_surface(frame.surface(), pixels.data(), side, false);
        fill_surface(frame.mirrored().surface(), pixels.data(), side, true);
        frame.apply_alpha_rule();
        frame.mirrored().apply_alpha_rule();

        if (set == half_set) {
            // From the frame's own ARGB pixels, so the half frames keep their alpha even when
            // the settings turn the frames opaque.
            const std::vector<uint32_t> half = half_size(pixels);
            OwnedPicturePair& pair = half_frames_[j];
            pair.b().create(half_side, half_side, true);
            pair.a().create(half_side, half_side, true);
            if (!pair.a().surface() || !pair.b().surface()) {
                free_set();
                return false;
            }
            fill_surface(pair.b().surface(), half.data(), half_side, false);
            fill_surface(pair.a().surface(), half.data(), half_side, true);
        }
    }
    return true;
}

const PicturePair& SpriteSetBank::frame_view(int state, int frame, int kind) const
{
    const int set = pose_index(state, kind);
    if (set < 0 || set >= set_count || frame < 0 || frame >= frame_count)
        return empty_frame.view();
    return frames_[set][frame].view();
}

const PicturePair& SpriteSetBank::half_frame(int k) const
{
    if (k < 0 || k >= frame_count)
        return empty_pair;
    return half_frames_[k];
}
