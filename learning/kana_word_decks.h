#pragma once

#include "learning/hiragana_fill_item.h"
#include "learning/katakana_fill_item.h"
#include "learning/loanword_fill_item.h"
#include "learning/table_deck.h"

// Drills of words written in kana, asked at random.

// "katafill": loanwords typed in katakana.
class KatakanaFillDeck final : public TableDeck<RandomDrillDeck, KatakanaFillItem, LoanwordRecord> {
public:
    KatakanaFillDeck();
};

// "loanfill": the English of loanwords.
class LoanwordFillDeck final : public TableDeck<RandomDrillDeck, LoanwordFillItem, LoanwordRecord> {
public:
    LoanwordFillDeck();
};

// "hirafill": hiragana words typed in katakana.
class HiraganaFillDeck final : public TableDeck<RandomDrillDeck, HiraganaFillItem, HiraganaWordRecord> {
public:
    HiraganaFillDeck();
};
