#pragma once

#include "learning/deck.h"

#include <array>
#include <memory>

// The deck kinds of a running game, one slot each, in the order of the slots. A game type
// holds at most one deck of a kind, so a deck is found by its kind without search.
enum class DeckKind : int {
    hiragana_syllable,
    special_reading,
    regular_reading,
    special_meaning,
    regular_meaning,
    unhinted_special_reading,
    unhinted_regular_reading,
    word_reading,
    kanji_reading,
    kanji_keyword,
    kana_typing,
    romaji_entry,
    katakana,
    hiragana,
    starter_vocabulary,
    grammar_form,
    verb_form,
    grammar_primer,
    katakana_primer,
    hiragana_primer,
    kana_sound,
    kana_intro,
    katakana_fill,
    loanword_fill,
    hiragana_fill,
};
constexpr int deck_kind_count = 25;

class HiraganaSyllableDeck;
class SpecialReadingDeck;
class RegularReadingDeck;
class SpecialMeaningDeck;
class RegularMeaningDeck;
class UnhintedSpecialReadingDeck;
class UnhintedRegularReadingDeck;
class WordReadingDeck;
class KanjiReadingDeck;
class KanjiKeywordDeck;
class KanaTypingDeck;
class RomajiEntryDeck;
class KatakanaDeck;
class HiraganaDeck;
class StarterVocabularyDeck;
class GrammarFormDeck;
class VerbFormDeck;
class GrammarPrimerDeck;
class KatakanaPrimerDeck;
class HiraganaPrimerDeck;
class KanaSoundDeck;
class KanaIntroDeck;
class KatakanaFillDeck;
class LoanwordFillDeck;
class HiraganaFillDeck;

// The deck class that the slot of a kind holds.
template <DeckKind kind> struct DeckOfKind;
#define QM_DECK_OF_KIND(kind_name, class_name)                                                               \
    template <> struct DeckOfKind<DeckKind::kind_name> {                                                     \
        using type = class_name;                                                                             \
    };
QM_DECK_OF_KIND(hiragana_syllable, HiraganaSyllableDeck)
QM_DECK_OF_KIND(special_reading, SpecialReadingDeck)
QM_DECK_OF_KIND(regular_reading, RegularReadingDeck)
QM_DECK_OF_KIND(special_meaning, SpecialMeaningDeck)
QM_DECK_OF_KIND(regular_meaning, RegularMeaningDeck)
QM_DECK_OF_KIND(unhinted_special_reading, UnhintedSpecialReadingDeck)
QM_DECK_OF_KIND(unhinted_regular_reading, UnhintedRegularReadingDeck)
QM_DECK_OF_KIND(word_reading, WordReadingDeck)
QM_DECK_OF_KIND(kanji_reading, KanjiReadingDeck)
QM_DECK_OF_KIND(kanji_keyword, KanjiKeywordDeck)
QM_DECK_OF_KIND(kana_typing, KanaTypingDeck)
QM_DECK_OF_KIND(romaji_entry, RomajiEntryDeck)
QM_DECK_OF_KIND(katakana, KatakanaDeck)
QM_DECK_OF_KIND(hiragana, HiraganaDeck)
QM_DECK_OF_KIND(starter_vocabulary, StarterVocabularyDeck)
QM_DECK_OF_KIND(grammar_form, GrammarFormDeck)
QM_DECK_OF_KIND(verb_form, VerbFormDeck)
QM_DECK_OF_KIND(grammar_primer, GrammarPrimerDeck)
QM_DECK_OF_KIND(katakana_primer, KatakanaPrimerDeck)
QM_DECK_OF_KIND(hiragana_primer, HiraganaPrimerDeck)
QM_DECK_OF_KIND(kana_sound, KanaSoundDeck)
QM_DECK_OF_KIND(kana_intro, KanaIntroDeck)
QM_DECK_OF_KIND(katakana_fill, KatakanaFillDeck)
QM_DECK_OF_KIND(loanword_fill, LoanwordFillDeck)
QM_DECK_OF_KIND(hiragana_fill, HiraganaFillDeck)
#undef QM_DECK_OF_KIND

// The decks of the running game: the only owner of every deck a set-up builds. Empty between
// sessions.
class SessionDecks {
public:
    Deck* at(DeckKind kind) const { return slots[static_cast<int>(kind)].get(); }
    // The deck of the kind as its own class, or null. The caller includes the class's header.
    template <DeckKind kind> typename DeckOfKind<kind>::type* of() const
    {
        return static_cast<typename DeckOfKind<kind>::type*>(at(kind));
    }
    // Puts a new deck of the kind's class in its slot (replacing one already there) and
    // returns it.
    template <DeckKind kind>
    typename DeckOfKind<kind>::type* install(std::unique_ptr<typename DeckOfKind<kind>::type> deck)
    {
        typename DeckOfKind<kind>::type* raw = deck.get();
        slots[static_cast<int>(kind)] = std::move(deck);
        return raw;
    }
    void set(DeckKind kind, std::unique_ptr<Deck> deck) { slots[static_cast<int>(kind)] = std::move(deck); }
    // Destroys every deck in slot order: the word decks that ask the kanji keyword deck about
    // kanji go before it.
    void destroy_all();
    bool empty() const;

private:
    std::array<std::unique_ptr<Deck>, deck_kind_count> slots;
};

extern SessionDecks current_decks;
