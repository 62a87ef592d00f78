/*
 * Reads a caller's byte range by moving position_ from 0 up to size_, never past it.
 */
#include "render/assets/memory_in_stream.h"

#include <cstring>

void MemoryInStream::skip_to_end() { position_ = size_; }

bool MemoryInStream::at_end() const { return position_ >= size_; }

uint8_t MemoryInStream::read_u8()
{
    if (position_ >= size_)
        return 0;
    return data_[position_++];
}

uint32_t MemoryInStream::size() const { return size_; }

void MemoryInStream::read_block(uint8_t* buffer, uint32_t count)
{
    // Whole bytes in one copy; what lies past the end reads as 0.
    const uint32_t available = remaining() < count ? remaining() : count;
    // With 3 bytes left and a count of 5, 3 are copied and 2 are zeroed. The test keeps a null
    // data_ out of memcpy.
    if (available)
        memcpy(buffer, data_ + position_, available);
    if (count > available)
        memset(buffer + available, 0, count - available);
    position_ += available;
}

void MemoryInStream::init(const uint8_t* data, uint32_t size)
{
    data_ = data;
    // Null data counts as empty, whatever size is given.
    size_ = data ? size : 0;
    position_ = 0;
}
