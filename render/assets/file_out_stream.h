#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

// Writes a file through a 262,144-byte buffer, flushed when full and at close.
class FileOutStream {
public:
    static constexpr uint32_t buffer_size = 0x40000;

    FileOutStream() = default;
    virtual ~FileOutStream();
    FileOutStream(const FileOutStream&) = delete;
    FileOutStream& operator=(const FileOutStream&) = delete;

    // Opens path ("wb", truncating). False when it cannot be opened; bytes
    // are then still accepted but go nowhere.
    [[nodiscard]] bool open(const char* path);
    bool is_open() const { return file_ != nullptr; }

    // Writes what is buffered and closes the file. True only when the file was
    // open and every byte was written and the close succeeded. Safe to repeat.
    [[nodiscard]] virtual bool close();
    virtual void write_u8(uint8_t value);
    virtual void write_char(char value);
    virtual void write_u16le(uint16_t value);
    virtual void write_u32le(uint32_t value);
    virtual void write_block(const uint8_t* bytes, uint32_t count);
    virtual void write_chars(const char* chars, uint32_t count);
    virtual void write_u32_array(const uint32_t* values, uint32_t count);

private:
    void flush();

    std::unique_ptr<uint8_t[]> buffer_;
    uint32_t fill_count_ = 0;
    FILE* file_ = nullptr;
    bool failed_ = false;
};
