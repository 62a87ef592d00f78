#include "render/assets/file_in_stream.h"

#include <algorithm>
#include <cstring>

FileInStream::~FileInStream() { close(); }

bool FileInStream::open(const char* path)
{
    close();
    file_ = fopen(path, "rb");
    if (!file_)
        return false;
    long end = -1;
    if (fseek(file_, 0, SEEK_END) == 0)
        end = ftell(file_);
    if (end < 0 || end > 0x7FFFFFFF || fseek(file_, 0, SEEK_SET) != 0) {
        close();
        return false;
    }
    file_size_ = static_cast<uint32_t>(end);
    buffer_.reset(new uint8_t[std::max<uint32_t>(1, std::min(file_size_, buffer_size))]);
    buffer_position_ = 0;
    file_position_ = 0;
    return fill(std::min(file_size_, buffer_size));
}

// Reads the next piece into the buffer. A file that turns out shorter than it
// was sized is taken to end where the read stopped.
bool FileInStream::fill(uint32_t amount)
{
    const size_t got = amount ? fread(buffer_.get(), 1, amount, file_) : 0;
    if (got < amount)
        file_size_ = file_position_ + static_cast<uint32_t>(got);
    buffer_position_ = 0;
    return true;
}

void FileInStream::close()
{
    if (file_) {
        fclose(file_);
        file_ = nullptr;
    }
    buffer_.reset();
}

bool FileInStream::at_end() const { return file_ == nullptr; }

uint8_t FileInStream::read_u8()
{
    if (!file_ || file_position_ >= file_size_) {
        close();
        return 0;
    }
    if (buffer_position_ >= buffer_size) {
        if (fseek(file_, static_cast<long>(file_position_), SEEK_SET) != 0) {
            close();
            return 0;
        }
        // A short fill ends the stream: the position check below sees it.
        (void)fill(std::min(file_size_ - file_position_, buffer_size));
        if (file_position_ >= file_size_) {
            close();
            return 0;
        }
    }
    ++file_position_;
    return buffer_[buffer_position_++];
}

uint32_t FileInStream::size() const { return file_size_; }
