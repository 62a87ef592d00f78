/*
 * Reads tab-separated table files into numbered records and converts text between UTF-8 and
 * EUC-JP. read_text_table cuts each kept line at its tabs, and split_list cuts a single field
 * further at its bars. Both conversions go through convert, each with an iconv descriptor opened
 * on its first call and kept from then on. Fields keep the bytes found in the file; reading
 * converts nothing.
 */
#include "tools/tableconv/text_table.h"

#include <iconv.h>

#include <fstream>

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
        ++number;
        // Binary mode leaves the "\r" of a CRLF ending in place. It goes before the empty test, so
        // that a line holding only "\r" is skipped too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        TextRecord record;
        record.line = number;
        size_t start = 0;
        while (true) {
            // Empty fields are kept: "a", tab, tab, "b" gives three fields, and a tab at the end
            // of the line adds a last empty one.
            const size_t tab = line.find('\t', start);
            record.fields.push_back(
                line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        table.records.push_back(std::move(record));
    }
    return true;
}

std::vector<std::string> split_list(const std::string& field)
{
    std::vector<std::string> out;
    if (field.empty())
        return out;
    size_t start = 0;
    while (true) {
        const size_t bar = field.find('|', start);
        out.push_back(field.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return out;
}

namespace {

// The whole text through the converter; false when the converter is missing or
// a character has no form in the target encoding. Either encoding takes at
// most twice the bytes of the other for these texts.
bool convert(iconv_t converter, const std::string& text, std::string& out)
{
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    // The descriptor is reused, so it is put back to its initial state before each text; a failed
    // call could otherwise affect the next.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    out.assign(text.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t in_left = text.size();
    char* o = out.data();
    size_t out_left = out.size();
    if (iconv(converter, &in, &in_left, &o, &out_left) == static_cast<size_t>(-1))
        return false;
    out.resize(out.size() - out_left);
    return true;
}

}

bool utf8_to_euc(const std::string& utf8, std::string& euc)
{
    static iconv_t converter = iconv_open("EUC-JP", "UTF-8");
    std::string out;
    if (!convert(converter, utf8, out))
        return false;
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                return false;
            continue;
        }
        // Two-byte JIS X 0208 only: no half-width kana (0x8E) or JIS X 0212 (0x8F).
        if (c < 0xA1 || c > 0xFE || i + 1 >= out.size())
            return false;
        const unsigned char second = static_cast<unsigned char>(out[i + 1]);
        if (second < 0xA1 || second > 0xFE)
            return false;
        ++i;
    }
    euc = out;
    return true;
}

std::string euc_to_utf8(const std::string& euc)
{
    static iconv_t converter = iconv_open("UTF-8", "EUC-JP");
    std::string out;
    // A failed conversion returns the bytes unchanged, so a message still shows something.
    return convert(converter, euc, out) ? out : euc;
}
