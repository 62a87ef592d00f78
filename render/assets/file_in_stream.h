#pragma once

#include "render/assets/in_stream.h"

#include <cstdint>
#include <cstdio>
#include <memory>

// Reads a whole file through a 262,144-byte buffer. Reads at or past the end
// give 0 and close the stream.
class FileInStream : public InStream {
public:
    static constexpr uint32_t buffer_size = 0x40000;

    FileInStream() = default;
    ~FileInStream() override;
    FileInStream(const FileInStream&) = delete;
    FileInStream& operator=(const FileInStream&) = delete;

    // Opens path ("rb") and reads its first piece. False when the file cannot
    // be opened or sized; the stream is then at its end.
    [[nodiscard]] bool open(const char* path);

    virtual void close();
    bool at_end() const override;
    uint8_t read_u8() override;
    uint32_t size() const override;

private:
    [[nodiscard]] bool fill(uint32_t amount);

    uint32_t file_size_ = 0;
    std::unique_ptr<uint8_t[]> buffer_;
    uint32_t buffer_position_ = 0;
    uint32_t file_position_ = 0;
    FILE* file_ = nullptr;
};
