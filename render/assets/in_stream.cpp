/*
 * Builds words, blocks and arrays from the virtual read_u8, so a stream that supplies only bytes
 * gets the rest.
 */
#include "render/assets/in_stream.h"

uint8_t InStream::read_char() { return read_u8(); }

uint16_t InStream::read_u16le()
{
    // Two statements fix the order of the reads: bytes 34 12 give 0x1234.
    const uint16_t low = read_u8();
    const uint16_t high = read_u8();
    return static_cast<uint16_t>(low | high << 8);
}

uint32_t InStream::read_u32le()
{
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<uint32_t>(read_u8()) << shift;
    return value;
}

void InStream::read_block(uint8_t* buffer, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        buffer[i] = read_u8();
}

void InStream::read_chars(char* buffer, uint32_t count)
{
    // Goes through the virtual read_block, so a stream's faster override serves this too.
    read_block(reinterpret_cast<uint8_t*>(buffer), count);
}

void InStream::read_u32_array(uint32_t* values, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        values[i] = read_u32le();
}
