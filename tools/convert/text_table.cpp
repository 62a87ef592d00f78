/*
 * Reads a tab-separated file into records of raw strings, without judging field counts or
 * contents. The same splitter serves tabs between fields and "|" inside one.
 */
#include "tools/convert/text_table.h"

#include <fstream>

namespace {

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        // Empty parts are kept, so n separators always give n + 1 parts and later columns keep
        // their positions.
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

bool read_text_table(const std::string& path, const std::string& name, TextTable& table)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    table.name = name;
    table.records.clear();
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before lines are skipped, so messages give the true file line.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        table.records.push_back({ number, split(line, '\t') });
    }
    return !in.bad();
}

std::vector<std::string> split_list(const std::string& field)
{
    // split() would turn an empty field into one empty item.
    if (field.empty())
        return {};
    return split(field, '|');
}
