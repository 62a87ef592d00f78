#pragma once

#include <cstdint>

// A byte source: each stream supplies its bytes, the words and arrays are read
// from them the same way for all. Reads past the end give 0.
class InStream {
public:
    virtual ~InStream() = default;
    virtual bool at_end() const = 0;
    virtual uint8_t read_u8() = 0;
    virtual uint32_t word_count() const { return size() / 4; }
    virtual uint32_t size() const = 0;
    virtual uint8_t read_char();
    virtual uint16_t read_u16le();
    virtual uint32_t read_u32le();
    virtual void read_block(uint8_t* buffer, uint32_t count);
    virtual void read_chars(char* buffer, uint32_t count);
    virtual void read_u32_array(uint32_t* values, uint32_t count);
};
