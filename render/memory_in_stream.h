#pragma once

#include <cstdint>

// An input stream over a byte range in memory that it does not own. Reads past
// the end give 0 and leave the stream at its end.
class MemoryInStream {
public:
    MemoryInStream() = default;
    virtual ~MemoryInStream() = default;

    virtual void skip_to_end();
    virtual bool at_end() const;
    virtual uint8_t read_u8();
    virtual uint32_t word_count() const;
    virtual uint32_t size() const;
    virtual uint8_t read_char();
    virtual uint16_t read_u16le();
    virtual uint32_t read_u32le();
    virtual void read_block(uint8_t* buffer, uint32_t count);
    virtual void read_chars(char* buffer, uint32_t count);
    virtual void read_u32_array(uint32_t* values, uint32_t count);
    virtual void init(const uint8_t* data, uint32_t size);

    // Bytes left before the end; lets decoders test a record fits before reading it.
    uint32_t remaining() const { return position_ < size_ ? size_ - position_ : 0; }
    uint32_t position() const { return position_; }
    const uint8_t* data() const { return data_; }

private:
    const uint8_t* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t position_ = 0;
};
