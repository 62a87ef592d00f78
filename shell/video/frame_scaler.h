#pragma once

#include <SDL/SDL.h>

#include <cstdint>

// A block of 32-bit pixels; pitch in pixels.
struct PixelFrame {
    uint32_t* pixels;
    int pitch;
    int width;
    int height;
};

// One term of an output pixel: (source pixel >> shift) & mask. Each channel
// becomes channel / 2^shift; a mask with fewer bits keeps only the top bits.
struct ScaleTerm {
    uint8_t source; // index into the kernel's source block, row-major
    uint8_t shift;
    uint32_t mask;
};

constexpr int max_scale_terms = 16;

struct OutputPixelTerms {
    ScaleTerm terms[max_scale_terms];
    int count;
};

// Maps a source_size x source_size block of frame pixels to an output_size x
// output_size block; every output pixel is the plain sum of its terms.
struct BlockKernelView {
    int source_size;
    int output_size;
    const OutputPixelTerms* outputs; // output_size * output_size, row-major
    // Bit r set: output row r of the block is darkened, for each block-row variant.
    const uint32_t* dark_rows;
    int dark_variants; // the variant is the block row modulo this
};

// The kernel that draws size 2, 3 or 5 to 8 (with or without scanlines); null for the others.
const BlockKernelView* block_kernel(int size, bool scanlines);

// Sizes 1 to 8; each renders the 800x600 source centred into the destination.
// The destination must hold the size's output (false and nothing drawn otherwise).
bool scale_half(const PixelFrame& source, const PixelFrame& destination);
bool scale_two_thirds(const PixelFrame& source, const PixelFrame& destination);
bool scale_three_quarters(const PixelFrame& source, const PixelFrame& destination);
bool scale_six_fifths(const PixelFrame& source, const PixelFrame& destination);
bool scale_six_fifths_scanlines(const PixelFrame& source, const PixelFrame& destination);
bool scale_five_quarters(const PixelFrame& source, const PixelFrame& destination);
bool scale_five_quarters_scanlines(const PixelFrame& source, const PixelFrame& destination);
bool scale_three_halves(const PixelFrame& source, const PixelFrame& destination);
bool scale_three_halves_scanlines(const PixelFrame& source, const PixelFrame& destination);
bool scale_five_thirds(const PixelFrame& source, const PixelFrame& destination);
bool scale_five_thirds_scanlines(const PixelFrame& source, const PixelFrame& destination);

// The scaler of a size number on plain pixel frames; false when the size's
// output does not fit or the size has no scaler (4 and others).
bool scale_pixels(const PixelFrame& source, const PixelFrame& destination, int size, bool scanlines);

// Whether the scalers may use AVX2 lanes where the processor has them (the
// default); tests turn this off to check the SSE2 lanes on such processors.
void allow_wide_scaler_lanes(bool allowed);

// An SDL blit of the whole source centred on the destination (clipped).
void blit_centred(SDL_Surface* source, SDL_Surface* destination);

// Renders the 800x600 source surface into the destination at the ratio of the
// size, centred. Both surfaces are 32-bit; a destination too small for the
// size gets a centred copy instead.
void scale_frame(SDL_Surface* source, SDL_Surface* destination, int size, bool scanlines);
// The same from draw_target into the scaled surface (or the screen without one).
void scale_frame(int size);

uint32_t* lock_draw_target();
void unlock_draw_target();
uint32_t* lock_scale_destination();
void unlock_scale_destination();
