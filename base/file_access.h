#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Whole-file reads and writes of the player's files. Only regular files are read or appended
// to: a FIFO, a device or a folder in a file's place counts as a file that cannot be opened,
// and opening never blocks.

// True when the path names a regular file that can be opened for reading (it is closed again
// at once).
bool file_exists(const std::string& path);

// True when nothing at all (no file, folder, link or FIFO) has the name.
bool path_is_absent(const std::string& path);

// Opens a regular file as a C stream with mode "r", "rb" or "a" (created when missing);
// null for anything else in its place, without blocking on it.
FILE* open_regular_file(const std::string& path, const char* mode);

// Replaces the file's contents without ever leaving it half-written: the bytes go to a
// temporary file of this write alone in the same folder ("<path>.tmp.<pid>.<random>", created
// new, never through a link), which is synced to disk and then renamed over the old file, and
// the folder is synced. On any failure the temporary file is removed, the old file is left as
// it was and false is returned.
[[nodiscard]] bool replace_file_contents(const std::string& path, const void* data, size_t size);

// Writes a new file the same way, but never replaces one: false when the name is taken.
[[nodiscard]] bool create_file_contents(const std::string& path, const void* data, size_t size);

// Removes the temporary files that writes killed part-way left in the folder; those of a
// process that still runs (another copy of the game, busy writing) are kept. Run at start-up,
// before this process writes anything.
void remove_abandoned_temporaries(const std::string& folder);

// Reads at most `limit` bytes of the file into `bytes`; false when it cannot be opened or read.
[[nodiscard]] bool read_file_bytes(const std::string& path, std::vector<uint8_t>& bytes, size_t limit);

// 32-bit little-endian word arrays, the layout of the settings and save files.
std::vector<uint8_t> encode_words(const int32_t* words, size_t count);
void decode_words(const uint8_t* bytes, size_t count, int32_t* words);

// Reads the first `count` words of a file of exactly `file_words` words. A file of any other
// size was cut short or is not ours and is not trusted: false, with the words untouched.
[[nodiscard]] bool read_word_file(const std::string& path, size_t file_words, int32_t* words, size_t count);
// Writes `count` words with replace_file_contents.
[[nodiscard]] bool write_word_file(const std::string& path, const int32_t* words, size_t count);
