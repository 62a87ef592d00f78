#pragma once

#include "learning/kanji_provider.h"
#include "learning/table_deck.h"
#include "learning/word_kanji_reading_item.h"
#include "learning/word_meaning_item.h"
#include "learning/word_reading_item.h"

#include <array>

// The decks of words written with kanji. Each may be given the kanji keyword
// deck's provider, so that only words whose kanji the player knows are asked.

// "specread": the reading of the kanji part of special-reading words.
class SpecialReadingDeck final : public TableDeck<Deck, WordKanjiReadingItem, WordRecord> {
public:
    explicit SpecialReadingDeck(const KanjiProvider* provider = nullptr);

private:
    KanjiProviderList provider_list;
};

// "specmean": the English keyword of special-reading words.
class SpecialMeaningDeck final : public TableDeck<Deck, WordMeaningItem, WordRecord> {
public:
    explicit SpecialMeaningDeck(const KanjiProvider* provider = nullptr);

private:
    KanjiProviderList provider_list;
};

// "nhspecrd": special-reading words without hints, cut into nine levels by the
// kanji index of their words.
class UnhintedSpecialReadingDeck final : public TableDeck<Deck, WordKanjiReadingItem, WordRecord> {
public:
    static constexpr int level_count = unhinted_special_level_count;

    explicit UnhintedSpecialReadingDeck(const KanjiProvider* provider = nullptr);

    // The level table entry a (a read within 0 .. 8).
    int level_end(int a) const override;
    // The kanji index above which an item starts level n.
    static int level_threshold(int n);

private:
    KanjiProviderList provider_list;
    std::array<int32_t, level_count> level_starts {};
};

// "compread": the reading of the kanji part of regular-reading words.
class RegularReadingDeck final : public TableDeck<Deck, WordKanjiReadingItem, WordRecord> {
public:
    explicit RegularReadingDeck(const KanjiProvider* provider = nullptr);

private:
    KanjiProviderList provider_list;
};

// "compmean": the English keyword of regular-reading words.
class RegularMeaningDeck final : public TableDeck<Deck, WordMeaningItem, WordRecord> {
public:
    explicit RegularMeaningDeck(const KanjiProvider* provider = nullptr);

private:
    KanjiProviderList provider_list;
};

// "nhcomprd": regular-reading words without hints.
class UnhintedRegularReadingDeck final : public TableDeck<Deck, WordKanjiReadingItem, WordRecord> {
public:
    explicit UnhintedRegularReadingDeck(const KanjiProvider* provider = nullptr);

private:
    KanjiProviderList provider_list;
};

// "pureread": the reading of whole words, every reading of every kanji word.
class WordReadingDeck final : public TableDeck<Deck, WordReadingItem, WordReadingRecord> {
public:
    WordReadingDeck();
};
