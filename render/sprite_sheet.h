#pragma once

#include "render/picture.h"

#include <cstdint>
#include <cstdio>
#include <vector>

// Sprite sheet: u32 frame width, height, frame count and palette size P (0-256), P
// palette colours (red, green, blue, alpha), then run-length packets across all frames.
// The decoders read any input stream with read_u8, read_u32le and size (both the data
// file's entry stream and the file stream offer them).

namespace sprite_sheet_detail {

// Largest decoded pixel count of one call (the frame size itself is limited by the picture kind).
constexpr uint64_t max_pixels = uint64_t(1) << 26;

// True when every picture's kind takes frames of this size.
[[nodiscard]] bool frames_fit(Picture* const* pictures, uint32_t count, uint32_t width, uint32_t height);

// Reads the sheet's bytes, refusing to run past the stream's end.
template <typename Stream> class SheetReader {
public:
    explicit SheetReader(Stream& stream)
        : stream_(stream)
        , left_(stream.size())
    {
    }
    bool has(uint64_t bytes) const { return left_ >= bytes; }
    uint8_t u8()
    {
        --left_;
        return stream_.read_u8();
    }
    uint32_t u32()
    {
        left_ -= 4;
        return stream_.read_u32le();
    }
    // Red, green, blue, alpha as 0xAARRGGBB.
    uint32_t colour()
    {
        const uint32_t red = u8();
        const uint32_t green = u8();
        const uint32_t blue = u8();
        const uint32_t alpha = u8();
        return alpha << 24 | red << 16 | green << 8 | blue;
    }

private:
    Stream& stream_;
    uint32_t left_;
};

// Walks the pixels of the requested frames in stream order.
class FrameWriter {
public:
    FrameWriter(Picture* const* pictures, uint32_t count, uint32_t width, uint32_t height)
        : pictures_(pictures)
        , count_(count)
        , width_(width)
        , height_(height)
    {
        start_frame();
    }
    void put(uint32_t colour)
    {
        *cursor_++ = colour;
        if (++x_ == width_)
            next_row();
    }
    void put_run(uint32_t colour, uint64_t count);

private:
    void start_frame();
    void next_row();

    Picture* const* pictures_;
    uint32_t count_;
    uint32_t width_;
    uint32_t height_;
    uint32_t frame_ = 0;
    uint32_t x_ = 0;
    uint32_t y_ = 0;
    uint32_t* cursor_ = nullptr;
};

// Gives each picture a width x height surface with alpha; false, all empty, on failure.
[[nodiscard]] bool create_frames(Picture* const* pictures, uint32_t count, uint32_t width, uint32_t height);
// Unlocks the pictures, then prepares them, or frees them when the stream ended early.
[[nodiscard]] bool finish_frames(Picture* const* pictures, uint32_t count, bool complete);
void report_too_few_frames(uint32_t first, uint32_t count, uint32_t frames);

} // namespace sprite_sheet_detail

// Decodes frames first .. first + count - 1 into the count pictures (picture k gets frame
// first + k) and prepares each. False, with every picture left empty, when the sheet has
// fewer frames or is damaged (a bad header, frames larger than a picture's kind takes, a
// palette over 256, a stream that ends early).
template <typename Stream>
[[nodiscard]] bool decode_sprite_sheet(
    Picture* const* pictures, Stream& sheet, uint32_t first, uint32_t count)
{
    using namespace sprite_sheet_detail;
    SheetReader<Stream> reader(sheet);
    if (!reader.has(16))
        return false;
    const uint32_t width = reader.u32();
    const uint32_t height = reader.u32();
    const uint32_t frames = reader.u32();
    if (uint64_t(first) + count > frames) {
        report_too_few_frames(first, count, frames);
        return false;
    }
    if (count == 0)
        return true;
    const uint64_t frame_pixels = uint64_t(width) * height;
    if (width == 0 || height == 0 || !frames_fit(pictures, count, width, height)
        || frame_pixels * count > max_pixels)
        return false;
    const uint32_t palette_size = reader.u32();
    if (palette_size > 256 || !reader.has(uint64_t(4) * palette_size))
        return false;
    std::vector<uint32_t> palette(palette_size);
    for (uint32_t& colour : palette)
        colour = reader.colour();
    if (!create_frames(pictures, count, width, height))
        return false;

    const uint64_t start = uint64_t(first) * frame_pixels;
    const uint64_t end = start + uint64_t(count) * frame_pixels;
    const uint64_t item_size = palette_size > 0 ? 1 : 4;
    FrameWriter writer(pictures, count, width, height);
    // An index past the palette reads as transparent black.
    auto read_item = [&]() -> uint32_t {
        if (palette_size == 0)
            return reader.colour();
        const uint8_t index = reader.u8();
        return index < palette_size ? palette[index] : 0;
    };
    uint64_t n = 0;
    while (n < end) {
        if (!reader.has(1))
            return finish_frames(pictures, count, false);
        const uint8_t control = reader.u8();
        const uint32_t length = control & 127;
        if (control & 0x80) {
            if (!reader.has(item_size))
                return finish_frames(pictures, count, false);
            const uint32_t colour = read_item();
            // The part of the run inside the requested frames.
            const uint64_t from = n > start ? n : start;
            const uint64_t to = n + length < end ? n + length : end;
            if (to > from)
                writer.put_run(colour, to - from);
            n += length;
        } else {
            if (!reader.has(item_size * length))
                return finish_frames(pictures, count, false);
            for (uint32_t i = 0; i < length; ++i, ++n) {
                const uint32_t colour = read_item();
                if (n >= start && n < end)
                    writer.put(colour);
            }
        }
    }
    return finish_frames(pictures, count, true);
}

template <typename Stream>
[[nodiscard]] bool decode_sheet_frame(Picture& picture, Stream& sheet, uint32_t frame)
{
    Picture* pictures[1] = { &picture };
    return decode_sprite_sheet(pictures, sheet, frame, 1);
}

template <typename Stream> [[nodiscard]] bool decode_first_frame(Picture& picture, Stream& sheet)
{
    return decode_sheet_frame(picture, sheet, 0);
}
