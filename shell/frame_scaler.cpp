/*
 * Scales an 800x600 frame of 32-bit pixels to the other window sizes with shifts, masks and
 * additions on whole pixels. Except for halving, weight tables say how much each source pixel of a
 * small block gives to each output pixel; realise turns them into shift terms at compile time, and
 * the finished kernels are template arguments of the scalers. At run time scale_frame locks both
 * surfaces, scale_pixels picks the scaler for the size, and scale_blocks walks the frame one row
 * of blocks at a time. A size without a scaler, a failed lock or an output that does not fit ends
 * in blit_centred.
 */
#include "shell/frame_scaler.h"

#include "shell/display.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

// Indexed by shift. Shifting a whole pixel drags the low bits of each channel into the top of the
// one below, and the mask clears them: after a shift of 3 only the low 5 bits of each byte belong
// to their own channel, hence 0x1F.
constexpr uint32_t shift_masks[8]
    = { 0xFFFFFFFF, 0x7F7F7F7F, 0x3F3F3F3F, 0x1F1F1F1F, 0x0F0F0F0F, 0x07070707, 0x03030303, 0x01010101 };

// A source pixel's share of an output pixel, in 128ths; weight 0 marks an unused entry.
struct SourceWeight {
    uint8_t row;
    uint8_t column;
    uint8_t weight;
};
using PixelWeights = std::array<SourceWeight, 4>;

// All four bytes of a mask are alike, so the lowest channel stands for the others. Shift 3 gives
// 31, where an exact eighth of 255 would be 31.875.
constexpr int term_value_at_255(const ScaleTerm& term) { return (255 >> term.shift) & (term.mask & 0xFF); }

// Realises the weights of one output pixel as shift terms. Flooring loses a
// little in every term; where the plain split of the weights into powers of
// two would still push an all-255 block past 255 (the weights add up to as
// much as 136/128), terms are replaced by ones that lose one more step: a
// shift of 6 or 5 keeps only its top bits, or a term is split into two halves.
// Every weight stays exact for a channel value of 128.
constexpr OutputPixelTerms realise(const PixelWeights& weights, int source_size)
{
    // Starts zeroed: entries past count keep mask 0, which term turns into zero.
    OutputPixelTerms result {};
    for (const SourceWeight& entry : weights) {
        if (entry.weight == 0)
            continue;
        // The same row-major index with which scale_block_row fills its block, so source_size has
        // to be the kernel's A.
        const uint8_t source = static_cast<uint8_t>(entry.row * source_size + entry.column);
        // A full weight is a plain copy; the loop below starts at bit 6, worth only 64/128.
        if (entry.weight == 128) {
            result.terms[result.count++] = { source, 0, shift_masks[0] };
            continue;
        }
        // Bit b of a weight is worth 2^b/128, which is a shift by 7 - b. Weight 44 = 32 + 8 + 4
        // becomes shifts 2, 4 and 5, and a channel of 128 then gives 32 + 8 + 4 = 44.
        for (int bit = 6; bit >= 0; --bit) {
            if (entry.weight & (1 << bit)) {
                const uint8_t shift = static_cast<uint8_t>(7 - bit);
                result.terms[result.count++] = { source, shift, shift_masks[shift] };
            }
        }
    }

    // One channel's sum when every source pixel is at 255. No term falls as its input rises, so
    // this is the largest sum possible; at 255 or less, packed pixels can be added without a carry
    // into the next channel.
    int total = 0;
    for (int i = 0; i < result.count; ++i)
        total += term_value_at_255(result.terms[i]);
    // Tries shift 6 first, then shift 5, then a split. The corner weights 59, 30, 30, 17 start at
    // 113 + 56 + 56 + 32 = 257, so two shift-6 terms are trimmed and the total ends at 255.
    while (total > 255) {
        bool reduced = false;
        for (int i = 0; i < result.count && !reduced; ++i) {
            ScaleTerm& term = result.terms[i];
            if (term.shift == 6 && term.mask == shift_masks[6]) {
                // At 255 the term drops from 3 to 2, while 128 >> 6 = 2 passes the mask whole.
                term.mask = 0x02020202;
                reduced = true;
            }
        }
        for (int i = 0; i < result.count && !reduced; ++i) {
            ScaleTerm& term = result.terms[i];
            if (term.shift == 5 && term.mask == shift_masks[5]) {
                term.mask = 0x06060606;
                reduced = true;
            }
        }
        for (int i = 0; i < result.count && !reduced; ++i) {
            ScaleTerm& term = result.terms[i];
            // Two halves lose more to flooring than one term: shift 3 gives 31, two of shift 4
            // give 15 + 15 = 30. A split needs a free slot in terms, and shift 0 is left out
            // because it is a copy.
            if (term.shift >= 1 && term.shift <= 4 && result.count < max_scale_terms) {
                ++term.shift;
                term.mask = shift_masks[term.shift];
                result.terms[result.count++] = term;
                reduced = true;
            }
        }
        if (!reduced)
            break;
        // Each of the three reductions costs exactly one at 255, so the sum need not be added up
        // again.
        --total;
    }
    return result;
}

// The compile-time result for one ratio: A x A source pixels give B x B output pixels, held row by
// row in outputs. Each entry of dark_rows is a set of output rows to darken, bit n for row n; with
// several entries, successive block rows take them in turn.
template <int A, int B, int Variants> struct BlockKernel {
    std::array<OutputPixelTerms, B * B> outputs;
    std::array<uint32_t, Variants> dark_rows;
};

// The kernels below are constexpr, so running past the end of terms in realise would stop the
// build.
template <int A, int B, int Variants>
constexpr BlockKernel<A, B, Variants> make_kernel(
    const std::array<PixelWeights, B * B>& weights, const std::array<uint32_t, Variants>& dark_rows)
{
    BlockKernel<A, B, Variants> kernel {};
    for (int i = 0; i < B * B; ++i)
        kernel.outputs[i] = realise(weights[i], A);
    kernel.dark_rows = dark_rows;
    return kernel;
}

// 3x3 -> 2x2 (size 2).
constexpr std::array<PixelWeights, 4> weights_3x3_to_2x2 = { {
    { { { 0, 0, 59 }, { 0, 1, 30 }, { 1, 0, 30 }, { 1, 1, 17 } } },
    { { { 0, 1, 30 }, { 0, 2, 59 }, { 1, 1, 17 }, { 1, 2, 30 } } },
    { { { 1, 0, 30 }, { 1, 1, 17 }, { 2, 0, 59 }, { 2, 1, 30 } } },
    { { { 1, 1, 17 }, { 1, 2, 30 }, { 2, 1, 30 }, { 2, 2, 59 } } },
} };

// 4x4 -> 3x3 (size 3).
constexpr std::array<PixelWeights, 9> weights_4x4_to_3x3 = { {
    { { { 0, 0, 59 }, { 0, 1, 30 }, { 1, 0, 30 }, { 1, 1, 17 } } },
    { { { 0, 1, 44 }, { 0, 2, 44 }, { 1, 1, 23 }, { 1, 2, 23 } } },
    { { { 0, 2, 30 }, { 0, 3, 59 }, { 1, 2, 17 }, { 1, 3, 30 } } },
    { { { 1, 0, 44 }, { 1, 1, 23 }, { 2, 0, 44 }, { 2, 1, 23 } } },
    { { { 1, 1, 32 }, { 1, 2, 32 }, { 2, 1, 32 }, { 2, 2, 32 } } },
    { { { 1, 2, 23 }, { 1, 3, 44 }, { 2, 2, 23 }, { 2, 3, 44 } } },
    { { { 2, 0, 30 }, { 2, 1, 17 }, { 3, 0, 59 }, { 3, 1, 30 } } },
    { { { 2, 1, 23 }, { 2, 2, 23 }, { 3, 1, 44 }, { 3, 2, 44 } } },
    { { { 2, 2, 17 }, { 2, 3, 30 }, { 3, 2, 30 }, { 3, 3, 59 } } },
} };

// 5x5 -> 6x6 (size 5).
constexpr std::array<PixelWeights, 36> weights_5x5_to_6x6 = { {
    { { { 0, 0, 128 } } },
    { { { 0, 0, 28 }, { 0, 1, 104 } } },
    { { { 0, 1, 53 }, { 0, 2, 79 } } },
    { { { 0, 2, 79 }, { 0, 3, 53 } } },
    { { { 0, 3, 104 }, { 0, 4, 28 } } },
    { { { 0, 4, 128 } } },

    { { { 0, 0, 28 }, { 1, 0, 104 } } },
    { { { 0, 0, 6 }, { 0, 1, 22 }, { 1, 0, 22 }, { 1, 1, 84 } } },
    { { { 0, 1, 12 }, { 0, 2, 16 }, { 1, 1, 43 }, { 1, 2, 64 } } },
    { { { 0, 2, 16 }, { 0, 3, 12 }, { 1, 2, 64 }, { 1, 3, 43 } } },
    { { { 0, 3, 22 }, { 0, 4, 6 }, { 1, 3, 84 }, { 1, 4, 22 } } },
    { { { 0, 4, 28 }, { 1, 4, 104 } } },

    { { { 1, 0, 53 }, { 2, 0, 79 } } },
    { { { 1, 0, 12 }, { 1, 1, 43 }, { 2, 0, 16 }, { 2, 1, 64 } } },
    { { { 1, 1, 22 }, { 1, 2, 32 }, { 2, 1, 32 }, { 2, 2, 48 } } },
    { { { 1, 2, 32 }, { 1, 3, 22 }, { 2, 2, 48 }, { 2, 3, 32 } } },
    { { { 1, 3, 43 }, { 1, 4, 12 }, { 2, 3, 64 }, { 2, 4, 16 } } },
    { { { 1, 4, 53 }, { 2, 4, 79 } } },

    { { { 2, 0, 79 }, { 3, 0, 53 } } },
    { { { 2, 0, 16 }, { 2, 1, 64 }, { 3, 0, 12 }, { 3, 1, 43 } } },
    { { { 2, 1, 32 }, { 2, 2, 48 }, { 3, 1, 22 }, { 3, 2, 32 } } },
    { { { 2, 2, 48 }, { 2, 3, 32 }, { 3, 2, 32 }, { 3, 3, 22 } } },
    { { { 2, 3, 64 }, { 2, 4, 16 }, { 3, 3, 43 }, { 3, 4, 12 } } },
    { { { 2, 4, 79 }, { 3, 4, 53 } } },

    { { { 3, 0, 104 }, { 4, 0, 28 } } },
    { { { 3, 0, 22 }, { 3, 1, 84 }, { 4, 0, 6 }, { 4, 1, 22 } } },
    { { { 3, 1, 43 }, { 3, 2, 64 }, { 4, 1, 12 }, { 4, 2, 16 } } },
    { { { 3, 2, 64 }, { 3, 3, 43 }, { 4, 2, 16 }, { 4, 3, 12 } } },
    { { { 3, 3, 84 }, { 3, 4, 22 }, { 4, 3, 22 }, { 4, 4, 6 } } },
    { { { 3, 4, 104 }, { 4, 4, 28 } } },

    { { { 4, 0, 128 } } },
    { { { 4, 0, 28 }, { 4, 1, 104 } } },
    { { { 4, 1, 53 }, { 4, 2, 79 } } },
    { { { 4, 2, 79 }, { 4, 3, 53 } } },
    { { { 4, 3, 104 }, { 4, 4, 28 } } },
    { { { 4, 4, 128 } } },
} };

// 4x4 -> 5x5 (size 6).
constexpr std::array<PixelWeights, 25> weights_4x4_to_5x5 = { {
    { { { 0, 0, 128 } } },
    { { { 0, 0, 32 }, { 0, 1, 97 } } },
    { { { 0, 1, 64 }, { 0, 2, 64 } } },
    { { { 0, 2, 97 }, { 0, 3, 32 } } },
    { { { 0, 3, 128 } } },

    { { { 0, 0, 32 }, { 1, 0, 97 } } },
    { { { 0, 0, 8 }, { 0, 1, 26 }, { 1, 0, 26 }, { 1, 1, 73 } } },
    { { { 0, 1, 16 }, { 0, 2, 16 }, { 1, 1, 50 }, { 1, 2, 50 } } },
    { { { 0, 2, 26 }, { 0, 3, 8 }, { 1, 2, 73 }, { 1, 3, 26 } } },
    { { { 0, 3, 32 }, { 1, 3, 97 } } },

    { { { 1, 0, 64 }, { 2, 0, 64 } } },
    { { { 1, 0, 16 }, { 1, 1, 50 }, { 2, 0, 16 }, { 2, 1, 50 } } },
    { { { 1, 1, 32 }, { 1, 2, 32 }, { 2, 1, 32 }, { 2, 2, 32 } } },
    { { { 1, 2, 50 }, { 1, 3, 16 }, { 2, 2, 50 }, { 2, 3, 16 } } },
    { { { 1, 3, 64 }, { 2, 3, 64 } } },

    { { { 2, 0, 97 }, { 3, 0, 32 } } },
    { { { 2, 0, 26 }, { 2, 1, 73 }, { 3, 0, 8 }, { 3, 1, 26 } } },
    { { { 2, 1, 50 }, { 2, 2, 50 }, { 3, 1, 16 }, { 3, 2, 16 } } },
    { { { 2, 2, 73 }, { 2, 3, 26 }, { 3, 2, 26 }, { 3, 3, 8 } } },
    { { { 2, 3, 97 }, { 3, 3, 32 } } },

    { { { 3, 0, 128 } } },
    { { { 3, 0, 32 }, { 3, 1, 97 } } },
    { { { 3, 1, 64 }, { 3, 2, 64 } } },
    { { { 3, 2, 97 }, { 3, 3, 32 } } },
    { { { 3, 3, 128 } } },
} };

// Size 7: row_2_to_3 of each frame row and between_rows_2_to_3 between them,
// as one 2x2 -> 3x3 block.
constexpr std::array<PixelWeights, 9> weights_2x2_to_3x3 = { {
    { { { 0, 0, 128 } } },
    { { { 0, 0, 64 }, { 0, 1, 64 } } },
    { { { 0, 1, 128 } } },
    { { { 0, 0, 64 }, { 1, 0, 64 } } },
    { { { 0, 0, 32 }, { 0, 1, 32 }, { 1, 0, 32 }, { 1, 1, 32 } } },
    { { { 0, 1, 64 }, { 1, 1, 64 } } },
    { { { 1, 0, 128 } } },
    { { { 1, 0, 64 }, { 1, 1, 64 } } },
    { { { 1, 1, 128 } } },
} };

// Size 8: row_3_to_5 of each of three frame rows, between_rows_3_to_5 between
// them, as one 3x3 -> 5x5 block.
constexpr std::array<PixelWeights, 5> row_3_to_5(uint8_t r)
{
    // Output columns 0, 2 and 4 copy source columns 0, 1 and 2; columns 1 and 3 mix two of them,
    // two parts of the outer pixel to one of the middle. 88 + 44 is 132, so realise has to trim
    // these terms.
    return { { { { { r, 0, 128 } } }, { { { r, 0, 88 }, { r, 1, 44 } } }, { { { r, 1, 128 } } },
        { { { r, 1, 44 }, { r, 2, 88 } } }, { { { r, 2, 128 } } } } };
}

constexpr std::array<PixelWeights, 5> between_rows_3_to_5(uint8_t u, uint8_t l)
{
    // Takes half from each neighbouring row: 64 + 64 for the copied columns, and 44 and 23 per row
    // where row_3_to_5 has 88 and 44.
    return { { { { { u, 0, 64 }, { l, 0, 64 } } },
        { { { u, 0, 44 }, { u, 1, 23 }, { l, 0, 44 }, { l, 1, 23 } } }, { { { u, 1, 64 }, { l, 1, 64 } } },
        { { { u, 1, 23 }, { u, 2, 44 }, { l, 1, 23 }, { l, 2, 44 } } },
        { { { u, 2, 64 }, { l, 2, 64 } } } } };
}

constexpr std::array<PixelWeights, 25> make_weights_3x3_to_5x5()
{
    const std::array<PixelWeights, 5> rows[5] = { row_3_to_5(0), between_rows_3_to_5(0, 1), row_3_to_5(1),
        between_rows_3_to_5(1, 2), row_3_to_5(2) };
    std::array<PixelWeights, 25> weights {};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            weights[r * 5 + c] = rows[r][c];
    return weights;
}

constexpr std::array<PixelWeights, 25> weights_3x3_to_5x5 = make_weights_3x3_to_5x5();

constexpr uint32_t rows(std::initializer_list<int> list)
{
    uint32_t bits = 0;
    for (int row : list)
        bits |= 1u << row;
    return bits;
}

// A row set of 0 darkens nothing. Kernels need static storage, since they are passed on as const
// auto& template arguments.
constexpr auto kernel_3x3_to_2x2 = make_kernel<3, 2, 1>(weights_3x3_to_2x2, { 0 });
constexpr auto kernel_4x4_to_3x3 = make_kernel<4, 3, 1>(weights_4x4_to_3x3, { 0 });
constexpr auto kernel_5x5_to_6x6 = make_kernel<5, 6, 1>(weights_5x5_to_6x6, { 0 });
// Rows 1 and 4 of every 6 make every third line of the picture dark.
constexpr auto kernel_5x5_to_6x6_scanlines = make_kernel<5, 6, 1>(weights_5x5_to_6x6, { rows({ 1, 4 }) });
constexpr auto kernel_4x4_to_5x5 = make_kernel<4, 5, 1>(weights_4x4_to_5x5, { 0 });
// Variants a, b and c by block row modulo 3: output rows 1, 4, 7, 10, 13 of
// every 15 are darkened.
constexpr auto kernel_4x4_to_5x5_scanlines
    = make_kernel<4, 5, 3>(weights_4x4_to_5x5, { rows({ 1, 4 }), rows({ 2 }), rows({ 0, 3 }) });
constexpr auto kernel_2x2_to_3x3 = make_kernel<2, 3, 1>(weights_2x2_to_3x3, { 0 });
// The dark row is the one mixed from two frame rows, as are rows 1 and 3 in the 3x3 to 5x5 kernel;
// rows taken from a single frame row keep their brightness.
constexpr auto kernel_2x2_to_3x3_scanlines = make_kernel<2, 3, 1>(weights_2x2_to_3x3, { rows({ 1 }) });
constexpr auto kernel_3x3_to_5x5 = make_kernel<3, 5, 1>(weights_3x3_to_5x5, { 0 });
constexpr auto kernel_3x3_to_5x5_scanlines = make_kernel<3, 5, 1>(weights_3x3_to_5x5, { rows({ 1, 3 }) });

// Four blocks side by side, one in each lane, so that every term works on
// four pixels at once.
using Lanes = uint32_t __attribute__((vector_size(16)));

// Pixel is uint32_t or Lanes; with a vector, shift and mask act on every lane. Source, Shift and
// Mask are template arguments, so the branch is chosen at compile time.
template <uint8_t Source, uint8_t Shift, uint32_t Mask, typename Pixel> inline Pixel term(const Pixel* block)
{
    if constexpr (Mask == 0)
        return Pixel {};
    else if constexpr (Shift == 0)
        return block[Source];
    else
        return (block[Source] >> Shift) & Mask;
}

template <const auto& Kernel, size_t Output, typename Pixel, size_t... Term>
inline Pixel output_pixel(const Pixel* block, std::index_sequence<Term...>)
{
    return (Pixel {} + ...
        + term<Kernel.outputs[Output].terms[Term].source, Kernel.outputs[Output].terms[Term].shift,
            Kernel.outputs[Output].terms[Term].mask>(block));
}

template <const auto& Kernel, size_t Output, uint32_t Dark, int B, typename Pixel>
inline Pixel finished_pixel(const Pixel* block)
{
    const Pixel value = output_pixel<Kernel, Output>(block, std::make_index_sequence<max_scale_terms> {});
    // Halves all channels at once, 200 becoming 100; the mask drops the bit that each channel
    // takes over from the one above.
    if constexpr ((Dark & (1u << (Output / B))) != 0)
        return (value >> 1) & 0x7F7F7F7F;
    else
        return value;
}

template <const auto& Kernel, int B, uint32_t Dark, size_t... Output>
inline void write_block(const uint32_t* block, uint32_t* out, int pitch, std::index_sequence<Output...>)
{
    ((out[static_cast<int>(Output / B) * pitch + static_cast<int>(Output % B)]
         = finished_pixel<Kernel, Output, Dark, B>(block)),
        ...);
}

template <const auto& Kernel, int B, uint32_t Dark, size_t... Output>
inline void write_lane_blocks(const Lanes* block, uint32_t* out, int pitch, std::index_sequence<Output...>)
{
    // Lane n belongs to the block n places to the right, so its pixel goes n * B further along the
    // same output row.
    const auto store = [&](int row, int column, const Lanes value) {
        uint32_t* target = out + row * pitch + column;
        target[0] = value[0];
        target[B] = value[1];
        target[2 * B] = value[2];
        target[3 * B] = value[3];
    };
    (store(static_cast<int>(Output / B), static_cast<int>(Output % B),
         finished_pixel<Kernel, Output, Dark, B>(block)),
        ...);
}

// One row of blocks: A frame rows to B output rows.
template <const auto& Kernel, int A, int B, uint32_t Dark>
void scale_block_row(const uint32_t* source, int source_pitch, uint32_t* out, int out_pitch, int blocks)
{
    // Groups of four come first, then single blocks. 800 / 3 = 266 blocks make 66 groups and leave
    // 2; with A of 2, 4 or 5 none are left over.
    int j = 0;
    for (; j + 4 <= blocks; j += 4) {
        Lanes block[A * A];
        for (int r = 0; r < A; ++r)
            for (int c = 0; c < A; ++c) {
                const uint32_t* pixel = source + r * source_pitch + c;
                block[r * A + c] = Lanes { pixel[0], pixel[A], pixel[2 * A], pixel[3 * A] };
            }
        write_lane_blocks<Kernel, B, Dark>(block, out, out_pitch, std::make_index_sequence<B * B> {});
        source += 4 * A;
        out += 4 * B;
    }
    for (; j < blocks; ++j) {
        uint32_t block[A * A];
        for (int r = 0; r < A; ++r)
            for (int c = 0; c < A; ++c)
                block[r * A + c] = source[r * source_pitch + c];
        write_block<Kernel, B, Dark>(block, out, out_pitch, std::make_index_sequence<B * B> {});
        source += A;
        out += B;
    }
}

// The scalers write without bounds tests, so the whole output area is checked once here, along
// with a null pixel pointer.
bool output_fits(const PixelFrame& destination, int width, int height)
{
    return destination.pixels && width <= destination.width && height <= destination.height;
}

// Top-left pixel of the centred output grid.
uint32_t* output_origin(const PixelFrame& destination, int width, int height)
{
    // Spare pixels are split between the two sides and not written: an output 1330 wide in 1333
    // columns starts at x = 1. output_fits has to hold first, or the offset could turn negative.
    const int x = (destination.width - width) / 2;
    const int y = (destination.height - height) / 2;
    return destination.pixels + y * destination.pitch + x;
}

template <const auto& Kernel, int A, int B>
bool scale_blocks(const PixelFrame& source, const PixelFrame& destination)
{
    // Only whole blocks are drawn. With A = 3 they cover 798 of the 800 columns, so the last two
    // are left out and the output is 532x400 or 1330x1000. The source size is not tested, so the
    // caller has to supply at least 800x600.
    constexpr int block_columns = 800 / A;
    constexpr int block_rows = 600 / A;
    if (!source.pixels || !output_fits(destination, block_columns * B, block_rows * B))
        return false;
    uint32_t* out = output_origin(destination, block_columns * B, block_rows * B);
    constexpr int variants = static_cast<int>(Kernel.dark_rows.size());
    for (int i = 0; i < block_rows; ++i) {
        const uint32_t* in = source.pixels + i * A * source.pitch;
        uint32_t* out_row = out + i * B * destination.pitch;
        // The dark rows are a template argument, so a run-time variant has to choose among
        // separate instances. The 4x4 to 5x5 scanlines need three: darkening every third row does
        // not fit a block of 5 rows and repeats only after 15.
        const int variant = i % variants;
        if (variant == 0)
            scale_block_row<Kernel, A, B, Kernel.dark_rows[0]>(
                in, source.pitch, out_row, destination.pitch, block_columns);
        else if constexpr (variants > 1) {
            if (variant == 1)
                scale_block_row<Kernel, A, B, Kernel.dark_rows[1 % variants]>(
                    in, source.pitch, out_row, destination.pitch, block_columns);
            else
                scale_block_row<Kernel, A, B, Kernel.dark_rows[2 % variants]>(
                    in, source.pitch, out_row, destination.pitch, block_columns);
        }
    }
    return true;
}

// The view keeps pointers into the kernel, so the kernel has to outlive it, as the constexpr ones
// above do.
template <int A, int B, int V> constexpr BlockKernelView view_of(const BlockKernel<A, B, V>& kernel)
{
    return { A, B, kernel.outputs.data(), kernel.dark_rows.data(), V };
}

const BlockKernelView view_3x3_to_2x2 = view_of(kernel_3x3_to_2x2);
const BlockKernelView view_4x4_to_3x3 = view_of(kernel_4x4_to_3x3);
const BlockKernelView view_5x5_to_6x6 = view_of(kernel_5x5_to_6x6);
const BlockKernelView view_5x5_to_6x6_scanlines = view_of(kernel_5x5_to_6x6_scanlines);
const BlockKernelView view_4x4_to_5x5 = view_of(kernel_4x4_to_5x5);
const BlockKernelView view_4x4_to_5x5_scanlines = view_of(kernel_4x4_to_5x5_scanlines);
const BlockKernelView view_2x2_to_3x3 = view_of(kernel_2x2_to_3x3);
const BlockKernelView view_2x2_to_3x3_scanlines = view_of(kernel_2x2_to_3x3_scanlines);
const BlockKernelView view_3x3_to_5x5 = view_of(kernel_3x3_to_5x5);
const BlockKernelView view_3x3_to_5x5_scanlines = view_of(kernel_3x3_to_5x5_scanlines);

// A null surface or a failed lock gives null. With lock set, a non-null result has to be paired
// with release_pixels.
uint32_t* surface_pixels(SDL_Surface* surface, bool lock)
{
    if (!surface)
        return nullptr;
    if (lock && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0)
        return nullptr;
    return static_cast<uint32_t*>(surface->pixels);
}

// Asks SDL_MUSTLOCK again instead of remembering the lock, so it belongs only after a successful
// surface_pixels with lock set.
void release_pixels(SDL_Surface* surface)
{
    if (surface && SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}

// SDL gives the pitch in bytes and the scalers count in pixels; dividing by 4 holds for 32-bit
// surfaces only.
PixelFrame frame_of(SDL_Surface* surface, uint32_t* pixels)
{
    return { pixels, surface->pitch / 4, surface->w, surface->h };
}

SDL_Surface* scale_destination() { return scaled_surface ? scaled_surface : screen_surface; }

}

// Null for sizes 1 and 4 and for anything outside 1 to 8, as halving works without a kernel. Sizes
// 2 and 3 have no scanline form and ignore the flag. The views are static, so the caller must not
// free them.
const BlockKernelView* block_kernel(int size, bool scanlines)
{
    switch (size) {
    case 2:
        return &view_3x3_to_2x2;
    case 3:
        return &view_4x4_to_3x3;
    case 5:
        return scanlines ? &view_5x5_to_6x6_scanlines : &view_5x5_to_6x6;
    case 6:
        return scanlines ? &view_4x4_to_5x5_scanlines : &view_4x4_to_5x5;
    case 7:
        return scanlines ? &view_2x2_to_3x3_scanlines : &view_2x2_to_3x3;
    case 8:
        return scanlines ? &view_3x3_to_5x5_scanlines : &view_3x3_to_5x5;
    default:
        return nullptr;
    }
}

bool scale_half(const PixelFrame& source, const PixelFrame& destination)
{
    if (!source.pixels || !output_fits(destination, 400, 300))
        return false;
    uint32_t* out = output_origin(destination, 400, 300);
    // Each row: half of (half the left pixel + half the right pixel).
    const auto pair_mean = [](auto left, auto right) {
        // Halving before each addition keeps a channel within its byte: 255 and 255 give 127 + 127
        // = 254, then 127. The two rows then add up to at most 254.
        return ((((left >> 1) & 0x7F7F7F7F) + ((right >> 1) & 0x7F7F7F7F)) >> 1) & 0x7F7F7F7F;
    };
    for (int i = 0; i < 300; ++i) {
        const uint32_t* upper = source.pixels + 2 * i * source.pitch;
        const uint32_t* lower = upper + source.pitch;
        uint32_t* out_row = out + i * destination.pitch;
        for (int j = 0; j < 400; j += 4) {
            const Lanes upper_left = { upper[0], upper[2], upper[4], upper[6] };
            const Lanes upper_right = { upper[1], upper[3], upper[5], upper[7] };
            const Lanes lower_left = { lower[0], lower[2], lower[4], lower[6] };
            const Lanes lower_right = { lower[1], lower[3], lower[5], lower[7] };
            const Lanes value = pair_mean(upper_left, upper_right) + pair_mean(lower_left, lower_right);
            // memcpy works at any address, while a store through a Lanes pointer would assume
            // 16-byte alignment, which out_row + j need not have.
            memcpy(out_row + j, &value, sizeof value);
            upper += 8;
            lower += 8;
        }
    }
    return true;
}

// In this and the wrappers below, A and B have to agree with the kernel, as scale_blocks takes its
// block sizes from them.
bool scale_two_thirds(const PixelFrame& source, const PixelFrame& destination)
{
    return scale_blocks<kernel_3x3_to_2x2, 3, 2>(source, destination);
}

bool scale_three_quarters(const PixelFrame& source, const PixelFrame& destination)
{
    return scale_blocks<kernel_4x4_to_3x3, 4, 3>(source, destination);
}

bool scale_six_fifths(const PixelFrame& source, const PixelFrame& destination)
{
    return scale_blocks<kernel_5x5_to_6x6, 5, 6>(source, destination);
}

bool scale_six_fifths_scanlines(const PixelFrame& source, const PixelFrame& destination)
{
    return scale_blocks<kernel_5x5_to_6x6_scanlines, 5, 6>(source, destination);
}

bool scale_five_quarters(const PixelFrame& source, const PixelFrame& destination)
{
    return scale_blocks<kernel_4x4_to_5x5, 4, 5>(source, destination);
}

bool scale_five_quarters_scanlines(const PixelFrame& source, const PixelFrame& destination)
{
    return scale_blocks<kernel_4x4_to_5x5_scanlines, 4, 5>(source, destination);
}

bool scale_three_halves(const PixelFrame& source, const PixelFrame& destination)
{
    return scale_blocks<kernel_2x2_to_3x3, 2, 3>(source, destination);
}

bool scale_three_halves_scanlines(const PixelFrame& source, const PixelFrame& destination)
{
    return scale_blocks<kernel_2x2_to_3x3_scanlines, 2, 3>(source, destination);
}

bool scale_five_thirds(const PixelFrame& source, const PixelFrame& destination)
{
    return scale_blocks<kernel_3x3_to_5x5, 3, 5>(source, destination);
}

bool scale_five_thirds_scanlines(const PixelFrame& source, const PixelFrame& destination)
{
    return scale_blocks<kernel_3x3_to_5x5_scanlines, 3, 5>(source, destination);
}

// Size 4, unknown sizes and outputs that do not fit give false, and scale_frame then blits
// instead. Sizes 1 to 3 are drawn without scanlines even when these are asked for.
bool scale_pixels(const PixelFrame& source, const PixelFrame& destination, int size, bool scanlines)
{
    switch (size) {
    case 1:
        return scale_half(source, destination);
    case 2:
        return scale_two_thirds(source, destination);
    case 3:
        return scale_three_quarters(source, destination);
    case 5:
        return scanlines ? scale_six_fifths_scanlines(source, destination)
                         : scale_six_fifths(source, destination);
    case 6:
        return scanlines ? scale_five_quarters_scanlines(source, destination)
                         : scale_five_quarters(source, destination);
    case 7:
        return scanlines ? scale_three_halves_scanlines(source, destination)
                         : scale_three_halves(source, destination);
    case 8:
        return scanlines ? scale_five_thirds_scanlines(source, destination)
                         : scale_five_thirds(source, destination);
    default:
        return false;
    }
}

void blit_centred(SDL_Surface* source, SDL_Surface* destination)
{
    if (!source || !destination)
        return;
    SDL_Rect place;
    // Negative when the source is larger, and SDL then clips: an 800 wide frame on a 400 wide
    // surface starts at -200 and shows its middle.
    place.x = static_cast<Sint16>((destination->w - source->w) / 2);
    place.y = static_cast<Sint16>((destination->h - source->h) / 2);
    place.w = 0;
    place.h = 0;
    SDL_BlitSurface(source, nullptr, destination, &place);
}

void scale_frame(SDL_Surface* source, SDL_Surface* destination, int size, bool scanlines)
{
    if (!source || !destination)
        return;
    // The scalers read 800x600 four-byte pixels unchecked, so depth and source size are tested
    // here. A larger source is read from its top-left corner.
    const bool pixel_scaler = size >= 1 && size <= 8 && size != 4 && source->format->BitsPerPixel == 32
        && destination->format->BitsPerPixel == 32 && source->w >= 800 && source->h >= 600;
    if (pixel_scaler) {
        uint32_t* in = surface_pixels(source, true);
        // The destination is locked only once the source is, and each is released by its own test,
        // so a failed second lock still frees the first.
        uint32_t* out = in ? surface_pixels(destination, true) : nullptr;
        bool drawn = false;
        if (in && out)
            drawn = scale_pixels(frame_of(source, in), frame_of(destination, out), size, scanlines);
        if (in)
            release_pixels(source);
        if (out)
            release_pixels(destination);
        // Both locks have to be gone before the blit below, because SDL refuses to blit locked
        // surfaces.
        if (drawn)
            return;
    }
    blit_centred(source, destination);
}

void scale_frame(int size) { scale_frame(draw_target, scale_destination(), size, scanlines_enabled != 0); }

// Lock and unlock each look the surface up anew, so draw_target, and scaled_surface for the second
// pair, must not change between the two calls.
uint32_t* lock_draw_target() { return surface_pixels(draw_target, true); }
void unlock_draw_target() { release_pixels(draw_target); }
uint32_t* lock_scale_destination() { return surface_pixels(scale_destination(), true); }
void unlock_scale_destination() { release_pixels(scale_destination()); }
