/*
 * Binds word tables to three drills; the two loanword decks share one table but differ in item
 * type, id and entry class.
 */
#include "learning/kana_word_decks.h"

KatakanaFillDeck::KatakanaFillDeck()
    : TableDeck(LoanwordTable, "katafill", EntryClass::katakana_fill)
{
    build();
}

LoanwordFillDeck::LoanwordFillDeck()
    : TableDeck(LoanwordTable, "loanfill", EntryClass::loanword_fill)
{
    build();
}

HiraganaFillDeck::HiraganaFillDeck()
    : TableDeck(HiraganaWordTable, "hirafill", EntryClass::hiragana_fill)
{
    build();
}
