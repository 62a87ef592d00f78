#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

// Reads a whole file through a 262,144-byte buffer. Reads at or past the end
// give 0 and close the stream.
class FileInStream {
public:
    static constexpr uint32_t buffer_size = 0x40000;

    FileInStream() = default;
    virtual ~FileInStream();
    FileInStream(const FileInStream&) = delete;
    FileInStream& operator=(const FileInStream&) = delete;

    // Opens path ("rb") and reads its first piece. False when the file cannot
    // be opened or sized; the stream is then at its end.
    bool open(const char* path);

    virtual void close();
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

private:
    bool fill(uint32_t amount);

    uint32_t file_size_ = 0;
    std::unique_ptr<uint8_t[]> buffer_;
    uint32_t buffer_position_ = 0;
    uint32_t file_position_ = 0;
    FILE* file_ = nullptr;
};
