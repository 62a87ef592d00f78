#include "base/euc_text.h"

#include <array>

namespace {

struct KanaKey {
    char key;
    uint16_t plain;
    uint16_t shifted;
};

constexpr KanaKey kana_keys[] = {
    { '1', 0xCCA5, 0xCCA5 }, // ヌ ヌ
    { '2', 0xD5A5, 0xD5A5 }, // フ フ
    { '3', 0xA2A5, 0xA1A5 }, // ア ァ
    { '4', 0xA6A5, 0xA5A5 }, // ウ ゥ
    { '5', 0xA8A5, 0xA7A5 }, // エ ェ
    { '6', 0xAAA5, 0xA9A5 }, // オ ォ
    { '7', 0xE4A5, 0xE3A5 }, // ヤ ャ
    { '8', 0xE6A5, 0xE5A5 }, // ユ ュ
    { '9', 0xE8A5, 0xE7A5 }, // ヨ ョ
    { '0', 0xEFA5, 0xF2A5 }, // ワ ヲ
    { '-', 0xDBA5, 0xBCA1 }, // ホ ー
    { '=', 0xD8A5, 0xD8A5 }, // ヘ ヘ
    { 'q', 0xBFA5, 0xBFA5 }, // タ タ
    { 'w', 0xC6A5, 0xC6A5 }, // テ テ
    { 'e', 0xA4A5, 0xA3A5 }, // イ ィ
    { 'r', 0xB9A5, 0xB9A5 }, // ス ス
    { 't', 0xABA5, 0xABA5 }, // カ カ
    { 'y', 0xF3A5, 0xF3A5 }, // ン ン
    { 'u', 0xCAA5, 0xCAA5 }, // ナ ナ
    { 'i', 0xCBA5, 0xCBA5 }, // ニ ニ
    { 'o', 0xE9A5, 0xE9A5 }, // ラ ラ
    { 'p', 0xBBA5, 0xBBA5 }, // セ セ
    { '[', 0xABA1, 0xD6A1 }, // ゛ 「
    { ']', 0xACA1, 0xD7A1 }, // ゜ 」
    { '\\', 0xE0A5, 0xE0A5 }, // ム ム
    { 'a', 0xC1A5, 0xC1A5 }, // チ チ
    { 's', 0xC8A5, 0xC8A5 }, // ト ト
    { 'd', 0xB7A5, 0xB7A5 }, // シ シ
    { 'f', 0xCFA5, 0xCFA5 }, // ハ ハ
    { 'g', 0xADA5, 0xADA5 }, // キ キ
    { 'h', 0xAFA5, 0xAFA5 }, // ク ク
    { 'j', 0xDEA5, 0xDEA5 }, // マ マ
    { 'k', 0xCEA5, 0xCEA5 }, // ノ ノ
    { 'l', 0xEAA5, 0xEAA5 }, // リ リ
    { ';', 0xECA5, 0xECA5 }, // レ レ
    { '\'', 0xB1A5, 0xB1A5 }, // ケ ケ
    { 'z', 0xC4A5, 0xC3A5 }, // ツ ッ
    { 'x', 0xB5A5, 0xB5A5 }, // サ サ
    { 'c', 0xBDA5, 0xBDA5 }, // ソ ソ
    { 'v', 0xD2A5, 0xD2A5 }, // ヒ ヒ
    { 'b', 0xB3A5, 0xB3A5 }, // コ コ
    { 'n', 0xDFA5, 0xDFA5 }, // ミ ミ
    { 'm', 0xE2A5, 0xE2A5 }, // モ モ
    { ',', 0xCDA5, 0xA2A1 }, // ネ 、
    { '.', 0xEBA5, 0xA3A1 }, // ル 。
    { '/', 0xE1A5, 0xA6A1 }, // メ ・
    { '`', 0xEDA5, 0xEDA5 }, // ロ ロ
};

using KanaLayer = std::array<uint32_t, 128>;

constexpr KanaLayer make_layer(bool shifted)
{
    KanaLayer layer {};
    for (const KanaKey& key : kana_keys)
        layer[static_cast<uint8_t>(key.key)] = shifted ? key.shifted : key.plain;
    return layer;
}

void change_lead_bytes(char* text, uint8_t from, uint8_t to)
{
    if (!text)
        return;
    for (auto* p = reinterpret_cast<uint8_t*>(text); p[0] != 0 && p[1] != 0; p += 2) {
        if (p[0] == from)
            p[0] = to;
    }
}

} // namespace

const std::array<uint32_t, 128> kana_keyboard_plain = make_layer(false);
const std::array<uint32_t, 128> kana_keyboard_shifted = make_layer(true);

int euc_char_count(const char* text)
{
    if (!text)
        return 0;
    int count = 0;
    for (auto* p = reinterpret_cast<const uint8_t*>(text); *p != 0; ++count)
        p += (*p >= 0x80 && p[1] != 0) ? 2 : 1;
    return count;
}

size_t euc_cut_length(const char* text, size_t length, size_t most)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);
    const size_t limit = length < most ? length : most;
    size_t cut = 0;
    while (cut < limit) {
        const size_t width = bytes[cut] >= 0x80 ? 2 : 1;
        if (cut + width > limit)
            break;
        cut += width;
    }
    return cut;
}

void hiragana_to_katakana(char* text) { change_lead_bytes(text, 0xA4, 0xA5); }

void katakana_to_hiragana(char* text) { change_lead_bytes(text, 0xA5, 0xA4); }

char* code_to_string(GlyphCode code, char* buffer)
{
    buffer[0] = static_cast<char>(code & 0xFF);
    buffer[1] = static_cast<char>(code >> 8);
    buffer[2] = 0;
    return buffer;
}

GlyphCode kana_key_code(int key, bool shifted)
{
    if (key < 0 || key > 127)
        return 0;
    return static_cast<GlyphCode>(shifted ? kana_keyboard_shifted[key] : kana_keyboard_plain[key]);
}
