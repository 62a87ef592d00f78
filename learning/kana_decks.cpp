/*
 * Fills five kana decks from tables. The typing and romaji decks build their own items and read
 * one settings word in opposite senses: nonzero holds back romaji entry, zero holds back kana
 * typing, unless the deck ignores the mode. The drills hand a table, an id and an entry class to
 * TableDeck.
 */
#include "learning/kana_decks.h"

#include "base/kana_romaji_table.h"
#include "state/settings.h"

#include <cstring>
#include <string_view>
#include <unordered_set>

namespace {

// Kana longer than this (three characters or more) get no item.
constexpr size_t longest_entry_kana = 4;

bool typing_kana_by_keys() { return settings_word(Settings::kana_input_mode_word) != 0; }

}

// Kana typing

KanaTypingDeck::KanaTypingDeck()
    : InputModeDeck(kana_key_count, EntryClass::kana_typing)
{
    build();
}

void KanaTypingDeck::build_items()
{
    for (int i = 0; i < kana_key_count; ++i)
        items.emplace_back(KanaKeyTable[i]);
    build_name_index();
}

bool KanaTypingDeck::is_held_back() const
{
    // The provider is asked first, so its hold applies even to a deck that ignores the input mode.
    if (provider_holds_back())
        return true;
    if (ignores_input_mode())
        return false;
    return !typing_kana_by_keys();
}

// Romaji entry

RomajiEntryDeck::RomajiEntryDeck()
    : InputModeDeck(kana_romaji_row_count, EntryClass::romaji_entry)
{
    build();
}

void RomajiEntryDeck::build_items()
{
    std::unordered_set<std::string_view> kept;
    kept.reserve(kana_romaji_row_count);
    // Rows count from 1, so the bound is inclusive and row 0 is not read.
    for (int row = 1; row <= kana_romaji_row_count; ++row) {
        const char* kana = kana_table[row];
        // The first row of a kana wins: if rows 5 and 9 hold the same kana, only row 5's romaji
        // becomes an item.
        if (std::strlen(kana) > longest_entry_kana || !kept.insert(kana).second)
            continue;
        items.emplace_back(kana, romaji_table[row]);
    }
    // The constructor passed the full row count, which is too high once rows have been skipped.
    set_count(static_cast<int>(items.size()));
    build_name_index();
}

bool RomajiEntryDeck::is_held_back() const
{
    if (ignores_input_mode())
        return false;
    return typing_kana_by_keys();
}

// Table drills

KanaSoundDeck::KanaSoundDeck()
    : TableDeck(KanaSoundTable, "textfill", EntryClass::kana_sound)
{
    build();
}

KanaIntroDeck::KanaIntroDeck()
    : TableDeck(KanaTable, "kanaintr", EntryClass::kana_intro)
{
    build();
}

HiraganaSyllableDeck::HiraganaSyllableDeck()
    : TableDeck(HiraganaSyllableTable, "logihira", EntryClass::hiragana_syllable)
{
    build();
}
