#include "base/file_access.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool file_exists(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return false;
    fclose(file);
    return true;
}

namespace {

bool write_all(int descriptor, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = write(descriptor, data, size);
        if (written < 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}

bool replace_file_contents(const std::string& path, const void* data, size_t size)
{
    // A file the user marked read-only stays as it is, as it would when written in place.
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    const std::string temporary = path + ".tmp";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    bool written = write_all(descriptor, static_cast<const uint8_t*>(data), size);
    // The data must be on disk before the rename makes it the file.
    written = fsync(descriptor) == 0 && written;
    written = close(descriptor) == 0 && written;
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool read_file_bytes(const std::string& path, std::vector<uint8_t>& bytes, size_t limit)
{
    bytes.clear();
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return false;
    uint8_t chunk[4096];
    bool good = true;
    while (bytes.size() < limit) {
        const size_t wanted = std::min(sizeof chunk, limit - bytes.size());
        const size_t got = fread(chunk, 1, wanted, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < wanted) {
            good = !ferror(file);
            break;
        }
    }
    fclose(file);
    return good;
}

std::vector<uint8_t> encode_words(const int32_t* words, size_t count)
{
    std::vector<uint8_t> bytes(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t word = static_cast<uint32_t>(words[i]);
        bytes[i * 4] = static_cast<uint8_t>(word);
        bytes[i * 4 + 1] = static_cast<uint8_t>(word >> 8);
        bytes[i * 4 + 2] = static_cast<uint8_t>(word >> 16);
        bytes[i * 4 + 3] = static_cast<uint8_t>(word >> 24);
    }
    return bytes;
}

void decode_words(const uint8_t* bytes, size_t count, int32_t* words)
{
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* b = bytes + i * 4;
        words[i] = static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
    }
}

bool read_word_file(const std::string& path, size_t file_words, int32_t* words, size_t count)
{
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(path, bytes, file_words * 4 + 1) || bytes.size() != file_words * 4)
        return false;
    decode_words(bytes.data(), count, words);
    return true;
}

bool write_word_file(const std::string& path, const int32_t* words, size_t count)
{
    const std::vector<uint8_t> bytes = encode_words(words, count);
    return replace_file_contents(path, bytes.data(), bytes.size());
}
