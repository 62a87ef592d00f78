#pragma once

#include "render/assets/in_stream.h"

#include <cstdint>

// An input stream over a byte range in memory that it does not own. Reads past
// the end give 0 and leave the stream at its end.
class MemoryInStream : public InStream {
public:
    MemoryInStream() = default;

    virtual void skip_to_end();
    bool at_end() const override;
    uint8_t read_u8() override;
    uint32_t size() const override;
    // Whole bytes in one copy.
    void read_block(uint8_t* buffer, uint32_t count) override;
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
