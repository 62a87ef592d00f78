/*
 * Works out the key presses that answer whatever battle screen is open, rightly or wrongly on
 * request. answer_keys finds the kind of box by a chain of casts, takes the answer from the box's
 * study item, and lets the helpers turn it into plain text, romaji or a single kana key, followed
 * by a submit key where the box needs one. The list is emptied first and filled only once the
 * answer is known, so a result of none leaves it empty. Nothing is sent to the screen here; the
 * caller gets just the list.
 */
#include "tests/app/player/answer_keys.h"

#include "base/euc_text.h"
#include "base/kana_romaji_table.h"
#include "battle/clash_slime.h"
#include "gametypes/trainers/kana_answer_box.h"
#include "gametypes/trainers/kana_key_screen.h"
#include "gametypes/trainers/typed_answer_box.h"
#include "learning/study_item.h"

#include <SDL/SDL.h>

#include <cstring>
#include <string>

namespace {

void add_text(const std::string& text, std::vector<AnswerKey>& keys)
{
    for (const char c : text) {
        // Where char is signed, a byte such as 0xA4 would turn into -92; the cast keeps it at 164.
        const int character = static_cast<unsigned char>(c);
        keys.push_back({ character, false, character });
    }
}

void add_submit(int character, std::vector<AnswerKey>& keys)
{
    keys.push_back({ character == '\r' ? static_cast<int>(SDLK_RETURN) : character, false, character });
}

// Romaji that no answer of the item accepts.
std::string wrong_romaji(const StudyItem& item)
{
    // A candidate must turn into kana and be refused by the item; if it were an accepted answer,
    // the wrong attempt would count as right.
    for (const char* romaji : { "mimimi", "nenene", "yoyoyo" }) {
        char kana[64];
        if (romaji_to_kana(romaji, kana, sizeof kana) > 0 && !item.is_acceptable(kana))
            return romaji;
    }
    return "mumumu";
}

// A typed text that no answer accepts and that is no beginning of one.
std::string wrong_text(const StudyItem& item)
{
    for (const char* text : { "qxqz", "zqjx", "xjqv" })
        if (!item.is_acceptable(text))
            return text;
    return "qqqq";
}

// The key that types the kana code, Shift or not; false when none does.
bool kana_key(GlyphCode code, AnswerKey& key)
{
    // Tries the printable characters from '!' to '~', all without Shift first, so a kana that both
    // ways can type gets the plain key.
    for (const bool shift : { false, true })
        for (int symbol = 33; symbol < 127; ++symbol)
            if (kana_key_code(symbol, shift) == code) {
                key = { symbol, shift, symbol };
                return true;
            }
    return false;
}

bool romaji_of(const char* kana, std::string& romaji)
{
    char buffer[1024];
    // A null text counts as a failed conversion, and romaji is left as it was on failure.
    if (!kana || !kana_to_romaji(kana, buffer, sizeof buffer))
        return false;
    romaji = buffer;
    return true;
}

}

AnswerKind answer_keys(Screen* box, bool right, std::vector<AnswerKey>& keys)
{
    keys.clear();
    // Comes before the study item is asked for, since this screen is answered by a direction
    // alone.
    if (auto* clash = dynamic_cast<ClashScreen*>(box)) {
        (void)clash;
        // The character is 0 because an arrow key types none.
        keys.push_back({ right ? static_cast<int>(SDLK_LEFT) : static_cast<int>(SDLK_UP), false, 0 });
        return AnswerKind::other;
    }
    auto* answer_box = dynamic_cast<AnswerBox*>(box);
    if (!answer_box || !answer_box->item)
        return AnswerKind::none;
    const StudyItem& item = *answer_box->item;
    if (auto* key_screen = dynamic_cast<KanaKeyScreen*>(box)) {
        AnswerKey key;
        const GlyphCode expected = key_screen->key_code();
        // A retype screen gets the expected key even when a wrong answer was asked for.
        if (right || key_screen->role == KanaKeyRole::retype) {
            if (!kana_key(expected, key))
                return AnswerKind::none;
        } else {
            // The first key that types another kana.
            for (int symbol = 'a'; symbol <= 'z'; ++symbol) {
                // Code 0 means that the key types no kana, so such a key is passed over rather
                // than taken as a wrong answer.
                if (kana_key_code(symbol, false) != 0 && kana_key_code(symbol, false) != expected) {
                    key = { symbol, false, symbol };
                    break;
                }
            }
        }
        keys.push_back(key);
        return key_screen->role == KanaKeyRole::retype ? AnswerKind::retype : AnswerKind::answer;
    }
    if (dynamic_cast<ShownAnswerBox*>(box)) {
        add_submit('\r', keys);
        return AnswerKind::other;
    }
    if (dynamic_cast<SecondAnswerBox*>(box)) {
        add_text(item.retype_text(), keys);
        add_submit('\r', keys);
        return AnswerKind::retype;
    }
    if (dynamic_cast<KeyboardAnswerBox*>(box)) {
        std::string romaji;
        // The answer has to be typed as romaji here, so one that cannot be converted gives none.
        if (!romaji_of(item.answer(), romaji))
            return AnswerKind::none;
        add_text(romaji, keys);
        add_submit('\r', keys);
        return AnswerKind::retype;
    }
    if (auto* kana_box = dynamic_cast<KanaAnswerBox*>(box)) {
        // The answer is already in, so a lone space moves on; typing the text again would be
        // reported as a second answer.
        if (kana_box->progress.answer_submitted) {
            add_submit(' ', keys);
            return AnswerKind::other;
        }
        std::string romaji;
        // Only the right answer depends on the conversion; a wrong one can be typed even for an
        // item whose answer has no romaji.
        if (!right)
            romaji = wrong_romaji(item);
        else if (!romaji_of(item.answer(), romaji))
            return AnswerKind::none;
        add_text(romaji, keys);
        add_submit(' ', keys);
        return AnswerKind::answer;
    }
    if (auto* typed_box = dynamic_cast<TypedAnswerBox*>(box)) {
        // As in the kana box, a space alone follows an answer already submitted.
        if (typed_box->progress.answer_submitted) {
            add_submit(' ', keys);
            return AnswerKind::other;
        }
        // Typed as it is stored, byte by byte and without romaji, then submitted with a space
        // rather than Enter.
        add_text(right ? std::string(item.answer()) : wrong_text(item), keys);
        add_submit(' ', keys);
        return AnswerKind::answer;
    }
    return AnswerKind::none;
}
