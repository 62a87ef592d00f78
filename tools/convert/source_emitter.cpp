/*
 * Builds generated C++ source as strings and puts the finished text on disk. Texts pass through
 * literal() on their way into a pool's array, while record lines carry values that are already C++
 * expressions, such as the initialisers ListPool::add returns. A pool gathers texts across calls,
 * so its definition is complete only after the last add.
 */
#include "tools/convert/source_emitter.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

std::string literal(const std::string& euc)
{
    std::string out = "\"";
    bool after_escape = false;
    for (const unsigned char c : euc) {
        if (c >= 0x80 || c == '"' || c == '\\') {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
            after_escape = true;
            continue;
        }
        // A hex escape in C++ takes in every hex digit that follows it, so the literal is closed
        // and reopened: byte 0xA1 then "1" becomes "\xA1" "1", which the compiler joins again.
        if (after_escape && std::isxdigit(c))
            out += "\" \"";
        out += static_cast<char>(c);
        after_escape = false;
    }
    return out + "\"";
}

std::string record_line(std::initializer_list<std::string> values)
{
    std::string line = "    {";
    const char* separator = " ";
    for (const std::string& value : values) {
        line += separator + value;
        separator = ", ";
    }
    return line + " },\n";
}

std::string exported_table(const std::string& record_type, const std::string& array,
    const std::string& records, const std::string& table_type, const std::string& table,
    std::initializer_list<std::string> header_words)
{
    std::string out = "const " + record_type + " " + array + "[] = {\n" + records + "};\n\n} // namespace\n\n"
        + "const " + table_type + " " + table + " = { " + array;
    for (const std::string& word : header_words)
        out += ", " + word;
    return out + " };\n";
}

std::string ListPool::add(const std::vector<std::string>& list)
{
    if (list.empty())
        return "{ 0, nullptr }";
    // Taken before the insert, as the list starts where the pool ended: two texts added after
    // three give "{ 2, name + 3 }".
    const size_t first = texts_.size();
    texts_.insert(texts_.end(), list.begin(), list.end());
    return "{ " + std::to_string(list.size()) + ", " + name_ + " + " + std::to_string(first) + " }";
}

std::string ListPool::definition() const
{
    std::string out = "const char* const " + name_ + "[] = {\n";
    for (const std::string& text : texts_)
        out += "    " + literal(text) + ",\n";
    // C++ has no arrays of length zero, so an empty pool still needs one element.
    if (texts_.empty())
        out += "    nullptr,\n";
    return out + "};\n\n";
}

bool write_if_changed(const std::string& path, const std::string& text)
{
    {
        std::ifstream old(path, std::ios::binary);
        std::stringstream existing;
        existing << old.rdbuf();
        if (old && existing.str() == text)
            return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushed first, so that a failed write shows in the stream's state before it is returned.
    out.flush();
    return static_cast<bool>(out);
}
