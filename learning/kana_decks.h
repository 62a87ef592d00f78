#pragma once

#include "learning/hiragana_syllable_item.h"
#include "learning/kana_intro_item.h"
#include "learning/kana_sound_item.h"
#include "learning/kana_typing_item.h"
#include "learning/romaji_entry_item.h"
#include "learning/table_deck.h"

// A typing deck held back by the kana input mode, unless the game type is built around it:
// then it ignores the mode.
template <typename Level, typename Item> class InputModeDeck : public MaterialDeck<Level, Item> {
public:
    using MaterialDeck<Level, Item>::MaterialDeck;

    bool ignores_input_mode() const { return main_deck_flag != 0; }
    void set_ignores_input_mode(bool on) { main_deck_flag = on ? 1 : 0; }

private:
    int32_t main_deck_flag = 0;
};

// "kanatype": the 62 keys of the kana keyboard.
class KanaTypingDeck final : public InputModeDeck<Deck, KanaTypingItem> {
public:
    KanaTypingDeck();

    const char* deck_id() const override { return "kanatype"; }
    void build_items() override;
    // Held back by the provider; otherwise, unless the game type is built
    // around this deck, while kana are typed by romaji.
    bool is_held_back() const override;
};

// "wapuro": one item per distinct kana of one or two characters in the
// romaji-kana table, with the first romaji that spells it.
class RomajiEntryDeck final : public InputModeDeck<RandomIntroDeck, RomajiEntryItem> {
public:
    RomajiEntryDeck();

    const char* deck_id() const override { return "wapuro"; }
    void build_items() override;
    // Unless the game type is built around this deck, held back while kana
    // are typed on the kana keys.
    bool is_held_back() const override;
};

// "textfill": kana sounds in full-width romaji, drilled at random.
class KanaSoundDeck final : public TableDeck<RandomDrillDeck, KanaSoundItem, KanaSoundRecord> {
public:
    KanaSoundDeck();
};

// "kanaintr": the rows of the kana introduction, drilled at random.
class KanaIntroDeck final : public TableDeck<RandomDrillDeck, KanaIntroItem, KanaRow> {
public:
    KanaIntroDeck();
};

// "logihira": hiragana syllables; no game type builds it.
class HiraganaSyllableDeck final : public TableDeck<Deck, HiraganaSyllableItem, HiraganaSyllableRecord> {
public:
    HiraganaSyllableDeck();
};
