#pragma once

#include "battle/story_encounter_builder.h"

// The builders of the story game types, one class each; the set-up of a game type builds its
// class and links it to the decks it paces.

// "Normal (kanji first)", "Storyless: Kanji Recognition".
class KanjiFirstEncounterBuilder final : public DeckUnitsEncounterBuilder {
public:
    KanjiFirstEncounterBuilder()
        : DeckUnitsEncounterBuilder(DeckKind::kanji_keyword, 80)
    {
    }
};

// "Normal (no kana intro)".
class NoKanaEncounterBuilder final : public DeckUnitsEncounterBuilder {
public:
    NoKanaEncounterBuilder()
        : DeckUnitsEncounterBuilder(DeckKind::kanji_keyword, 80)
    {
    }
};

// "Easy (kanji first)".
class EasyKanjiFirstEncounterBuilder final : public DeckUnitsEncounterBuilder {
public:
    EasyKanjiFirstEncounterBuilder()
        : DeckUnitsEncounterBuilder(DeckKind::kanji_keyword, 80)
    {
    }
};

// "Easy (no kana intro)".
class EasyNoKanaEncounterBuilder final : public DeckUnitsEncounterBuilder {
public:
    EasyNoKanaEncounterBuilder()
        : DeckUnitsEncounterBuilder(DeckKind::kanji_keyword, 80)
    {
    }
};

// "Hard Mode - Kanji Recognition".
class HardKanjiRecognitionEncounterBuilder final : public DeckUnitsEncounterBuilder {
public:
    HardKanjiRecognitionEncounterBuilder()
        : DeckUnitsEncounterBuilder(DeckKind::kanji_keyword, 40)
    {
    }
};

// "Normal (kana before kanji)".
class KanaBeforeKanjiEncounterBuilder final : public KanaUnitsEncounterBuilder {
public:
    KanaBeforeKanjiEncounterBuilder() = default;
};

// "Easy (kana before kanji)".
class EasyKanaBeforeKanjiEncounterBuilder final : public KanaUnitsEncounterBuilder {
public:
    EasyKanaBeforeKanjiEncounterBuilder() = default;
};

// "Standard (with kana)": kana units, and the unhinted special reading deck for the spells.
class StandardWithKanaEncounterBuilder final : public KanaUnitsEncounterBuilder {
public:
    StandardWithKanaEncounterBuilder()
        : KanaUnitsEncounterBuilder(true)
    {
    }
};

// "Standard (no kana)": the unhinted special reading deck serves the spells.
class StandardNoKanaEncounterBuilder final : public DeckUnitsEncounterBuilder {
public:
    StandardNoKanaEncounterBuilder()
        : DeckUnitsEncounterBuilder(DeckKind::kanji_keyword, 80, true)
    {
    }
};

// "Hard Mode - Best-Guess Kanji Readings".
class HardKanjiReadingsEncounterBuilder final : public DeckUnitsEncounterBuilder {
public:
    HardKanjiReadingsEncounterBuilder()
        : DeckUnitsEncounterBuilder(DeckKind::kanji_reading, 40)
    {
    }
};

// "Hard (kanji best-guess readings)", "Storyless: Best-Guess Kanji Readings".
class BestGuessReadingsEncounterBuilder final : public DeckUnitsEncounterBuilder {
public:
    BestGuessReadingsEncounterBuilder()
        : DeckUnitsEncounterBuilder(DeckKind::kanji_reading, 80)
    {
    }
};

// "Hard Mode - Special Word Readings".
class HardSpecialReadingsEncounterBuilder final : public DeckUnitsEncounterBuilder {
public:
    HardSpecialReadingsEncounterBuilder()
        : DeckUnitsEncounterBuilder(DeckKind::unhinted_special_reading, 40)
    {
    }
};

// "Hard Mode - Regular Reading Words".
class HardRegularReadingsEncounterBuilder final : public DeckUnitsEncounterBuilder {
public:
    HardRegularReadingsEncounterBuilder()
        : DeckUnitsEncounterBuilder(DeckKind::unhinted_regular_reading, 40)
    {
    }
};

// "Original Easy Mode": the starter vocabulary's 40 units, by its own lesson operations.
class LanguageBasicsEncounterBuilder final : public StoryEncounterBuilder {
public:
    QuestionEntry* take_entry(int unit, int span, bool untested_only) override;
    bool units_mastered(int unit, int span, int threshold) override;
    int unit_start(int unit) override;
    void reset_decks() override;
};
