/*
 * Decides whether typed English is close enough to the answer or to a list entry, and which text
 * to offer as a correction. The comparisons find the first byte where the two texts part and test
 * whether one small slip there explains the rest. Answers go through matches_ignoring_hyphens,
 * which can also take a beginning; list entries go through matches_entry, which needs the whole
 * text. The two display forms of the answer are made together on first use and kept.
 */
#include "learning/english_answer_item.h"

#include <cstddef>
#include <cstring>

namespace {

// Copies text without its hyphens; false when the result does not fit.
bool copy_without_hyphens(const char* text, char* out, size_t size)
{
    size_t length = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '-')
            continue;
        // One byte stays free for the end mark. On false, out holds a cut text without an end
        // mark.
        if (length + 1 >= size)
            return false;
        out[length++] = *p;
    }
    out[length] = '\0';
    return true;
}

// Index of the first byte where two texts differ (possibly the end of one).
size_t first_difference(const char* a, const char* b)
{
    size_t i = 0;
    while (a[i] && a[i] == b[i])
        ++i;
    return i;
}

}

void EnglishAnswerItem::prepare_texts() const
{
    if (texts_ready)
        return;
    // Set before the answer is read, so a null answer leaves both texts empty from then on.
    texts_ready = true;
    const char* text = answer();
    if (!text)
        return;
    // The result can be ignored because key_text starts zeroed: a longer answer is cut to 63 bytes
    // and the last byte still ends it.
    copy_without_hyphens(text, key_text, sizeof key_text);
    size_t length = 0;
    for (const char* p = text; *p && length + 1 < sizeof shown_text; ++p)
        shown_text[length++] = *p == '-' ? ' ' : *p;
    shown_text[length] = '\0';
}

const char* EnglishAnswerItem::answer_shown() const
{
    const char* text = answer();
    if (!text || !has_hyphen(text))
        return nullptr;
    prepare_texts();
    return shown_text;
}

const char* EnglishAnswerItem::answer_key() const
{
    prepare_texts();
    return key_text;
}

bool EnglishAnswerItem::is_close(const char* typed) const
{
    return matches_ignoring_hyphens(answer(), typed);
}

bool EnglishAnswerItem::close_to_list_a(const char* typed) const
{
    return any_entry(&StudyItem::list_a_count, &StudyItem::list_a_at,
        [&](const char* entry) { return matches_entry(entry, typed); });
}

bool EnglishAnswerItem::close_to_list_b(const char* typed) const
{
    return any_entry(&StudyItem::list_b_count, &StudyItem::list_b_at,
        [&](const char* entry) { return matches_entry(entry, typed); });
}

bool EnglishAnswerItem::close_to_list_c(const char* typed) const
{
    return any_entry(&StudyItem::list_c_count, &StudyItem::list_c_at,
        [&](const char* entry) { return matches_entry(entry, typed); });
}

const char* EnglishAnswerItem::correction(const char* typed) const
{
    // The order decides: a list A text gets no correction even when it is also acceptable, and an
    // exact list C text gets none even when it is close to another entry.
    if (in_list_a(typed))
        return nullptr;
    if (is_acceptable(typed))
        return answer_key();
    if (in_list_c(typed))
        return nullptr;
    for (int i = 0; i < list_c_count(); ++i) {
        if (matches_entry(list_c_at(i), typed))
            return list_c_at(i);
    }
    return nullptr;
}

bool EnglishAnswerItem::has_hyphen(const char* text) const { return text && std::strchr(text, '-'); }

bool EnglishAnswerItem::matches_with_swap(const char* a, const char* typed) const
{
    if (!a || !typed)
        return false;
    if (std::strcmp(a, typed) == 0)
        return true;
    // The texts agree before i, so one slip must sit there and the rests must be equal. For "cat",
    // typed "ct" gives i = 1 and leaves "t" on both sides; "cut" also gives i = 1 but fits no
    // case, as a replaced letter is not accepted.
    const size_t i = first_difference(a, typed);
    // One character left out.
    if (std::strlen(a) >= 2 && a[i] && std::strcmp(a + i + 1, typed + i) == 0)
        return true;
    // One character too many.
    if (typed[i] && std::strcmp(typed + i + 1, a + i) == 0)
        return true;
    // Two neighbours swapped.
    return a[i] && a[i + 1] && typed[i] && typed[i + 1] && a[i] == typed[i + 1] && a[i + 1] == typed[i]
        && std::strcmp(a + i + 2, typed + i + 2) == 0;
}

bool EnglishAnswerItem::matches_prefix(const char* a, const char* typed, int least) const
{
    if (!a || !typed)
        return false;
    if (std::strcmp(a, typed) == 0)
        return true;
    // With "water" and least 2, "wa" passes as a beginning, "wae" as one with the "t" skipped, and
    // "wta" as one with its last two letters swapped; "w" is too short.
    const size_t i = first_difference(a, typed);
    const size_t n = least > 0 ? static_cast<size_t>(least) : 0;
    // The typed text is a beginning of the answer.
    if (!typed[i] && i >= n)
        return true;
    // Only when the answer goes on past i can a[i + 1] be read.
    if (!a[i])
        return false;
    // One character of the answer skipped just before the typed text ends.
    if (typed[i] && i >= n && a[i + 1] == typed[i] && !typed[i + 1])
        return true;
    // The last two typed characters swapped.
    return i + 1 >= n && a[i + 1] && a[i + 1] == typed[i] && typed[i + 1] == a[i] && !typed[i + 2];
}

bool EnglishAnswerItem::matches_ignoring_hyphens(const char* a, const char* typed) const
{
    if (!a || !typed)
        return false;
    char bare[text_buffer_size * 2];
    // Only the expected text loses its hyphens. Against "ice-cream", typed "ice cream" passes
    // because the blank is the one extra letter beside "icecream", which leaves no room for a
    // second slip.
    const bool has_bare = copy_without_hyphens(a, bare, sizeof bare);
    if (matches_with_swap(a, typed) || (has_bare && matches_with_swap(bare, typed)))
        return true;
    if (!prefix_allowed())
        return false;
    return matches_prefix(a, typed, 2) || (has_bare && matches_prefix(bare, typed, 2));
}

bool EnglishAnswerItem::matches_entry(const char* entry, const char* typed) const
{
    if (!entry || !typed)
        return false;
    if (matches_with_swap(entry, typed))
        return true;
    char bare[text_buffer_size * 2];
    return copy_without_hyphens(entry, bare, sizeof bare) && matches_with_swap(bare, typed);
}
