/*
 * Converts between EUC-JP katakana and the Latin letters that spell it. Two parallel tables share
 * their row numbers: a search finds the longest entry of one table at the current position, and
 * the converter writes the same row of the other table and steps past what it matched. Toward
 * kana, a doubled consonant is split off before that search, and romaji_to_kana adds a rule for a
 * final n on top of the partial conversion. Nothing is kept between calls; the caller's buffer
 * receives the result piece by piece and stays terminated after each piece.
 */
#include "base/kana_romaji_table.h"

#include <cstring>

namespace {

// The length comes from the entry, so text may go on after it. A text shorter than the entry fails
// at its terminating 0 and is not read further. An empty entry would match everything, so callers
// must keep row 0 out.
bool is_prefix(const char* entry, const char* text)
{
    return std::strncmp(entry, text, std::strlen(entry)) == 0;
}

// Returns the row of the longest entry that starts text, or 0 for none; row 0 is a placeholder in
// both tables, which frees 0 for that meaning. Taking the longest keeps small kana with their
// base: at キャ both row 24 (キ, 2 bytes) and row 148 (キャ, 4 bytes) match, and 148 wins.
int longest_match(const char* const* column, const char* text)
{
    int best = 0;
    size_t best_length = 0;
    for (int row = 1; row <= kana_romaji_row_count; ++row) {
        // Spares most rows the string calls. It also settles empty text: no entry from row 1 on
        // begins with 0, so the result stays 0.
        if (column[row][0] != text[0])
            continue;
        const size_t length = std::strlen(column[row]);
        // Strictly longer, so among rows with equal text the lowest number wins. Several kana have
        // more than one spelling, and this picks the one written: ジ is in rows 12 and 71 and
        // becomes "ji", not "zi"; チ is in rows 34 and 90 and becomes "ti", not "chi".
        if (length > best_length && is_prefix(column[row], text)) {
            best = row;
            best_length = length;
        }
    }
    return best;
}

// Tells whether the first letter of text stands for a small ッ of its own, with the rest of the
// syllable still to be read.
bool starts_with_geminate_pair(const char* text) { return geminate_pair_index(text) != 0; }

// One two-byte character each, for the cases where the converters write a kana without taking it
// from a table row. Callers pass 2 as the length, which leaves out the terminator.
const char small_tsu[] = "\xA5\xC3";
const char kana_n[] = "\xA5\xF3";

// Appends text at out[length] when it fits with its terminator.
bool append(char* out, size_t out_size, size_t& length, const char* text, size_t text_length)
{
    // All or nothing: a piece that does not fit leaves out and length as they were, so a
    // multi-byte kana is never cut. With out_size 5, two kana fit (2 + 2 + 1 = 5) and a third is
    // refused (4 + 2 + 1 = 7).
    if (length + text_length + 1 > out_size)
        return false;
    std::memcpy(out + length, text, text_length);
    length += text_length;
    out[length] = 0;
    return true;
}

// Gives an empty string to callers that fail before their first append; a buffer of size 0 is not
// touched.
void clear(char* out, size_t out_size)
{
    if (out_size > 0)
        out[0] = 0;
}

} // namespace

// Row numbers are a contract: kana_table must hold the matching kana at the same index, and
// geminate_pair_index relies on the doubled consonants filling rows 96 to 147 plus row 231. A row
// inserted in the middle shifts all of these.
const char* const romaji_table[kana_romaji_row_count + 1] = {
    "",
    "xtu", // 1
    "xa", // 2
    "xi", // 3
    "xu", // 4
    "xe", // 5
    "xo", // 6
    "xya", // 7
    "xyu", // 8
    "xyo", // 9
    "xwa", // 10
    "nn", // 11
    "ji", // 12
    "fu", // 13
    "vu", // 14
    "wyi", // 15
    "wye", // 16
    "-", // 17
    "a", // 18
    "i", // 19
    "u", // 20
    "e", // 21
    "o", // 22
    "ka", // 23
    "ki", // 24
    "ku", // 25
    "ke", // 26
    "ko", // 27
    "sa", // 28
    "si", // 29
    "su", // 30
    "se", // 31
    "so", // 32
    "ta", // 33
    "ti", // 34
    "tu", // 35
    "te", // 36
    "to", // 37
    "na", // 38
    "ni", // 39
    "nu", // 40
    "ne", // 41
    "no", // 42
    "ha", // 43
    "hi", // 44
    "hu", // 45
    "he", // 46
    "ho", // 47
    "ma", // 48
    "mi", // 49
    "mu", // 50
    "me", // 51
    "mo", // 52
    "ya", // 53
    "yu", // 54
    "yo", // 55
    "ra", // 56
    "ri", // 57
    "ru", // 58
    "re", // 59
    "ro", // 60
    "wa", // 61
    "wi", // 62
    "we", // 63
    "wo", // 64
    "ga", // 65
    "gi", // 66
    "gu", // 67
    "ge", // 68
    "go", // 69
    "za", // 70
    "zi", // 71
    "zu", // 72
    "ze", // 73
    "zo", // 74
    "da", // 75
    "di", // 76
    "du", // 77
    "de", // 78
    "do", // 79
    "pa", // 80
    "pi", // 81
    "pu", // 82
    "pe", // 83
    "po", // 84
    "ba", // 85
    "bi", // 86
    "bu", // 87
    "be", // 88
    "bo", // 89
    "chi", // 90
    "dji", // 91
    "dzi", // 92
    "dzu", // 93
    "tsu", // 94
    "shi", // 95
    "kka", // 96
    "kki", // 97
    "kku", // 98
    "kke", // 99
    "kko", // 100
    "ssa", // 101
    "ssi", // 102
    "ssu", // 103
    "sse", // 104
    "sso", // 105
    "tta", // 106
    "tti", // 107
    "ttu", // 108
    "tte", // 109
    "tto", // 110
    "ppa", // 111
    "ppi", // 112
    "ppu", // 113
    "ppe", // 114
    "ppo", // 115
    "cchi", // 116
    "ttsu", // 117
    "sshi", // 118
    "kkya", // 119
    "kkyu", // 120
    "kkye", // 121
    "kkyo", // 122
    "ssha", // 123
    "sshu", // 124
    "sshe", // 125
    "ssho", // 126
    "ssya", // 127
    "ssyu", // 128
    "ssye", // 129
    "ssyo", // 130
    "ccha", // 131
    "cchu", // 132
    "cche", // 133
    "ccho", // 134
    "ttya", // 135
    "ttyu", // 136
    "ttye", // 137
    "ttyo", // 138
    "ppya", // 139
    "ppyu", // 140
    "ppye", // 141
    "ppyo", // 142
    "ttsa", // 143
    "ttsi", // 144
    "ttse", // 145
    "ttso", // 146
    "ttchi", // 147
    "kya", // 148
    "kyu", // 149
    "kye", // 150
    "kyo", // 151
    "gya", // 152
    "gyu", // 153
    "gye", // 154
    "gyo", // 155
    "sha", // 156
    "shu", // 157
    "she", // 158
    "sho", // 159
    "sya", // 160
    "syu", // 161
    "sye", // 162
    "syo", // 163
    "ja", // 164
    "ju", // 165
    "je", // 166
    "jo", // 167
    "zya", // 168
    "zyu", // 169
    "zye", // 170
    "zyo", // 171
    "jya", // 172
    "jyu", // 173
    "jye", // 174
    "jyo", // 175
    "cha", // 176
    "chu", // 177
    "che", // 178
    "cho", // 179
    "tya", // 180
    "tyu", // 181
    "tye", // 182
    "tyo", // 183
    "dya", // 184
    "dyu", // 185
    "dye", // 186
    "dyo", // 187
    "dja", // 188
    "dju", // 189
    "dje", // 190
    "djo", // 191
    "nya", // 192
    "nyu", // 193
    "nye", // 194
    "nyo", // 195
    "hya", // 196
    "hyu", // 197
    "hye", // 198
    "hyo", // 199
    "bya", // 200
    "byu", // 201
    "bye", // 202
    "byo", // 203
    "pya", // 204
    "pyu", // 205
    "pye", // 206
    "pyo", // 207
    "mya", // 208
    "myu", // 209
    "mye", // 210
    "myo", // 211
    "rya", // 212
    "ryu", // 213
    "rye", // 214
    "ryo", // 215
    "fa", // 216
    "fi", // 217
    "fe", // 218
    "fo", // 219
    "tsa", // 220
    "tsi", // 221
    "tse", // 222
    "tso", // 223
    "va", // 224
    "vi", // 225
    "ve", // 226
    "vo", // 227
    "fyu", // 228
    "fya", // 229
    "fyo", // 230
    "tchi", // 231
    "xtsu", // 232
    "n'", // 233
};

// Each kana takes two bytes, so rows are 2, 4 or 6 bytes long. Only katakana and the long-vowel
// mark (row 17) appear; hiragana, with lead byte 0xA4, matches no row. Where rows repeat a kana,
// their order decides which spelling kana_to_romaji writes, so swapping two such rows changes its
// output.
const char* const kana_table[kana_romaji_row_count + 1] = {
    "",
    "\xA5\xC3", // 1 ッ
    "\xA5\xA1", // 2 ァ
    "\xA5\xA3", // 3 ィ
    "\xA5\xA5", // 4 ゥ
    "\xA5\xA7", // 5 ェ
    "\xA5\xA9", // 6 ォ
    "\xA5\xE3", // 7 ャ
    "\xA5\xE5", // 8 ュ
    "\xA5\xE7", // 9 ョ
    "\xA5\xEE", // 10 ヮ
    "\xA5\xF3", // 11 ン
    "\xA5\xB8", // 12 ジ
    "\xA5\xD5", // 13 フ
    "\xA5\xF4", // 14 ヴ
    "\xA5\xF0", // 15 ヰ
    "\xA5\xF1", // 16 ヱ
    "\xA1\xBC", // 17 ー
    "\xA5\xA2", // 18 ア
    "\xA5\xA4", // 19 イ
    "\xA5\xA6", // 20 ウ
    "\xA5\xA8", // 21 エ
    "\xA5\xAA", // 22 オ
    "\xA5\xAB", // 23 カ
    "\xA5\xAD", // 24 キ
    "\xA5\xAF", // 25 ク
    "\xA5\xB1", // 26 ケ
    "\xA5\xB3", // 27 コ
    "\xA5\xB5", // 28 サ
    "\xA5\xB7", // 29 シ
    "\xA5\xB9", // 30 ス
    "\xA5\xBB", // 31 セ
    "\xA5\xBD", // 32 ソ
    "\xA5\xBF", // 33 タ
    "\xA5\xC1", // 34 チ
    "\xA5\xC4", // 35 ツ
    "\xA5\xC6", // 36 テ
    "\xA5\xC8", // 37 ト
    "\xA5\xCA", // 38 ナ
    "\xA5\xCB", // 39 ニ
    "\xA5\xCC", // 40 ヌ
    "\xA5\xCD", // 41 ネ
    "\xA5\xCE", // 42 ノ
    "\xA5\xCF", // 43 ハ
    "\xA5\xD2", // 44 ヒ
    "\xA5\xD5", // 45 フ
    "\xA5\xD8", // 46 ヘ
    "\xA5\xDB", // 47 ホ
    "\xA5\xDE", // 48 マ
    "\xA5\xDF", // 49 ミ
    "\xA5\xE0", // 50 ム
    "\xA5\xE1", // 51 メ
    "\xA5\xE2", // 52 モ
    "\xA5\xE4", // 53 ヤ
    "\xA5\xE6", // 54 ユ
    "\xA5\xE8", // 55 ヨ
    "\xA5\xE9", // 56 ラ
    "\xA5\xEA", // 57 リ
    "\xA5\xEB", // 58 ル
    "\xA5\xEC", // 59 レ
    "\xA5\xED", // 60 ロ
    "\xA5\xEF", // 61 ワ
    "\xA5\xF0", // 62 ヰ
    "\xA5\xF1", // 63 ヱ
    "\xA5\xF2", // 64 ヲ
    "\xA5\xAC", // 65 ガ
    "\xA5\xAE", // 66 ギ
    "\xA5\xB0", // 67 グ
    "\xA5\xB2", // 68 ゲ
    "\xA5\xB4", // 69 ゴ
    "\xA5\xB6", // 70 ザ
    "\xA5\xB8", // 71 ジ
    "\xA5\xBA", // 72 ズ
    "\xA5\xBC", // 73 ゼ
    "\xA5\xBE", // 74 ゾ
    "\xA5\xC0", // 75 ダ
    "\xA5\xC2", // 76 ヂ
    "\xA5\xC5", // 77 ヅ
    "\xA5\xC7", // 78 デ
    "\xA5\xC9", // 79 ド
    "\xA5\xD1", // 80 パ
    "\xA5\xD4", // 81 ピ
    "\xA5\xD7", // 82 プ
    "\xA5\xDA", // 83 ペ
    "\xA5\xDD", // 84 ポ
    "\xA5\xD0", // 85 バ
    "\xA5\xD3", // 86 ビ
    "\xA5\xD6", // 87 ブ
    "\xA5\xD9", // 88 ベ
    "\xA5\xDC", // 89 ボ
    "\xA5\xC1", // 90 チ
    "\xA5\xC2", // 91 ヂ
    "\xA5\xC2", // 92 ヂ
    "\xA5\xC5", // 93 ヅ
    "\xA5\xC4", // 94 ツ
    "\xA5\xB7", // 95 シ
    "\xA5\xC3\xA5\xAB", // 96 ッカ
    "\xA5\xC3\xA5\xAD", // 97 ッキ
    "\xA5\xC3\xA5\xAF", // 98 ック
    "\xA5\xC3\xA5\xB1", // 99 ッケ
    "\xA5\xC3\xA5\xB3", // 100 ッコ
    "\xA5\xC3\xA5\xB5", // 101 ッサ
    "\xA5\xC3\xA5\xB7", // 102 ッシ
    "\xA5\xC3\xA5\xB9", // 103 ッス
    "\xA5\xC3\xA5\xBB", // 104 ッセ
    "\xA5\xC3\xA5\xBD", // 105 ッソ
    "\xA5\xC3\xA5\xBF", // 106 ッタ
    "\xA5\xC3\xA5\xC1", // 107 ッチ
    "\xA5\xC3\xA5\xC4", // 108 ッツ
    "\xA5\xC3\xA5\xC6", // 109 ッテ
    "\xA5\xC3\xA5\xC8", // 110 ット
    "\xA5\xC3\xA5\xD1", // 111 ッパ
    "\xA5\xC3\xA5\xD4", // 112 ッピ
    "\xA5\xC3\xA5\xD7", // 113 ップ
    "\xA5\xC3\xA5\xDA", // 114 ッペ
    "\xA5\xC3\xA5\xDD", // 115 ッポ
    "\xA5\xC3\xA5\xC1", // 116 ッチ
    "\xA5\xC3\xA5\xC4", // 117 ッツ
    "\xA5\xC3\xA5\xB7", // 118 ッシ
    "\xA5\xC3\xA5\xAD\xA5\xE3", // 119 ッキャ
    "\xA5\xC3\xA5\xAD\xA5\xE5", // 120 ッキュ
    "\xA5\xC3\xA5\xAD\xA5\xA7", // 121 ッキェ
    "\xA5\xC3\xA5\xAD\xA5\xE7", // 122 ッキョ
    "\xA5\xC3\xA5\xB7\xA5\xE3", // 123 ッシャ
    "\xA5\xC3\xA5\xB7\xA5\xE5", // 124 ッシュ
    "\xA5\xC3\xA5\xB7\xA5\xA7", // 125 ッシェ
    "\xA5\xC3\xA5\xB7\xA5\xE7", // 126 ッショ
    "\xA5\xC3\xA5\xB7\xA5\xE3", // 127 ッシャ
    "\xA5\xC3\xA5\xB7\xA5\xE5", // 128 ッシュ
    "\xA5\xC3\xA5\xB7\xA5\xA7", // 129 ッシェ
    "\xA5\xC3\xA5\xB7\xA5\xE7", // 130 ッショ
    "\xA5\xC3\xA5\xC1\xA5\xE3", // 131 ッチャ
    "\xA5\xC3\xA5\xC1\xA5\xE5", // 132 ッチュ
    "\xA5\xC3\xA5\xC1\xA5\xA7", // 133 ッチェ
    "\xA5\xC3\xA5\xC1\xA5\xE7", // 134 ッチョ
    "\xA5\xC3\xA5\xC1\xA5\xE3", // 135 ッチャ
    "\xA5\xC3\xA5\xC1\xA5\xE5", // 136 ッチュ
    "\xA5\xC3\xA5\xC1\xA5\xA7", // 137 ッチェ
    "\xA5\xC3\xA5\xC1\xA5\xE7", // 138 ッチョ
    "\xA5\xC3\xA5\xD4\xA5\xE3", // 139 ッピャ
    "\xA5\xC3\xA5\xD4\xA5\xE5", // 140 ッピュ
    "\xA5\xC3\xA5\xD4\xA5\xA7", // 141 ッピェ
    "\xA5\xC3\xA5\xD4\xA5\xE7", // 142 ッピョ
    "\xA5\xC3\xA5\xC4\xA5\xA1", // 143 ッツァ
    "\xA5\xC3\xA5\xC4\xA5\xA3", // 144 ッツィ
    "\xA5\xC3\xA5\xC4\xA5\xA7", // 145 ッツェ
    "\xA5\xC3\xA5\xC4\xA5\xA9", // 146 ッツォ
    "\xA5\xC3\xA5\xC3\xA5\xC1", // 147 ッッチ
    "\xA5\xAD\xA5\xE3", // 148 キャ
    "\xA5\xAD\xA5\xE5", // 149 キュ
    "\xA5\xAD\xA5\xA7", // 150 キェ
    "\xA5\xAD\xA5\xE7", // 151 キョ
    "\xA5\xAE\xA5\xE3", // 152 ギャ
    "\xA5\xAE\xA5\xE5", // 153 ギュ
    "\xA5\xAE\xA5\xA7", // 154 ギェ
    "\xA5\xAE\xA5\xE7", // 155 ギョ
    "\xA5\xB7\xA5\xE3", // 156 シャ
    "\xA5\xB7\xA5\xE5", // 157 シュ
    "\xA5\xB7\xA5\xA7", // 158 シェ
    "\xA5\xB7\xA5\xE7", // 159 ショ
    "\xA5\xB7\xA5\xE3", // 160 シャ
    "\xA5\xB7\xA5\xE5", // 161 シュ
    "\xA5\xB7\xA5\xA7", // 162 シェ
    "\xA5\xB7\xA5\xE7", // 163 ショ
    "\xA5\xB8\xA5\xE3", // 164 ジャ
    "\xA5\xB8\xA5\xE5", // 165 ジュ
    "\xA5\xB8\xA5\xA7", // 166 ジェ
    "\xA5\xB8\xA5\xE7", // 167 ジョ
    "\xA5\xB8\xA5\xE3", // 168 ジャ
    "\xA5\xB8\xA5\xE5", // 169 ジュ
    "\xA5\xB8\xA5\xA7", // 170 ジェ
    "\xA5\xB8\xA5\xE7", // 171 ジョ
    "\xA5\xB8\xA5\xE3", // 172 ジャ
    "\xA5\xB8\xA5\xE5", // 173 ジュ
    "\xA5\xB8\xA5\xA7", // 174 ジェ
    "\xA5\xB8\xA5\xE7", // 175 ジョ
    "\xA5\xC1\xA5\xE3", // 176 チャ
    "\xA5\xC1\xA5\xE5", // 177 チュ
    "\xA5\xC1\xA5\xA7", // 178 チェ
    "\xA5\xC1\xA5\xE7", // 179 チョ
    "\xA5\xC1\xA5\xE3", // 180 チャ
    "\xA5\xC1\xA5\xE5", // 181 チュ
    "\xA5\xC1\xA5\xA7", // 182 チェ
    "\xA5\xC1\xA5\xE7", // 183 チョ
    "\xA5\xC2\xA5\xE3", // 184 ヂャ
    "\xA5\xC2\xA5\xE5", // 185 ヂュ
    "\xA5\xC2\xA5\xA7", // 186 ヂェ
    "\xA5\xC2\xA5\xE7", // 187 ヂョ
    "\xA5\xC2\xA5\xE3", // 188 ヂャ
    "\xA5\xC2\xA5\xE5", // 189 ヂュ
    "\xA5\xC2\xA5\xA7", // 190 ヂェ
    "\xA5\xC2\xA5\xE7", // 191 ヂョ
    "\xA5\xCB\xA5\xE3", // 192 ニャ
    "\xA5\xCB\xA5\xE5", // 193 ニュ
    "\xA5\xCB\xA5\xA7", // 194 ニェ
    "\xA5\xCB\xA5\xE7", // 195 ニョ
    "\xA5\xD2\xA5\xE3", // 196 ヒャ
    "\xA5\xD2\xA5\xE5", // 197 ヒュ
    "\xA5\xD2\xA5\xA7", // 198 ヒェ
    "\xA5\xD2\xA5\xE7", // 199 ヒョ
    "\xA5\xD3\xA5\xE3", // 200 ビャ
    "\xA5\xD3\xA5\xE5", // 201 ビュ
    "\xA5\xD3\xA5\xA7", // 202 ビェ
    "\xA5\xD3\xA5\xE7", // 203 ビョ
    "\xA5\xD4\xA5\xE3", // 204 ピャ
    "\xA5\xD4\xA5\xE5", // 205 ピュ
    "\xA5\xD4\xA5\xA7", // 206 ピェ
    "\xA5\xD4\xA5\xE7", // 207 ピョ
    "\xA5\xDF\xA5\xE3", // 208 ミャ
    "\xA5\xDF\xA5\xE5", // 209 ミュ
    "\xA5\xDF\xA5\xA7", // 210 ミェ
    "\xA5\xDF\xA5\xE7", // 211 ミョ
    "\xA5\xEA\xA5\xE3", // 212 リャ
    "\xA5\xEA\xA5\xE5", // 213 リュ
    "\xA5\xEA\xA5\xA7", // 214 リェ
    "\xA5\xEA\xA5\xE7", // 215 リョ
    "\xA5\xD5\xA5\xA1", // 216 ファ
    "\xA5\xD5\xA5\xA3", // 217 フィ
    "\xA5\xD5\xA5\xA7", // 218 フェ
    "\xA5\xD5\xA5\xA9", // 219 フォ
    "\xA5\xC4\xA5\xA1", // 220 ツァ
    "\xA5\xC4\xA5\xA3", // 221 ツィ
    "\xA5\xC4\xA5\xA7", // 222 ツェ
    "\xA5\xC4\xA5\xA9", // 223 ツォ
    "\xA5\xF4\xA5\xA1", // 224 ヴァ
    "\xA5\xF4\xA5\xA3", // 225 ヴィ
    "\xA5\xF4\xA5\xA7", // 226 ヴェ
    "\xA5\xF4\xA5\xA9", // 227 ヴォ
    "\xA5\xD5\xA5\xE5", // 228 フュ
    "\xA5\xD5\xA5\xE3", // 229 フャ
    "\xA5\xD5\xA5\xE7", // 230 フョ
    "\xA5\xC3\xA5\xC1", // 231 ッチ
    "\xA5\xC3", // 232 ッ
    "\xA5\xF3", // 233 ン
};

// Tests one row, not the longest: at キャ both row 24 and row 148 answer true. The range check also
// shuts out row 0, whose empty string would start any text.
bool kana_entry_matches(const char* text, int row)
{
    return row >= 1 && row <= kana_romaji_row_count && is_prefix(kana_table[row], text);
}

// The same test on the Latin side, so "kya" matches row 148 but "ky" does not.
bool romaji_entry_matches(const char* text, int row)
{
    return row >= 1 && row <= kana_romaji_row_count && is_prefix(romaji_table[row], text);
}

// Call it at the start of a character; from a second byte the comparison would be out of step with
// the two-byte kana.
int longest_kana_match(const char* text) { return longest_match(kana_table, text); }

int longest_romaji_match(const char* text) { return longest_match(romaji_table, text); }

// True only when the whole input was converted; an empty input succeeds with an empty result. On
// failure out keeps what was converted before the stop. ッカ becomes "kka" by row 96, because four
// bytes beat the two of ッ alone in row 1.
bool kana_to_romaji(const char* kana, char* out, size_t out_size)
{
    clear(out, out_size);
    size_t length = 0;
    const char* p = kana;
    while (*p) {
        const int row = longest_kana_match(p);
        // Reached by anything outside the table, such as hiragana, a plain letter or an apostrophe
        // with no kana before it.
        if (row == 0)
            return false;
        if (!append(out, out_size, length, romaji_table[row], std::strlen(romaji_table[row])))
            return false;
        // Advances by the kana's bytes, not by the letters written, which usually differ in
        // number.
        p += std::strlen(kana_table[row]);
        // Separators after a kana are dropped without output, as in the other direction.
        while (*p == '\'')
            ++p;
    }
    return true;
}

// Returns how many letters of romaji were converted, not how many kana were written. It stops at
// the first place where no row fits, which is also how an unfinished syllable looks: "kak" gives カ
// and 2, leaving the last k for the caller. A full buffer ends it the same way, with the count
// covering only what was written.
int romaji_to_kana_partial(const char* romaji, char* out, size_t out_size)
{
    clear(out, out_size);
    size_t length = 0;
    int count = 0;
    const char* p = romaji;
    while (*p) {
        // Must come before the table search, which would otherwise take "kka" whole by row 96.
        // Split here, "kka" gives ッ at count 1 and then カ at count 3, and a bare "kk" already
        // shows ッ while its second k waits. Rows 96 to 147 and 231 are therefore not reached by
        // the search below; they serve the kana-to-letters direction.
        if (starts_with_geminate_pair(p)) {
            if (!append(out, out_size, length, small_tsu, 2))
                return count;
            // Steps over one letter only, as the second begins the next syllable. In "ttchi" this
            // happens twice, for tt and then tc, giving ッッチ as in row 147.
            ++p;
            ++count;
            continue;
        }
        // The longest match decides how n is read: "nya" is ニャ, while "n'ya" takes row 233 first
        // and gives ンヤ. A double n is used up as ン by row 11, so "nna" is ンア and ンナ needs "nnna".
        const int row = longest_romaji_match(p);
        // A single n at the end stops here too, since a vowel, y or another n could still follow
        // it.
        if (row == 0)
            return count;
        if (!append(out, out_size, length, kana_table[row], std::strlen(kana_table[row])))
            return count;
        const size_t letters = std::strlen(romaji_table[row]);
        p += letters;
        count += static_cast<int>(letters);
        // Apostrophes after a kana only separate it from the next one; they count as
        // converted, so a box shows and submits exactly what was typed.
        while (*p == '\'') {
            ++p;
            ++count;
        }
    }
    return count;
}

// For finished input, where a last n can no longer grow into another syllable and so becomes ン.
// The conversion was complete when the result equals the length of romaji.
int romaji_to_kana(const char* romaji, char* out, size_t out_size)
{
    const int count = romaji_to_kana_partial(romaji, out, out_size);
    const size_t romaji_length = std::strlen(romaji);
    // Exactly one letter may be left over, and it must be n: "hon" converts "ho" for a count of 2,
    // and 2 = 3 - 1. The length test comes first because 0 - 1 would wrap round and index outside
    // the string.
    if (romaji_length > 0 && static_cast<size_t>(count) == romaji_length - 1
        && romaji[romaji_length - 1] == 'n') {
        // The partial conversion reports letters, so the end of its output in bytes has to be
        // measured again before appending.
        size_t length = std::strlen(out);
        // When ン does not fit, the smaller count is returned and the caller still sees that a
        // letter is left.
        if (append(out, out_size, length, kana_n, 2))
            return static_cast<int>(romaji_length);
    }
    return count;
}

// Returns the 1-based place of the first doubled-consonant row that begins with the same two
// letters, or 0. Only the pairs kk, ss, tt, pp, cc and tc are found; nn is not one of them,
// because it spells ン.
int geminate_pair_index(const char* letters)
{
    // Both letters must exist, so a lone "k" is not yet a pair.
    if (!letters || letters[0] == 0 || letters[1] == 0)
        return 0;
    int index = 1;
    // Goes through rows 96 to 147, then jumps to row 231 ("tchi"), the one such row outside the
    // block; the next step, 232, ends the loop. The index has no gap there: kk gives 1, ss (row
    // 101) gives 6, and tc gives 53 after the 52 rows of the block.
    for (int row = 96; row <= 231; row = row == 147 ? 231 : row + 1, ++index) {
        const char* pair = romaji_table[row];
        if (pair[0] == letters[0] && pair[1] == letters[1])
            return index;
    }
    return 0;
}
