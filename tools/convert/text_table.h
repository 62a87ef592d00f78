#pragma once

#include <string>
#include <vector>

// A text table file (UTF-8): one record per line, its fields split by tabs. Lines that
// start with "#" are comments and empty lines are skipped; a line may end in "\r\n".
struct TextRecord {
    int line = 0; // 1-based line number in the file
    std::vector<std::string> fields; // at least one
};

struct TextTable {
    std::string name; // the file name that messages give
    std::vector<TextRecord> records;
};

// Reads the file at path as the table called name; false when it cannot be read.
[[nodiscard]] bool read_text_table(const std::string& path, const std::string& name, TextTable& table);

// Splits a list field at "|"; an empty field is an empty list.
std::vector<std::string> split_list(const std::string& field);
