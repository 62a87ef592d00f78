#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Pieces of the C++ sources the converters write: EUC-JP texts as string literals,
// initialiser lines of record arrays and the tables that make an array visible.

// A string literal of an EUC-JP text: bytes of 0x80 and above, '"' and '\' as "\xNN"
// escapes, split where a hex digit follows an escape.
std::string literal(const std::string& euc);

// One line of a record array's initialiser: "    { a, b, c },\n".
std::string record_line(std::initializer_list<std::string> values);

// A record array inside an unnamed namespace, which the text closes, and the table object
// that makes it visible outside: "const TableType table = { array, words... };".
std::string exported_table(const std::string& record_type, const std::string& array,
    const std::string& records, const std::string& table_type, const std::string& table,
    std::initializer_list<std::string> header_words);

// The texts of one table's lists, kept in one array; a list points into it.
class ListPool {
public:
    explicit ListPool(std::string name)
        : name_(std::move(name))
    {
    }

    // The list's initialiser, "{ count, pool + first }", or "{ 0, nullptr }" when empty.
    std::string add(const std::vector<std::string>& list);
    // The pool array; it holds one null text when no list has any.
    std::string definition() const;

private:
    std::string name_;
    std::vector<std::string> texts_;
};

// Writes text to path unless the file already holds exactly it, so that an unchanged
// source keeps its time and is not compiled again; false when it cannot be written.
[[nodiscard]] bool write_if_changed(const std::string& path, const std::string& text);
