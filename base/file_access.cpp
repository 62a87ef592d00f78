#include "base/file_access.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* temporary_marker = ".tmp.";
constexpr size_t temporary_random_digits = 8;

// Opens without blocking (a FIFO with no writer would wait forever) and keeps the descriptor
// only for a regular file; it is made blocking again for the reads and writes.
int open_regular(const std::string& path, int flags)
{
    const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return -1;
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return -1;
    }
    const int status = fcntl(descriptor, F_GETFL);
    if (status < 0 || fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

bool write_all(int descriptor, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string folder_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a rename or link in the folder last; a folder that cannot be synced (some file
// systems refuse) still holds the finished file, so this is not a failure.
void sync_folder(const std::string& path)
{
    const int descriptor = open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    (void)fsync(descriptor);
    close(descriptor);
}

uint32_t random_word()
{
    uint32_t value = 0;
    if (getrandom(&value, sizeof value, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof value))
        return value;
    // No entropy yet: the exclusive create still keeps names apart, this only spreads them.
    static uint32_t counter = 0;
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_nsec) * 2654435761u ^ ++counter;
}

std::string temporary_name(const std::string& path)
{
    char suffix[48];
    snprintf(suffix, sizeof suffix, "%s%ld.%08x", temporary_marker, static_cast<long>(getpid()),
        static_cast<unsigned>(random_word()));
    return path + suffix;
}

// Writes the bytes to a new temporary file beside the path and syncs them to disk. The name is
// created exclusively, so nothing already there (a planted link, another write's file) is
// opened. False, with nothing left behind, on any failure.
bool write_temporary(const std::string& path, const uint8_t* data, size_t size, std::string& temporary)
{
    int descriptor = -1;
    for (int attempt = 0; attempt < 16 && descriptor < 0; ++attempt) {
        temporary = temporary_name(path);
        descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (descriptor < 0 && errno != EEXIST)
            return false;
    }
    if (descriptor < 0)
        return false;
    bool written = write_all(descriptor, data, size);
    // The data must be on disk before the rename makes it the file.
    written = fsync(descriptor) == 0 && written;
    written = close(descriptor) == 0 && written;
    if (!written)
        unlink(temporary.c_str());
    return written;
}

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// The process id in a temporary file's name "<file>.tmp.<pid>.<8 hex digits>", or 0 when the
// name is not one of ours.
long temporary_owner(const char* name)
{
    const size_t length = strlen(name);
    if (length < temporary_random_digits + 1)
        return 0;
    const char* random = name + length - temporary_random_digits;
    if (!std::all_of(random, name + length, is_hex_digit) || random[-1] != '.')
        return 0;
    const char* digits_end = random - 1;
    const char* digits = digits_end;
    while (digits > name && digits[-1] >= '0' && digits[-1] <= '9')
        --digits;
    const size_t marker_length = strlen(temporary_marker);
    if (digits == digits_end || digits_end - digits > 9 || static_cast<size_t>(digits - name) <= marker_length
        || strncmp(digits - marker_length, temporary_marker, marker_length) != 0)
        return 0;
    return strtol(digits, nullptr, 10);
}

// A process that no longer runs; this process has written nothing yet when the folder is
// cleaned, so a name with its own id comes from an earlier process that had the same id.
bool owner_is_gone(long pid)
{
    if (pid <= 0)
        return false;
    if (pid == static_cast<long>(getpid()))
        return true;
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}

bool file_exists(const std::string& path)
{
    const int descriptor = open_regular(path, O_RDONLY);
    if (descriptor < 0)
        return false;
    close(descriptor);
    return true;
}

bool path_is_absent(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

FILE* open_regular_file(const std::string& path, const char* mode)
{
    int flags = 0;
    if (strcmp(mode, "r") == 0 || strcmp(mode, "rb") == 0)
        flags = O_RDONLY;
    else if (strcmp(mode, "a") == 0)
        flags = O_WRONLY | O_APPEND | O_CREAT;
    else
        return nullptr;
    const int descriptor = open_regular(path, flags);
    if (descriptor < 0)
        return nullptr;
    FILE* file = fdopen(descriptor, mode);
    if (!file)
        close(descriptor);
    return file;
}

bool replace_file_contents(const std::string& path, const void* data, size_t size)
{
    // A file the user marked read-only stays as it is, as it would when written in place.
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    std::string temporary;
    if (!write_temporary(path, static_cast<const uint8_t*>(data), size, temporary))
        return false;
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    sync_folder(path);
    return true;
}

bool create_file_contents(const std::string& path, const void* data, size_t size)
{
    if (!path_is_absent(path))
        return false;
    std::string temporary;
    if (!write_temporary(path, static_cast<const uint8_t*>(data), size, temporary))
        return false;
    // A hard link never replaces a name that appeared meanwhile; a file system without hard
    // links gets the rename, after the check above.
    bool made = link(temporary.c_str(), path.c_str()) == 0;
    if (!made && errno != EEXIST)
        made = path_is_absent(path) && rename(temporary.c_str(), path.c_str()) == 0;
    unlink(temporary.c_str());
    if (made)
        sync_folder(path);
    return made;
}

void remove_abandoned_temporaries(const std::string& folder)
{
    DIR* directory = opendir(folder.c_str());
    if (!directory)
        return;
    const int descriptor = dirfd(directory);
    while (const dirent* entry = readdir(directory)) {
        struct stat info;
        if (owner_is_gone(temporary_owner(entry->d_name))
            && fstatat(descriptor, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            unlinkat(descriptor, entry->d_name, 0);
    }
    closedir(directory);
}

bool read_file_bytes(const std::string& path, std::vector<uint8_t>& bytes, size_t limit)
{
    bytes.clear();
    FILE* file = open_regular_file(path, "rb");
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
