/*
 * Checks the frame scaler against a slow reference that works one pixel at a time from the same
 * kernel tables, and checks those tables on their own terms. Frames are 800 x 600 pixels of four
 * 8-bit channels, and a size number picks the output dimensions. Random frames test exact
 * equality, while single-pixel and white frames expose weights and overflow. The last test goes
 * through SDL surfaces instead of plain pixel arrays, and also covers size 4, the plain copy.
 */
#include "shell/video/frame_scaler.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Pixels lie row by row without padding, so the pitch equals the width. The view from frame()
// points into this vector and is good only while the image lives and its vector keeps its storage.
struct Image {
    Image(int width, int height, uint32_t fill = 0)
        : width(width)
        , height(height)
        , pixels(static_cast<size_t>(width) * height, fill)
    {
    }
    PixelFrame frame() { return { pixels.data(), width, width, height }; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    int width;
    int height;
    std::vector<uint32_t> pixels;
};

// The standard fixes the sequence of mt19937, so a seed gives the same frame on each run. All 32
// bits are random, which exercises the top byte as well as the three colour bytes.
Image random_frame(unsigned seed)
{
    Image frame(800, 600);
    std::mt19937 generator(seed);
    for (uint32_t& pixel : frame.pixels)
        pixel = generator();
    return frame;
}

// Output width and height of each size's scaler.
std::pair<int, int> output_size(int size)
{
    // Index 0 is only a filler. Two thirds and five thirds of 800 are not whole, so sizes 2 and 8
    // use 266 blocks of three source columns: 266 * 2 = 532 and 266 * 5 = 1330.
    const int widths[9] = { 0, 400, 532, 600, 800, 960, 1000, 1200, 1330 };
    const int heights[9] = { 0, 300, 400, 450, 600, 720, 750, 900, 1000 };
    return { widths[size], heights[size] };
}

// Halves four channels at once. The mask clears the bit that each channel's shift drops into the
// top of the channel below: 0x00000100 becomes 0x00000080 after the shift and 0 after the mask.
uint32_t half(uint32_t pixel) { return (pixel >> 1) & 0x7F7F7F7F; }

// Pixel by pixel, straight from the kernel tables, into a black destination.
Image reference_scale(const Image& frame, int size, bool scanlines, int width, int height)
{
    Image out(width, height);
    const auto [output_width, output_height] = output_size(size);
    const int x0 = (width - output_width) / 2;
    const int y0 = (height - output_height) / 2;
    // Size 1 has its own path, which averages 2 x 2 pixels and ignores scanlines. The order of
    // halving matters because each step drops a fraction: four channels of 255 give 127 + 127 =
    // 254, then 127 for each row, and 254 in the end.
    if (size == 1) {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const uint32_t top = half(half(frame.at(2 * x, 2 * y)) + half(frame.at(2 * x + 1, 2 * y)));
                const uint32_t bottom
                    = half(half(frame.at(2 * x, 2 * y + 1)) + half(frame.at(2 * x + 1, 2 * y + 1)));
                out.at(x0 + x, y0 + y) = top + bottom;
            }
        return out;
    }
    const BlockKernelView& kernel = *block_kernel(size, scanlines);
    const int a = kernel.source_size;
    const int b = kernel.output_size;
    for (int y = 0; y < output_height; ++y)
        for (int x = 0; x < output_width; ++x) {
            // Block (j, i) and the place (c, r) inside it. With b = 5, output row 7 is row 2 of
            // block 1, and its source rows start at a * 1.
            const int i = y / b, j = x / b, r = y % b, c = x % b;
            const OutputPixelTerms& terms = kernel.outputs[r * b + c];
            uint32_t value = 0;
            for (int t = 0; t < terms.count; ++t) {
                // A term's source counts row by row through the a x a block, so the remainder is
                // the column and the quotient the row. The mask removes bits shifted in from the
                // neighbouring channel.
                const ScaleTerm& term = terms.terms[t];
                value
                    += (frame.at(a * j + term.source % a, a * i + term.source / a) >> term.shift) & term.mask;
            }
            // The dark-row pattern may span several blocks, so the block row picks the variant and
            // bit r tells whether this row is dark. Halving comes after the sum, since halving the
            // terms singly would round differently.
            if (kernel.dark_rows[i % kernel.dark_variants] & (1u << r))
                value = half(value);
            out.at(x0 + x, y0 + y) = value;
        }
    return out;
}

// The weight (in 128ths) that an output pixel's terms give one source pixel.
int weight_of(const OutputPixelTerms& terms, int source)
{
    // One source pixel may appear in several terms, so its weights add up: shifts of 1 and 3 give
    // 64 + 16 = 80. The low byte of the mask stands for all four channels.
    int weight = 0;
    for (int t = 0; t < terms.count; ++t)
        if (terms.terms[t].source == source)
            weight += (128 >> terms.terms[t].shift) & (terms.terms[t].mask & 0xFF);
    return weight;
}

// What one channel of a white frame adds up to. Each shift drops its fraction, so two half terms
// give 127 + 127 = 254 and not 255.
int value_at_255(const OutputPixelTerms& terms)
{
    int value = 0;
    for (int t = 0; t < terms.count; ++t)
        value += (255 >> terms.terms[t].shift) & (terms.terms[t].mask & 0xFF);
    return value;
}

// Size 4 is left out because it is a plain copy with no kernel to compare.
const int scaled_sizes[] = { 1, 2, 3, 5, 6, 7, 8 };

}

TEST(FrameScaler, EveryScalerMatchesThePlainReferenceWithAndWithoutScanlines)
{
    const Image frame = random_frame(7);
    // The AVX2 lanes (where the processor has them) and the SSE2 lanes.
    for (const bool wide : { true, false }) {
        allow_wide_scaler_lanes(wide);
        for (const int size : scaled_sizes)
            for (const bool scanlines : { false, true }) {
                // A destination larger than the output also checks the centring,
                // and its odd pitch leaves every output row unaligned.
                const auto [width, height] = output_size(size);
                // With 7 spare columns and 4 spare rows the output starts at (3, 2). The whole
                // image is compared, so a pixel written into the black margins fails the test too.
                Image out(width + 7, height + 4);
                Image source = frame;
                ASSERT_TRUE(scale_pixels(source.frame(), out.frame(), size, scanlines));
                const Image expected = reference_scale(frame, size, scanlines, out.width, out.height);
                EXPECT_EQ(out.pixels, expected.pixels)
                    << "size " << size << " scanlines " << scanlines << " wide " << wide;
            }
    }
    // The loop ends with the wide lanes off and the setting outlasts it, so they are allowed again
    // for later tests.
    allow_wide_scaler_lanes(true);
}

TEST(FrameScaler, KernelWeightsAreExactBalancedAndMirrorSymmetric)
{
    for (const int size : { 2, 3, 5, 6, 7, 8 }) {
        const BlockKernelView& kernel = *block_kernel(size, false);
        const int a = kernel.source_size;
        const int b = kernel.output_size;
        for (int r = 0; r < b; ++r)
            for (int c = 0; c < b; ++c) {
                const OutputPixelTerms& terms = kernel.outputs[r * b + c];
                int total = 0;
                for (int source = 0; source < a * a; ++source) {
                    const int weight = weight_of(terms, source);
                    total += weight;
                    const int row = source / a, column = source % a;
                    // Left-right and top-bottom mirror images weigh alike.
                    EXPECT_EQ(
                        weight, weight_of(kernel.outputs[r * b + (b - 1 - c)], row * a + (a - 1 - column)))
                        << "size " << size << " output " << r << "," << c;
                    EXPECT_EQ(
                        weight, weight_of(kernel.outputs[(b - 1 - r) * b + c], (a - 1 - row) * a + column))
                        << "size " << size << " output " << r << "," << c;
                }
                // Weights may add up to a little more than 128 to make up for the fractions that
                // the shifts drop. The limit of 255 on a white pixel is what keeps a sum from
                // carrying into the next channel.
                EXPECT_GE(total, 128) << "size " << size;
                EXPECT_LE(total, 136) << "size " << size;
                EXPECT_GE(value_at_255(terms), 252) << "size " << size << " output " << r << "," << c;
                EXPECT_LE(value_at_255(terms), 255) << "size " << size << " output " << r << "," << c;
            }
    }
}

TEST(FrameScaler, ASinglePixelOf128ContributesTheTabledWeight)
{
    struct Case {
        int size;
        int source_x, source_y; // in the frame
        int out_x, out_y; // in the output grid
        uint32_t weight;
    };
    const Case cases[] = {
        { 6, 1, 1, 1, 1, 73 },
        { 6, 0, 0, 1, 1, 8 },
        { 6, 1, 0, 1, 1, 26 },
        { 5, 1, 1, 1, 1, 84 },
        { 5, 0, 0, 1, 1, 6 },
        { 5, 2, 2, 2, 2, 48 },
        { 8, 0, 0, 1, 0, 88 },
        { 8, 1, 1, 1, 1, 23 },
        { 7, 1, 1, 1, 1, 32 },
        { 2, 0, 0, 0, 0, 59 },
        { 2, 1, 1, 0, 0, 17 },
        { 3, 1, 1, 1, 1, 32 },
        { 3, 1, 0, 1, 0, 44 },
        { 1, 1, 1, 0, 0, 32 },
    };
    for (const Case& test : cases) {
        Image frame(800, 600);
        // Each channel holds 128 and the rest of the frame is 0, so the output channel is the
        // weight itself. Multiplying by 0x01010101 repeats it in all four bytes: 73 is expected as
        // 0x49494949.
        frame.at(test.source_x, test.source_y) = 0x80808080;
        const auto [width, height] = output_size(test.size);
        Image out(width, height);
        ASSERT_TRUE(scale_pixels(frame.frame(), out.frame(), test.size, false));
        EXPECT_EQ(out.at(test.out_x, test.out_y), test.weight * 0x01010101u) << "size " << test.size;
    }
}

TEST(FrameScaler, AWhiteFrameNeverWrapsAndScanlinesDarkenTheirRows)
{
    for (const int size : scaled_sizes)
        for (const bool scanlines : { false, true }) {
            Image frame(800, 600, 0xFFFFFFFF);
            const auto [width, height] = output_size(size);
            Image out(width, height);
            ASSERT_TRUE(scale_pixels(frame.frame(), out.frame(), size, scanlines));
            for (int y = 0; y < height; ++y) {
                // Sizes 5 to 7 darken the middle row of every three, and size 8 the second and
                // fourth of every five. Sizes 1 to 3 have no dark rows even when scanlines are
                // asked for.
                const bool dark = scanlines
                    && ((size >= 5 && size <= 7 && y % 3 == 1) || (size == 8 && (y % 5 == 1 || y % 5 == 3)));
                for (int x = 0; x < width; ++x) {
                    const uint32_t pixel = out.at(x, y);
                    for (int shift = 0; shift < 32; shift += 8) {
                        const uint32_t channel = (pixel >> shift) & 0xFF;
                        // Halving 252 to 255 gives 126 or 127. In a bright row, a sum that passed
                        // 255 would wrap to a small value and fail the lower limit.
                        if (dark)
                            ASSERT_TRUE(channel == 126 || channel == 127) << size << " " << x << "," << y;
                        else
                            ASSERT_GE(channel, 252u) << size << " " << x << "," << y;
                    }
                }
            }
        }
}

TEST(FrameScaler, SizesTwoAndEightLeaveOutTheLastTwoFrameColumns)
{
    for (const int size : { 2, 8 }) {
        Image plain = random_frame(3);
        Image changed = plain;
        // The 266 blocks of three columns end at column 797, so changing columns 798 and 799 must
        // leave the output as it was.
        for (int y = 0; y < 600; ++y)
            changed.at(798, y) = changed.at(799, y) = 0x12345678;
        const auto [width, height] = output_size(size);
        Image first(width + 1, height), second(width + 1, height);
        ASSERT_TRUE(scale_pixels(plain.frame(), first.frame(), size, false));
        ASSERT_TRUE(scale_pixels(changed.frame(), second.frame(), size, false));
        EXPECT_EQ(first.pixels, second.pixels) << "size " << size;
    }
}

TEST(FrameScaler, ADestinationTooSmallIsRefusedAndNothingIsWritten)
{
    Image frame = random_frame(1);
    for (const int size : scaled_sizes) {
        const auto [width, height] = output_size(size);
        // One column short is enough for a refusal. The fill pattern then shows that no part of
        // the output was written before the size was checked.
        Image out(width - 1, height, 0xAAAAAAAA);
        EXPECT_FALSE(scale_pixels(frame.frame(), out.frame(), size, false)) << size;
        for (const uint32_t pixel : out.pixels)
            ASSERT_EQ(pixel, 0xAAAAAAAAu);
    }
}

TEST(FrameScaler, SurfaceScalingCentresCopiesSizesOneToFourIgnoreScanlines)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_NOPARACHUTE), 0);
    auto make = [](int width, int height) {
        return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    };
    SDL_Surface* source = make(800, 600);
    Image frame = random_frame(5);
    // Rows are copied one at a time because a surface's pitch is in bytes and need not equal 800 *
    // 4.
    for (int y = 0; y < 600; ++y)
        memcpy(static_cast<uint8_t*>(source->pixels) + y * source->pitch, &frame.pixels[y * 800], 800 * 4);
    auto pixel = [](SDL_Surface* surface, int x, int y) {
        return static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    };

    // Size 4 on a 900x700 display: a plain copy with 50-pixel black margins.
    SDL_Surface* display = make(900, 700);
    SDL_FillRect(display, nullptr, 0);
    scale_frame(source, display, 4, true);
    EXPECT_EQ(pixel(display, 49, 49), 0u);
    EXPECT_EQ(pixel(display, 50, 50), frame.at(0, 0));
    EXPECT_EQ(pixel(display, 849, 649), frame.at(799, 599));
    EXPECT_EQ(pixel(display, 850, 650), 0u);
    SDL_FreeSurface(display);

    for (const int size : { 1, 2, 3 }) {
        const auto [width, height] = output_size(size);
        SDL_Surface* with = make(width, height);
        SDL_Surface* without = make(width, height);
        scale_frame(source, with, size, true);
        scale_frame(source, without, size, false);
        EXPECT_EQ(memcmp(with->pixels, without->pixels, with->pitch * height), 0) << size;
        SDL_FreeSurface(with);
        SDL_FreeSurface(without);
    }

    // A display smaller than the size's output gets a centred, clipped copy.
    SDL_Surface* small = make(640, 480);
    scale_frame(source, small, 8, false);
    // Size 8 would need 1330 x 1000, so the unscaled frame is cropped instead: (800 - 640) / 2 =
    // 80 columns and (600 - 480) / 2 = 60 rows are cut from the left and top.
    EXPECT_EQ(pixel(small, 0, 0), frame.at(80, 60));
    SDL_FreeSurface(small);
    SDL_FreeSurface(source);
    SDL_Quit();
}
