/*
 * Reads little-endian integers and raw blocks from a byte range, moving one shared position
 * forward. The integer reads are built on read_u8, so its end check serves them too, and
 * read_block fills with zeros in the same way. Before init the size is 0, so a read gives 0.
 */
#include "render/memory_in_stream.h"

#include <cstring>

void MemoryInStream::skip_to_end() { position_ = size_; }

bool MemoryInStream::at_end() const { return position_ >= size_; }

uint8_t MemoryInStream::read_u8()
{
    if (position_ >= size_)
        return 0;
    return data_[position_++];
}

uint32_t MemoryInStream::word_count() const { return size_ / 4; }

uint32_t MemoryInStream::size() const { return size_; }

uint8_t MemoryInStream::read_char() { return read_u8(); }

uint16_t MemoryInStream::read_u16le()
{
    // Separate statements fix the order of the two reads: bytes 0x34, 0x12 give 0x1234.
    const uint16_t low = read_u8();
    const uint16_t high = read_u8();
    return static_cast<uint16_t>(low | high << 8);
}

uint32_t MemoryInStream::read_u32le()
{
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<uint32_t>(read_u8()) << shift;
    return value;
}

void MemoryInStream::read_block(uint8_t* buffer, uint32_t count)
{
    // Whole bytes in one copy; what lies past the end reads as 0.
    const uint32_t available = remaining() < count ? remaining() : count;
    if (available)
        memcpy(buffer, data_ + position_, available);
    if (count > available)
        memset(buffer + available, 0, count - available);
    position_ += available;
}

void MemoryInStream::read_chars(char* buffer, uint32_t count)
{
    read_block(reinterpret_cast<uint8_t*>(buffer), count);
}

void MemoryInStream::read_u32_array(uint32_t* values, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        values[i] = read_u32le();
}

void MemoryInStream::init(const uint8_t* data, uint32_t size)
{
    data_ = data;
    // Null data counts as an empty range, which keeps the reads from following the pointer.
    size_ = data ? size : 0;
    position_ = 0;
}
