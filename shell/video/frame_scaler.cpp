#include "shell/video/frame_scaler.h"

#include "shell/video/display.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr uint32_t shift_masks[8]
    = { 0xFFFFFFFF, 0x7F7F7F7F, 0x3F3F3F3F, 0x1F1F1F1F, 0x0F0F0F0F, 0x07070707, 0x03030303, 0x01010101 };

// A source pixel's share of an output pixel, in 128ths; weight 0 marks an unused entry.
struct SourceWeight {
    uint8_t row;
    uint8_t column;
    uint8_t weight;
};
using PixelWeights = std::array<SourceWeight, 4>;

constexpr int term_value_at_255(const ScaleTerm& term) { return (255 >> term.shift) & (term.mask & 0xFF); }

// Realises the weights of one output pixel as shift terms. Flooring loses a
// little in every term; where the plain split of the weights into powers of
// two would still push an all-255 block past 255 (the weights add up to as
// much as 136/128), terms are replaced by ones that lose one more step: a
// shift of 6 or 5 keeps only its top bits, or a term is split into two halves.
// Every weight stays exact for a channel value of 128.
constexpr OutputPixelTerms realise(const PixelWeights& weights, int source_size)
{
    OutputPixelTerms result {};
    for (const SourceWeight& entry : weights) {
        if (entry.weight == 0)
            continue;
        const uint8_t source = static_cast<uint8_t>(entry.row * source_size + entry.column);
        if (entry.weight == 128) {
            result.terms[result.count++] = { source, 0, shift_masks[0] };
            continue;
        }
        for (int bit = 6; bit >= 0; --bit) {
            if (entry.weight & (1 << bit)) {
                const uint8_t shift = static_cast<uint8_t>(7 - bit);
                result.terms[result.count++] = { source, shift, shift_masks[shift] };
            }
        }
    }

    int total = 0;
    for (int i = 0; i < result.count; ++i)
        total += term_value_at_255(result.terms[i]);
    while (total > 255) {
        bool reduced = false;
        for (int i = 0; i < result.count && !reduced; ++i) {
            ScaleTerm& term = result.terms[i];
            if (term.shift == 6 && term.mask == shift_masks[6]) {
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
            if (term.shift >= 1 && term.shift <= 4 && result.count < max_scale_terms) {
                ++term.shift;
                term.mask = shift_masks[term.shift];
                result.terms[result.count++] = term;
                reduced = true;
            }
        }
        if (!reduced)
            break;
        --total;
    }
    return result;
}

template <int A, int B, int Variants> struct BlockKernel {
    std::array<OutputPixelTerms, B * B> outputs;
    std::array<uint32_t, Variants> dark_rows;
};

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
    return { { { { { r, 0, 128 } } }, { { { r, 0, 88 }, { r, 1, 44 } } }, { { { r, 1, 128 } } },
        { { { r, 1, 44 }, { r, 2, 88 } } }, { { { r, 2, 128 } } } } };
}

constexpr std::array<PixelWeights, 5> between_rows_3_to_5(uint8_t u, uint8_t l)
{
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

constexpr auto kernel_3x3_to_2x2 = make_kernel<3, 2, 1>(weights_3x3_to_2x2, { 0 });
constexpr auto kernel_4x4_to_3x3 = make_kernel<4, 3, 1>(weights_4x4_to_3x3, { 0 });
constexpr auto kernel_5x5_to_6x6 = make_kernel<5, 6, 1>(weights_5x5_to_6x6, { 0 });
constexpr auto kernel_5x5_to_6x6_scanlines = make_kernel<5, 6, 1>(weights_5x5_to_6x6, { rows({ 1, 4 }) });
constexpr auto kernel_4x4_to_5x5 = make_kernel<4, 5, 1>(weights_4x4_to_5x5, { 0 });
// Variants a, b and c by block row modulo 3: output rows 1, 4, 7, 10, 13 of
// every 15 are darkened.
constexpr auto kernel_4x4_to_5x5_scanlines
    = make_kernel<4, 5, 3>(weights_4x4_to_5x5, { rows({ 1, 4 }), rows({ 2 }), rows({ 0, 3 }) });
constexpr auto kernel_2x2_to_3x3 = make_kernel<2, 3, 1>(weights_2x2_to_3x3, { 0 });
constexpr auto kernel_2x2_to_3x3_scanlines = make_kernel<2, 3, 1>(weights_2x2_to_3x3, { rows({ 1 }) });
constexpr auto kernel_3x3_to_5x5 = make_kernel<3, 5, 1>(weights_3x3_to_5x5, { 0 });
constexpr auto kernel_3x3_to_5x5_scanlines = make_kernel<3, 5, 1>(weights_3x3_to_5x5, { rows({ 1, 3 }) });

// Several blocks side by side, one in each lane of a vector, so that every
// term works on several pixels at once: four lanes in SSE2 registers, eight
// where the processor has AVX2.
using Lanes4 = uint32_t __attribute__((vector_size(16)));
using Lanes8 = uint32_t __attribute__((vector_size(32)));
template <typename V> constexpr int lanes_in = static_cast<int>(sizeof(V) / sizeof(uint32_t));

// The terms of every output pixel ordered by source, then by falling shift and
// mask. The terms an output pixel takes from one source pixel then form one
// sum, and the same sum (or the same tail of it) in another output pixel of
// the block is computed only once.
constexpr bool comes_before(const ScaleTerm& a, const ScaleTerm& b)
{
    if (a.source != b.source)
        return a.source < b.source;
    if (a.shift != b.shift)
        return a.shift > b.shift;
    return a.mask > b.mask;
}

template <size_t N>
constexpr std::array<OutputPixelTerms, N> grouped_by_source(const std::array<OutputPixelTerms, N>& outputs)
{
    std::array<OutputPixelTerms, N> result = outputs;
    for (OutputPixelTerms& pixel : result)
        for (int i = 1; i < pixel.count; ++i)
            for (int j = i; j > 0 && comes_before(pixel.terms[j], pixel.terms[j - 1]); --j) {
                const ScaleTerm moved = pixel.terms[j];
                pixel.terms[j] = pixel.terms[j - 1];
                pixel.terms[j - 1] = moved;
            }
    return result;
}

template <const auto& Kernel> constexpr auto grouped_outputs = grouped_by_source(Kernel.outputs);
template <const auto& Kernel> constexpr auto plain_outputs = Kernel.outputs;

template <uint8_t Source, uint8_t Shift, uint32_t Mask, typename Pixel> inline Pixel term(const Pixel* block)
{
    if constexpr (Shift == 0)
        return block[Source];
    else
        return (block[Source] >> Shift) & Mask;
}

constexpr int next_source(const OutputPixelTerms& terms, int t)
{
    const int source = terms.terms[t].source;
    while (t < terms.count && terms.terms[t].source == source)
        ++t;
    return t;
}

// The terms from T to the last one of the same source, for one channel value.
// Every term adds fixed amounts for some bits of the channel, so the sum is
// the value of the low nibble plus the value of the high nibble.
template <const auto& Outputs, size_t Output, int T> constexpr int source_sum_of_channel(int channel)
{
    const OutputPixelTerms& terms = Outputs[Output];
    int value = 0;
    for (int t = T; t < next_source(terms, T); ++t)
        value += (channel >> terms.terms[t].shift) & static_cast<int>(terms.terms[t].mask & 0xFF);
    return value;
}

// Both nibble tables, repeated for the two 128-bit halves of a register.
template <const auto& Outputs, size_t Output, int T>
constexpr std::array<uint8_t, 32> nibble_table(int nibble_shift)
{
    static_assert(source_sum_of_channel<Outputs, Output, T>(255) <= 255, "a channel's sum fits its byte");
    std::array<uint8_t, 32> table {};
    for (int nibble = 0; nibble < 16; ++nibble)
        table[nibble] = table[nibble + 16]
            = static_cast<uint8_t>(source_sum_of_channel<Outputs, Output, T>(nibble << nibble_shift));
    return table;
}

#if defined(__x86_64__) && defined(__GNUC__)
constexpr bool nibble_tables = true;

// The sum of the terms looked up for both nibbles of every channel at once.
// Written as AVX2 assembly: it is only ever inlined into AVX2 functions, and
// an intrinsic would need the AVX2 target on every template on the way.
template <const auto& Outputs, size_t Output, int T>
__attribute__((always_inline)) inline Lanes8 nibble_sum(const Lanes8 pixel)
{
    alignas(32) static constexpr std::array<uint8_t, 32> low = nibble_table<Outputs, Output, T>(0);
    alignas(32) static constexpr std::array<uint8_t, 32> high = nibble_table<Outputs, Output, T>(4);
    Lanes8 low_table, high_table;
    memcpy(&low_table, low.data(), sizeof low_table);
    memcpy(&high_table, high.data(), sizeof high_table);
    Lanes8 low_values = pixel & 0x0F0F0F0F;
    Lanes8 high_values = (pixel >> 4) & 0x0F0F0F0F;
    asm("vpshufb %1, %2, %0" : "=x"(low_values) : "x"(low_values), "x"(low_table));
    asm("vpshufb %1, %2, %0" : "=x"(high_values) : "x"(high_values), "x"(high_table));
    return low_values + high_values;
}
#else
constexpr bool nibble_tables = false;
template <const auto& Outputs, size_t Output, int T> Lanes8 nibble_sum(Lanes8 pixel);
#endif

// The terms T to the last one of the same source, added from the last. In
// eight lanes a sum of four or more terms is looked up by nibbles instead: two
// byte shuffles beat that many shifts and masks, while shorter sums stay on
// the shift units and leave the shuffle unit to the loads and stores.
constexpr int nibble_lookup_terms = 4;

template <const auto& Outputs, size_t Output, int T, typename Pixel>
inline Pixel source_sum(const Pixel* block)
{
    constexpr const OutputPixelTerms& terms = Outputs[Output];
    constexpr ScaleTerm first = terms.terms[T];
    if constexpr (nibble_tables
        && std::is_same_v<Pixel, Lanes8> && next_source(terms, T) - T >= nibble_lookup_terms)
        return nibble_sum<Outputs, Output, T>(block[first.source]);
    else {
        const Pixel value = term<first.source, first.shift, first.mask>(block);
        if constexpr (T + 1 < terms.count && terms.terms[T + 1].source == first.source)
            return value + source_sum<Outputs, Output, T + 1>(block);
        else
            return value;
    }
}

// The per-source sums from term T on.
template <const auto& Outputs, size_t Output, int T, typename Pixel> inline Pixel sum_from(const Pixel* block)
{
    constexpr const OutputPixelTerms& terms = Outputs[Output];
    constexpr int next = next_source(terms, T);
    const Pixel value = source_sum<Outputs, Output, T>(block);
    if constexpr (next < terms.count)
        return value + sum_from<Outputs, Output, next>(block);
    else
        return value;
}

// All terms added in their order, which keeps fewer registers busy.
template <const auto& Outputs, size_t Output, typename Pixel, size_t... Term>
inline Pixel plain_sum(const Pixel* block, std::index_sequence<Term...>)
{
    constexpr const OutputPixelTerms& terms = Outputs[Output];
    return (Pixel {} + ...
        + term<terms.terms[Term].source, terms.terms[Term].shift, terms.terms[Term].mask>(block));
}

template <const auto& Outputs, size_t Output, bool Dark, typename Pixel>
inline Pixel output_pixel(const Pixel* block)
{
    constexpr int count = Outputs[Output].count;
    const Pixel value = std::is_same_v<Pixel, Lanes4>
        ? plain_sum<Outputs, Output>(block, std::make_index_sequence<count> {})
        : sum_from<Outputs, Output, 0>(block);
    if constexpr (Dark)
        return (value >> 1) & 0x7F7F7F7F;
    else
        return value;
}

// Picks lane l of the result from pixel Map::at(l) of a run of vectors (pixel
// n is lane n % N of vector n / N), one shuffle per vector used.
template <typename Map> constexpr int vector_of(int lane) { return Map::at(lane) / Map::lanes; }
template <typename Map> constexpr int place_of(int lane) { return Map::at(lane) % Map::lanes; }

template <typename Map> constexpr int first_vector()
{
    int first = vector_of<Map>(0);
    for (int lane = 1; lane < Map::lanes; ++lane)
        first = vector_of<Map>(lane) < first ? vector_of<Map>(lane) : first;
    return first;
}

template <typename Map> constexpr int last_vector()
{
    int last = vector_of<Map>(0);
    for (int lane = 1; lane < Map::lanes; ++lane)
        last = vector_of<Map>(lane) > last ? vector_of<Map>(lane) : last;
    return last;
}

template <typename Map> constexpr bool uses(int vector)
{
    for (int lane = 0; lane < Map::lanes; ++lane)
        if (vector_of<Map>(lane) == vector)
            return true;
    return false;
}

// Shuffle masks: the first vector alone, then each further vector merged in.
template <typename Map> constexpr uint32_t first_index(int vector, int lane)
{
    return static_cast<uint32_t>(vector_of<Map>(lane) == vector ? place_of<Map>(lane) : lane);
}

template <typename Map> constexpr uint32_t merge_index(int vector, int lane)
{
    return static_cast<uint32_t>(vector_of<Map>(lane) == vector ? Map::lanes + place_of<Map>(lane) : lane);
}

template <typename V, typename Map, size_t... Lane>
constexpr V first_mask(int vector, std::index_sequence<Lane...>)
{
    return V { first_index<Map>(vector, Lane)... };
}

template <typename V, typename Map, size_t... Lane>
constexpr V merge_mask(int vector, std::index_sequence<Lane...>)
{
    return V { merge_index<Map>(vector, Lane)... };
}

template <typename V, typename Map, int Vector, int Last> inline V merge_from(const V* vectors, V picked)
{
    if constexpr (Vector > Last)
        return picked;
    else {
        if constexpr (uses<Map>(Vector)) {
            constexpr V mask = merge_mask<V, Map>(Vector, std::make_index_sequence<Map::lanes> {});
            picked = __builtin_shuffle(picked, vectors[Vector], mask);
        }
        return merge_from<V, Map, Vector + 1, Last>(vectors, picked);
    }
}

// Where every lane comes from a different place, the vectors are first
// blended lane by lane and then permuted once.
template <typename Map> constexpr bool distinct_places()
{
    for (int a = 0; a < Map::lanes; ++a)
        for (int b = a + 1; b < Map::lanes; ++b)
            if (place_of<Map>(a) == place_of<Map>(b))
                return false;
    return true;
}

template <typename Map> constexpr int vector_at_place(int place)
{
    for (int lane = 0; lane < Map::lanes; ++lane)
        if (place_of<Map>(lane) == place)
            return vector_of<Map>(lane);
    return first_vector<Map>();
}

template <typename V, typename Map, size_t... Place>
constexpr V blend_mask(int vector, std::index_sequence<Place...>)
{
    return V { static_cast<uint32_t>(
        vector_at_place<Map>(static_cast<int>(Place)) == vector ? Map::lanes + Place : Place)... };
}

template <typename V, typename Map, size_t... Lane> constexpr V place_mask(std::index_sequence<Lane...>)
{
    return V { static_cast<uint32_t>(place_of<Map>(static_cast<int>(Lane)))... };
}

template <typename V, typename Map, int Vector, int Last> inline V blend_from(const V* vectors, V blended)
{
    if constexpr (Vector > Last)
        return blended;
    else {
        if constexpr (uses<Map>(Vector)) {
            constexpr V mask = blend_mask<V, Map>(Vector, std::make_index_sequence<Map::lanes> {});
            blended = __builtin_shuffle(blended, vectors[Vector], mask);
        }
        return blend_from<V, Map, Vector + 1, Last>(vectors, blended);
    }
}

template <typename V, typename Map> inline V pick(const V* vectors)
{
    constexpr int first = first_vector<Map>();
    if constexpr (distinct_places<Map>()) {
        const V blended = blend_from<V, Map, first + 1, last_vector<Map>()>(vectors, vectors[first]);
        constexpr V mask = place_mask<V, Map>(std::make_index_sequence<Map::lanes> {});
        return __builtin_shuffle(blended, mask);
    } else {
        constexpr V mask = first_mask<V, Map>(first, std::make_index_sequence<Map::lanes> {});
        return merge_from<V, Map, first + 1, last_vector<Map>()>(
            vectors, __builtin_shuffle(vectors[first], mask));
    }
}

// Two output columns are stored by interleaving the lanes within 128-bit
// halves; for that, eight lanes hold the blocks in the order 0 1 4 5 2 3 6 7.
template <int N, int B> constexpr int block_in_lane(int lane)
{
    if constexpr (B == 2)
        return lane % 4 / 2 * (N / 2) + lane / 4 * 2 + lane % 2;
    else
        return lane;
}

// Column C of N blocks of K pixels that lie side by side.
template <int N, int K, int C, int B> struct BlockColumn {
    static constexpr int lanes = N;
    static constexpr int at(int lane) { return block_in_lane<N, B>(lane) * K + C; }
};

// Vector I of the pixels of N blocks of K columns side by side, taken from
// the column vectors (column c of the N blocks is vector c).
template <int N, int K, int I> struct PixelRun {
    static constexpr int lanes = N;
    static constexpr int at(int lane) { return (I * N + lane) % K * N + (I * N + lane) / K; }
};

template <typename V> inline V load_lanes(const uint32_t* pixels)
{
    V value;
    memcpy(&value, pixels, sizeof value);
    return value;
}

template <typename V> inline void store_lanes(uint32_t* pixels, const V value)
{
    memcpy(pixels, &value, sizeof value);
}

// Blocks of four columns (odd output widths only) are loaded by a 4x4
// transpose within each 128-bit half: with eight lanes the blocks come out in
// the lane order 0 2 4 6 1 3 5 7, which the stores undo.
template <int A, int B> constexpr bool transposed_blocks = A == 4 && B % 2 == 1;

template <int N> constexpr int lane_of_block(int block) { return block % (N / 4) * 4 + block / (N / 4); }

enum class Unpack { low_words, high_words, low_pairs, high_pairs };

template <int N> constexpr uint32_t unpack_index(Unpack kind, int lane)
{
    const int base = lane / 4 * 4, place = lane % 4;
    switch (kind) {
    case Unpack::low_words:
        return static_cast<uint32_t>(base + place / 2 + (place % 2) * N);
    case Unpack::high_words:
        return static_cast<uint32_t>(base + 2 + place / 2 + (place % 2) * N);
    case Unpack::low_pairs:
        return static_cast<uint32_t>(base + place % 2 + (place / 2) * N);
    default:
        return static_cast<uint32_t>(base + 2 + place % 2 + (place / 2) * N);
    }
}

template <typename V, Unpack Kind, size_t... Lane> constexpr V unpack_mask(std::index_sequence<Lane...>)
{
    return V { unpack_index<lanes_in<V>>(Kind, static_cast<int>(Lane))... };
}

template <typename V, Unpack Kind> inline V unpack(const V a, const V b)
{
    constexpr V mask = unpack_mask<V, Kind>(std::make_index_sequence<lanes_in<V>> {});
    return __builtin_shuffle(a, b, mask);
}

// Four lanes gather their pixels one by one unless a transpose does it.
template <typename V, int A, int B, size_t... C>
inline void load_block_row(const uint32_t* source, V* columns, std::index_sequence<C...>)
{
    constexpr int n = lanes_in<V>;
    V run[A];
    if constexpr (transposed_blocks<A, B> || n == 8)
        for (int i = 0; i < A; ++i)
            run[i] = load_lanes<V>(source + i * n);
    if constexpr (transposed_blocks<A, B>) {
        const V low01 = unpack<V, Unpack::low_words>(run[0], run[1]);
        const V high01 = unpack<V, Unpack::high_words>(run[0], run[1]);
        const V low23 = unpack<V, Unpack::low_words>(run[2], run[3]);
        const V high23 = unpack<V, Unpack::high_words>(run[2], run[3]);
        columns[0] = unpack<V, Unpack::low_pairs>(low01, low23);
        columns[1] = unpack<V, Unpack::high_pairs>(low01, low23);
        columns[2] = unpack<V, Unpack::low_pairs>(high01, high23);
        columns[3] = unpack<V, Unpack::high_pairs>(high01, high23);
    } else if constexpr (n == 8)
        ((columns[C] = pick<V, BlockColumn<n, A, C, B>>(run)), ...);
    else
        ((columns[C] = V { source[C], source[A + C], source[2 * A + C], source[3 * A + C] }), ...);
}

// An odd number of columns: each column vector is permuted once so that its
// lanes sit where the output vectors need them, and each output vector is
// then a blend of the permuted columns.
template <int N, int K, bool Transposed> constexpr uint32_t spread_index(int column, int place)
{
    for (int vector = 0; vector < K; ++vector)
        if ((vector * N + place) % K == column) {
            const int block = (vector * N + place) / K;
            return static_cast<uint32_t>(Transposed ? lane_of_block<N>(block) : block);
        }
    return 0;
}

template <typename V, int K, bool Transposed, size_t... Place>
constexpr V spread_mask(int column, std::index_sequence<Place...>)
{
    return V { spread_index<lanes_in<V>, K, Transposed>(column, static_cast<int>(Place))... };
}

template <typename V, int K, size_t... Place>
constexpr V join_mask(int vector, int column, std::index_sequence<Place...>)
{
    constexpr int n = lanes_in<V>;
    return V { static_cast<uint32_t>(
        (vector * n + static_cast<int>(Place)) % K == column ? n + Place : Place)... };
}

template <typename V, int K, int Vector, int Column> inline V join_from(const V* spread, V joined)
{
    if constexpr (Column >= K)
        return joined;
    else {
        constexpr V mask = join_mask<V, K>(Vector, Column, std::make_index_sequence<lanes_in<V>> {});
        return join_from<V, K, Vector, Column + 1>(spread, __builtin_shuffle(joined, spread[Column], mask));
    }
}

template <typename V, int K, bool Transposed, size_t... C>
inline void spread_columns(const V* columns, V* spread, std::index_sequence<C...>)
{
    ((spread[C] = __builtin_shuffle(
          columns[C], spread_mask<V, K, Transposed>(C, std::make_index_sequence<lanes_in<V>> {}))),
        ...);
}

template <typename V, int A, int B, size_t... I>
inline void store_output_row(const V* columns, uint32_t* out, std::index_sequence<I...>)
{
    constexpr int n = lanes_in<V>;
    if constexpr (B % 2 == 1) {
        V spread[B];
        spread_columns<V, B, transposed_blocks<A, B>>(columns, spread, std::make_index_sequence<B> {});
        (store_lanes<V>(out + I * n, join_from<V, B, I, 1>(spread, spread[0])), ...);
    } else if constexpr (B == 2) {
        store_lanes<V>(out, unpack<V, Unpack::low_words>(columns[0], columns[1]));
        store_lanes<V>(out + n, unpack<V, Unpack::high_words>(columns[0], columns[1]));
    } else
        (store_lanes<V>(out + I * n, pick<V, PixelRun<n, B, I>>(columns)), ...);
}

// Eight lanes compute the whole block and then interleave its rows. Four
// lanes store each output pixel's lanes one by one as soon as it is computed,
// which keeps few registers busy; SSE2 has no blends and few shuffles.
template <typename V, const auto& Outputs, int A, int B, uint32_t Dark, size_t... Output>
inline void write_lane_blocks(const V* block, uint32_t* out, int pitch, std::index_sequence<Output...>)
{
    if constexpr (lanes_in<V> == 8) {
        V columns[B * B];
        ((columns[Output] = output_pixel<Outputs, Output, ((Dark >> (Output / B)) & 1) != 0>(block)), ...);
        for (int r = 0; r < B; ++r)
            store_output_row<V, A, B>(columns + r * B, out + r * pitch, std::make_index_sequence<B> {});
    } else {
        const auto store = [&](int row, int column, const V value) {
            uint32_t* target = out + row * pitch + column;
            target[0] = value[0];
            target[B] = value[1];
            target[2 * B] = value[2];
            target[3 * B] = value[3];
        };
        (store(static_cast<int>(Output / B), static_cast<int>(Output % B),
             output_pixel<Outputs, Output, ((Dark >> (Output / B)) & 1) != 0>(block)),
            ...);
    }
}

template <const auto& Outputs, int B, uint32_t Dark, size_t... Output>
inline void write_block(const uint32_t* block, uint32_t* out, int pitch, std::index_sequence<Output...>)
{
    ((out[static_cast<int>(Output / B) * pitch + static_cast<int>(Output % B)]
         = output_pixel<Outputs, Output, ((Dark >> (Output / B)) & 1) != 0>(block)),
        ...);
}

// One row of blocks: A frame rows to B output rows, a vector's lanes of blocks
// at a time and the blocks left over one by one.
template <typename V, const auto& Kernel, int A, int B, uint32_t Dark>
__attribute__((always_inline)) inline void scale_block_row_in(
    const uint32_t* source, int source_pitch, uint32_t* out, int out_pitch, int blocks)
{
    constexpr int n = lanes_in<V>;
    constexpr const auto& outputs = n == 8 ? grouped_outputs<Kernel> : plain_outputs<Kernel>;
    int j = 0;
    for (; j + n <= blocks; j += n) {
        V block[A * A];
        for (int r = 0; r < A; ++r)
            load_block_row<V, A, B>(source + r * source_pitch, block + r * A, std::make_index_sequence<A> {});
        write_lane_blocks<V, outputs, A, B, Dark>(block, out, out_pitch, std::make_index_sequence<B * B> {});
        source += n * A;
        out += n * B;
    }
    for (; j < blocks; ++j) {
        uint32_t block[A * A];
        for (int r = 0; r < A; ++r)
            for (int c = 0; c < A; ++c)
                block[r * A + c] = source[r * source_pitch + c];
        write_block<outputs, B, Dark>(block, out, out_pitch, std::make_index_sequence<B * B> {});
        source += A;
        out += B;
    }
}

template <const auto& Kernel, int A, int B, uint32_t Dark>
void scale_block_row(const uint32_t* source, int source_pitch, uint32_t* out, int out_pitch, int blocks)
{
    scale_block_row_in<Lanes4, Kernel, A, B, Dark>(source, source_pitch, out, out_pitch, blocks);
}

bool wide_lanes_allowed = true;

#if defined(__x86_64__) && defined(__GNUC__)
// Everything it calls is inlined, so that the nibble lookups' AVX2 assembly
// always ends up in this AVX2 function.
template <const auto& Kernel, int A, int B, uint32_t Dark>
__attribute__((target("avx2"), flatten)) void scale_block_row_wide(
    const uint32_t* source, int source_pitch, uint32_t* out, int out_pitch, int blocks)
{
    scale_block_row_in<Lanes8, Kernel, A, B, Dark>(source, source_pitch, out, out_pitch, blocks);
}

bool wide_lanes_available()
{
    static const bool available = __builtin_cpu_supports("avx2");
    return available && wide_lanes_allowed;
}
#else
template <const auto& Kernel, int A, int B, uint32_t Dark>
void scale_block_row_wide(const uint32_t* source, int source_pitch, uint32_t* out, int out_pitch, int blocks)
{
    scale_block_row<Kernel, A, B, Dark>(source, source_pitch, out, out_pitch, blocks);
}

bool wide_lanes_available() { return false; }
#endif

// One output row of the half size from two frame rows: for each row, half of
// (half the left pixel + half the right pixel), the two row values added.
// half(a) + half(b) is also the byte average, rounded up, of a and b with
// their lowest bits cleared: exact, as the sum is even.
void half_row_narrow(const uint32_t* upper, const uint32_t* lower, uint32_t* out)
{
#if defined(__SSE2__)
    const __m128i high_bits = _mm_set1_epi8(static_cast<char>(0xFE));
    const auto halves = [&](__m128 a, __m128 b) {
        return _mm_avg_epu8(
            _mm_and_si128(_mm_castps_si128(a), high_bits), _mm_and_si128(_mm_castps_si128(b), high_bits));
    };
    const auto load = [](const uint32_t* pixels) {
        return _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
    };
    for (int x = 0; x < 400; x += 4) {
        const __m128 upper_first = load(upper + 2 * x), upper_second = load(upper + 2 * x + 4);
        const __m128 lower_first = load(lower + 2 * x), lower_second = load(lower + 2 * x + 4);
        const __m128i top = halves(_mm_shuffle_ps(upper_first, upper_second, _MM_SHUFFLE(2, 0, 2, 0)),
            _mm_shuffle_ps(upper_first, upper_second, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m128i bottom = halves(_mm_shuffle_ps(lower_first, lower_second, _MM_SHUFFLE(2, 0, 2, 0)),
            _mm_shuffle_ps(lower_first, lower_second, _MM_SHUFFLE(3, 1, 3, 1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
            _mm_avg_epu8(_mm_and_si128(top, high_bits), _mm_and_si128(bottom, high_bits)));
    }
#else
    const auto half = [](uint32_t pixel) { return (pixel >> 1) & 0x7F7F7F7F; };
    for (int x = 0; x < 400; ++x)
        out[x] = half(half(upper[2 * x]) + half(upper[2 * x + 1]))
            + half(half(lower[2 * x]) + half(lower[2 * x + 1]));
#endif
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same eight output pixels at a time. The in-lane shuffles leave the
// 64-bit quarters in the order 0 2 1 3, put right before storing.
__attribute__((target("avx2"))) void half_row_wide(
    const uint32_t* upper, const uint32_t* lower, uint32_t* out)
{
    const __m256i high_bits = _mm256_set1_epi8(static_cast<char>(0xFE));
    const auto halves = [&](__m256 a, __m256 b) __attribute__((target("avx2")))
    {
        return _mm256_avg_epu8(_mm256_and_si256(_mm256_castps_si256(a), high_bits),
            _mm256_and_si256(_mm256_castps_si256(b), high_bits));
    };
    const auto load = [](const uint32_t* pixels) __attribute__((target("avx2")))
    {
        return _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels)));
    };
    for (int x = 0; x < 400; x += 8) {
        const __m256 upper_first = load(upper + 2 * x), upper_second = load(upper + 2 * x + 8);
        const __m256 lower_first = load(lower + 2 * x), lower_second = load(lower + 2 * x + 8);
        const __m256i top = halves(_mm256_shuffle_ps(upper_first, upper_second, _MM_SHUFFLE(2, 0, 2, 0)),
            _mm256_shuffle_ps(upper_first, upper_second, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m256i bottom = halves(_mm256_shuffle_ps(lower_first, lower_second, _MM_SHUFFLE(2, 0, 2, 0)),
            _mm256_shuffle_ps(lower_first, lower_second, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m256i value
            = _mm256_avg_epu8(_mm256_and_si256(top, high_bits), _mm256_and_si256(bottom, high_bits));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + x), _mm256_permute4x64_epi64(value, _MM_SHUFFLE(3, 1, 2, 0)));
    }
}
#else
void half_row_wide(const uint32_t* upper, const uint32_t* lower, uint32_t* out)
{
    half_row_narrow(upper, lower, out);
}
#endif

bool output_fits(const PixelFrame& destination, int width, int height)
{
    return destination.pixels && width <= destination.width && height <= destination.height;
}

// Top-left pixel of the centred output grid.
uint32_t* output_origin(const PixelFrame& destination, int width, int height)
{
    const int x = (destination.width - width) / 2;
    const int y = (destination.height - height) / 2;
    return destination.pixels + y * destination.pitch + x;
}

using BlockRowScaler = void (*)(const uint32_t*, int, uint32_t*, int, int);

template <const auto& Kernel, int A, int B, int Variant> BlockRowScaler block_row_scaler(bool wide)
{
    constexpr uint32_t dark = Kernel.dark_rows[Variant % Kernel.dark_rows.size()];
    return wide ? &scale_block_row_wide<Kernel, A, B, dark> : &scale_block_row<Kernel, A, B, dark>;
}

template <const auto& Kernel, int A, int B>
bool scale_blocks(const PixelFrame& source, const PixelFrame& destination)
{
    constexpr int block_columns = 800 / A;
    constexpr int block_rows = 600 / A;
    if (!source.pixels || !output_fits(destination, block_columns * B, block_rows * B))
        return false;
    uint32_t* out = output_origin(destination, block_columns * B, block_rows * B);
    // Block rows take their darkened rows from variant i modulo the count.
    constexpr int variants = static_cast<int>(Kernel.dark_rows.size());
    const bool wide = wide_lanes_available();
    const BlockRowScaler row_scalers[3] = { block_row_scaler<Kernel, A, B, 0>(wide),
        block_row_scaler<Kernel, A, B, 1>(wide), block_row_scaler<Kernel, A, B, 2>(wide) };
    for (int i = 0; i < block_rows; ++i)
        row_scalers[i % variants](source.pixels + i * A * source.pitch, source.pitch,
            out + i * B * destination.pitch, destination.pitch, block_columns);
    return true;
}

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

uint32_t* surface_pixels(SDL_Surface* surface, bool lock)
{
    if (!surface)
        return nullptr;
    if (lock && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0)
        return nullptr;
    return static_cast<uint32_t*>(surface->pixels);
}

void release_pixels(SDL_Surface* surface)
{
    if (surface && SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}

PixelFrame frame_of(SDL_Surface* surface, uint32_t* pixels)
{
    return { pixels, surface->pitch / 4, surface->w, surface->h };
}

SDL_Surface* scale_destination() { return scaled_surface ? scaled_surface : screen_surface; }

}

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
    const auto half_row = wide_lanes_available() ? &half_row_wide : &half_row_narrow;
    for (int i = 0; i < 300; ++i) {
        const uint32_t* upper = source.pixels + 2 * i * source.pitch;
        half_row(upper, upper + source.pitch, out + i * destination.pitch);
    }
    return true;
}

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
    const bool pixel_scaler = size >= 1 && size <= 8 && size != 4 && source->format->BitsPerPixel == 32
        && destination->format->BitsPerPixel == 32 && source->w >= 800 && source->h >= 600;
    if (pixel_scaler) {
        uint32_t* in = surface_pixels(source, true);
        uint32_t* out = in ? surface_pixels(destination, true) : nullptr;
        bool drawn = false;
        if (in && out)
            drawn = scale_pixels(frame_of(source, in), frame_of(destination, out), size, scanlines);
        if (in)
            release_pixels(source);
        if (out)
            release_pixels(destination);
        if (drawn)
            return;
    }
    blit_centred(source, destination);
}

void allow_wide_scaler_lanes(bool allowed) { wide_lanes_allowed = allowed; }

void scale_frame(int size) { scale_frame(draw_target, scale_destination(), size, scanlines_enabled != 0); }

uint32_t* lock_draw_target() { return surface_pixels(draw_target, true); }
void unlock_draw_target() { release_pixels(draw_target); }
uint32_t* lock_scale_destination() { return surface_pixels(scale_destination(), true); }
void unlock_scale_destination() { release_pixels(scale_destination()); }
