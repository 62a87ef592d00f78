#include "tools/convert/euc_conversion.h"

#include <iconv.h>

namespace {

// The whole text through the converter; false when the converter is missing or a
// character has no form in the target encoding. Either encoding takes at most twice the
// bytes of the other.
bool convert(iconv_t converter, const std::string& text, std::string& out)
{
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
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

// Printable ASCII and two-byte JIS X 0208 only: no control bytes, half-width kana (0x8E)
// or JIS X 0212 (0x8F).
bool is_jis_x_0208(const std::string& euc)
{
    for (size_t i = 0; i < euc.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(euc[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                return false;
            continue;
        }
        if (c < 0xA1 || c > 0xFE || i + 1 >= euc.size())
            return false;
        const unsigned char second = static_cast<unsigned char>(euc[i + 1]);
        if (second < 0xA1 || second > 0xFE)
            return false;
        ++i;
    }
    return true;
}

} // namespace

bool utf8_to_euc(const std::string& utf8, std::string& euc)
{
    static const iconv_t converter = iconv_open("EUC-JP", "UTF-8");
    std::string out;
    if (!convert(converter, utf8, out) || !is_jis_x_0208(out))
        return false;
    euc = out;
    return true;
}

std::string euc_to_utf8(const std::string& euc)
{
    static const iconv_t converter = iconv_open("UTF-8", "EUC-JP");
    std::string out;
    return convert(converter, euc, out) ? out : euc;
}
