#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Whole-file reads and writes of the player's files.

// True when the file can be opened for reading (it is closed again at once).
bool file_exists(const std::string& path);

// Replaces the file's contents without ever leaving it half-written: the bytes go to a
// temporary file in the same folder ("<path>.tmp"), which is flushed to disk and then renamed
// over the old file. On any failure the temporary file is removed, the old file is left as it
// was and false is returned.
[[nodiscard]] bool replace_file_contents(const std::string& path, const void* data, size_t size);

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
