/*
 * Composes an item's name from its parts, once, and picks the kana or the other two-byte
 * characters out of its word. Counting and fetching share one walk, so an index below the count
 * finds a character.
 */
#include "learning/item_name_parts.h"

namespace {

bool is_kana(unsigned char lead, unsigned char cell)
{
    // These are the hiragana and katakana rows as in EUC-JP; the long vowel mark lies in another
    // row and counts as not kana.
    return (lead == 0xA4 && cell >= 0xA1 && cell <= 0xF3) || (lead == 0xA5 && cell >= 0xA1 && cell <= 0xF6);
}

// Walks the two-byte characters of a text and returns the index-th one that is
// (or, with want_kana false, is not) a kana; counts them when buffer is null.
int walk_characters(const char* text, bool want_kana, int index, char* buffer)
{
    int seen = 0;
    if (!text)
        return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        // Single-byte characters and a lone last byte are passed over uncounted, which also keeps
        // p[1] and the step of two within the text.
        if (*p < 0x80 || !p[1]) {
            ++p;
            continue;
        }
        if (is_kana(p[0], p[1]) == want_kana) {
            // The index counts matching characters only, and the buffer needs three bytes.
            if (buffer && seen == index) {
                buffer[0] = static_cast<char>(p[0]);
                buffer[1] = static_cast<char>(p[1]);
                buffer[2] = '\0';
                return 1;
            }
            ++seen;
        }
        p += 2;
    }
    return buffer ? 0 : seen;
}

}

const char* ItemNameParts::build_name() const
{
    if (!name_built) {
        name_text = compose_name();
        name_built = true;
    }
    return name_text.c_str();
}

std::string ItemNameParts::compose_name() const
{
    std::string name;
    auto append_without_blanks = [&name](const char* text) {
        for (const char* p = text; p && *p; ++p) {
            if (*p != ' ')
                name += *p;
        }
    };
    // Word "a b", reading "c", context "d e" and answer "f" give "ab^c>d+e=f": blanks vanish from
    // word and reading but become "+" in the context.
    append_without_blanks(word());
    if (has_reading()) {
        name += '^';
        append_without_blanks(reading());
    }
    const char* context_text = context();
    if (context_text && *context_text) {
        name += '>';
        for (const char* p = context_text; *p; ++p)
            name += *p == ' ' ? '+' : *p;
    }
    name += '=';
    if (const char* answer = answer_part())
        name += answer;
    return name;
}

int ItemNameParts::kana_count() const { return walk_characters(word(), true, 0, nullptr); }

const char* ItemNameParts::kana_at(int index, char* buffer) const
{
    return buffer && walk_characters(word(), true, index, buffer) ? buffer : nullptr;
}

int ItemNameParts::other_count() const { return walk_characters(word(), false, 0, nullptr); }

const char* ItemNameParts::other_at(int index, char* buffer) const
{
    return buffer && walk_characters(word(), false, index, buffer) ? buffer : nullptr;
}
