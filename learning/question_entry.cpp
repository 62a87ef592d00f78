/*
 * Turns an entry's class into its two battle keys by a fixed table, and passes presenter lookups
 * and launches on to the installed presenters. The keys work without any presenters;
 * trainer_screen() and launch() test the shared pointer at each call, so entries may exist before
 * it is set.
 */
#include "learning/question_entry.h"

const QuestionPresenters* question_presenters = nullptr;

EntryKeys entry_keys(EntryClass entry_class)
{
    switch (entry_class) {
    case EntryClass::kanji_reading:
        return { 10, 2 };
    case EntryClass::unhinted_special_reading:
    case EntryClass::starter_vocabulary:
    case EntryClass::special_reading:
    case EntryClass::special_meaning:
    case EntryClass::hiragana_primer:
        return { 8, 2 };
    case EntryClass::unhinted_regular_reading:
    case EntryClass::regular_reading:
    case EntryClass::regular_meaning:
        return { 12, 2 };
    // The kind alone does not tell classes apart: hiragana_fill shares kind 3 with hiragana, and
    // only the look, 5 against 2, separates them.
    case EntryClass::hiragana_fill:
        return { 3, 5 };
    case EntryClass::katakana_fill:
    case EntryClass::romaji_entry:
        return { 2, 5 };
    case EntryClass::loanword_fill:
    case EntryClass::katakana:
        return { 2, 2 };
    case EntryClass::grammar_form:
    case EntryClass::verb_form:
    case EntryClass::grammar_primer:
        return { 5, 2 };
    case EntryClass::kanji_keyword_level:
    case EntryClass::kanji_keyword:
        return { 4, 2 };
    case EntryClass::hiragana:
        return { 3, 2 };
    case EntryClass::kana_intro:
    case EntryClass::kana_sound:
    case EntryClass::kana_typing:
        return { 11, 5 };
    case EntryClass::word_reading:
        return { 9, 2 };
    case EntryClass::katakana_primer:
        return { 6, 2 };
    // Leaves for the return below the switch. A default-constructed QuestionEntry has this class,
    // so its keys are 4 and 2, the same as those of the kanji keyword classes.
    case EntryClass::hiragana_syllable:
        break;
    }
    return { 4, 2 };
}

QuestionPresenter* QuestionEntry::trainer_screen() const
{
    return question_presenters ? question_presenters->presenter_for(class_of_entry) : nullptr;
}

void QuestionEntry::launch(
    QuestionOwner* owner, const BattleActor* box_anchor, const BattleActor* widget_anchor) const
{
    if (question_presenters)
        question_presenters->launch(*this, owner, box_anchor, widget_anchor);
}
