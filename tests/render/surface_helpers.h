#pragma once

#include "render/picture.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

// A 32-bit surface without alpha, like the back buffer, filled with one colour.
inline SurfaceHandle make_target(int width, int height, uint32_t fill)
{
    SurfaceHandle surface = make_surface(width, height, false);
    SDL_FillRect(surface.get(), nullptr, fill);
    return surface;
}

// The 32-bit pixel at (x, y); locks, so RLE surfaces read back too.
inline uint32_t pixel_at(SDL_Surface* surface, int x, int y)
{
    SDL_LockSurface(surface);
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    const uint32_t value = row[x];
    SDL_UnlockSurface(surface);
    return value;
}

inline uint32_t rgb_at(SDL_Surface* surface, int x, int y) { return pixel_at(surface, x, y) & 0x00FFFFFF; }

inline void set_pixel(SDL_Surface* surface, int x, int y, uint32_t value)
{
    SDL_LockSurface(surface);
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    row[x] = value;
    SDL_UnlockSurface(surface);
}

// A picture with the given rows of ARGB pixels.
inline void fill_picture(
    Picture& picture, const std::vector<std::vector<uint32_t>>& rows, bool with_alpha = true)
{
    picture.create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), with_alpha);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            set_pixel(picture.surface(), static_cast<int>(x), static_cast<int>(y), rows[y][x]);
}

// An input stream over bytes in memory with the operations the decoders read.
class ByteStream {
public:
    ByteStream(const uint8_t* data, uint32_t size)
        : data_(data)
        , size_(size)
    {
    }
    uint32_t size() const { return size_; }
    bool at_end() const { return position_ >= size_; }
    void skip_to_end() { position_ = size_; }
    // Past the end reads 0, so a decoder that overruns shows up as wrong pixels, not a crash.
    uint8_t read_u8() { return position_ < size_ ? data_[position_++] : (++position_, 0); }
    uint16_t read_u16le()
    {
        const uint16_t low = read_u8();
        return static_cast<uint16_t>(low | read_u8() << 8);
    }
    uint32_t read_u32le()
    {
        const uint32_t low = read_u16le();
        return low | uint32_t(read_u16le()) << 16;
    }
    uint32_t position() const { return position_; }

private:
    const uint8_t* data_;
    uint32_t size_;
    uint32_t position_ = 0;
};

// Little-endian byte building for entry contents.
struct Bytes {
    std::vector<uint8_t> data;
    Bytes& u8(uint32_t v)
    {
        data.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& u16(uint32_t v) { return u8(v).u8(v >> 8); }
    Bytes& u32(uint32_t v) { return u16(v).u16(v >> 16); }
    Bytes& raw(std::initializer_list<uint8_t> bytes)
    {
        data.insert(data.end(), bytes);
        return *this;
    }
};
