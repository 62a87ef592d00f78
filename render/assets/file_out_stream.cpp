/*
 * Gathers bytes in a buffer and hands them to the C file in large pieces; each write method ends
 * in write_u8, one byte at a time. A write error is not reported where it happens: failed_
 * remembers it until close returns false.
 */
#include "render/assets/file_out_stream.h"

FileOutStream::~FileOutStream() { (void)close(); }

bool FileOutStream::open(const char* path)
{
    close();
    buffer_.reset(new uint8_t[buffer_size]);
    fill_count_ = 0;
    // Reset after close, whose flush may have set the flag for the previous file.
    failed_ = false;
    file_ = fopen(path, "wb");
    return file_ != nullptr;
}

void FileOutStream::flush()
{
    // The buffer is emptied even after a short write, so writing can go on.
    if (file_ && fill_count_ && fwrite(buffer_.get(), 1, fill_count_, file_) != fill_count_)
        failed_ = true;
    fill_count_ = 0;
}

bool FileOutStream::close()
{
    bool written = false;
    if (file_) {
        flush();
        // fclose stands first in the test so that the file is closed even when an earlier write
        // failed.
        written = fclose(file_) == 0 && !failed_;
        file_ = nullptr;
    }
    buffer_.reset();
    fill_count_ = 0;
    return written;
}

void FileOutStream::write_u8(uint8_t value)
{
    // There is no buffer before the first open or after close; the byte is dropped.
    if (!buffer_)
        return;
    if (fill_count_ >= buffer_size) {
        // Without a file the buffer is never emptied: further bytes are dropped
        // rather than written past its end.
        if (!file_)
            return;
        flush();
    }
    buffer_[fill_count_++] = value;
}

void FileOutStream::write_char(char value) { write_u8(static_cast<uint8_t>(value)); }

void FileOutStream::write_u16le(uint16_t value)
{
    // Low byte first: 0x1234 goes out as 34 12.
    write_u8(static_cast<uint8_t>(value));
    write_u8(static_cast<uint8_t>(value >> 8));
}

void FileOutStream::write_u32le(uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        write_u8(static_cast<uint8_t>(value >> shift));
}

void FileOutStream::write_block(const uint8_t* bytes, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        write_u8(bytes[i]);
}

void FileOutStream::write_chars(const char* chars, uint32_t count)
{
    write_block(reinterpret_cast<const uint8_t*>(chars), count);
}

void FileOutStream::write_u32_array(const uint32_t* values, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        write_u32le(values[i]);
}
