#pragma once

#include <string>
#include <vector>

// One record line of a table file: its line number and its tab-split fields.
struct TextRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// A table file: "#" lines are comments, empty lines are skipped.
struct TextTable {
    std::string name;
    std::vector<TextRecord> records;
};

// Reads path; false when the file cannot be read.
bool read_text_table(const std::string& path, const std::string& name, TextTable& table);

// Splits a list field at "|"; an empty field is an empty list.
std::vector<std::string> split_list(const std::string& field);

// UTF-8 to EUC-JP through iconv; false when a character has no EUC-JP form or
// is not ASCII or JIS X 0208 (the glyph tables hold exactly those).
bool utf8_to_euc(const std::string& utf8, std::string& euc);

// EUC-JP back to UTF-8, for messages.
std::string euc_to_utf8(const std::string& euc);
