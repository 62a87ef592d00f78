#pragma once

#include "learning/study_registry.h"

// The registries of the ten story-pattern set-ups, one class each: what its battles draw from
// besides the main decks, its level rule and its status lines, over the decks of its set-up
// (found by deck id). "simphira" here is always the starter vocabulary deck.

// "Easy (no kana intro)".
class EasyNoKanaRegistry final : public StoryStudyRegistry {
public:
    void prepare_battle() override;
    long level() override;
    int status_lines(StatusLines& lines) override;
};

// "Easy (kanji first)".
class EasySidekanaRegistry final : public StoryStudyRegistry {
public:
    void prepare_battle() override;
    long level() override;
    int status_lines(StatusLines& lines) override;
};

// "Easy (kana before kanji)".
class EasyKanaFirstRegistry final : public StoryStudyRegistry {
public:
    void prepare_battle() override;
    long level() override;
    int status_lines(StatusLines& lines) override;
};

// "Normal (no kana intro)".
class NormalNoKanaRegistry final : public StoryStudyRegistry {
public:
    void prepare_battle() override;
    long level() override;
    int status_lines(StatusLines& lines) override;
};

// "Normal (kanji first)" and "Storyless: Kanji Recognition".
class KanjiRecognitionRegistry final : public StoryStudyRegistry {
public:
    void prepare_battle() override;
    long level() override;
    int status_lines(StatusLines& lines) override;
};

// "Standard (with kana)".
class CharactersAndReadingsRegistry final : public StoryStudyRegistry {
public:
    void prepare_battle() override;
    long level() override;
    int status_lines(StatusLines& lines) override;
};

// "Standard (no kana)" and "Hard Mode - Kanji Recognition".
class KanjiAndReadingsRegistry final : public StoryStudyRegistry {
public:
    void prepare_battle() override;
    long level() override;
    int status_lines(StatusLines& lines) override;
};

// "Normal (kana before kanji)".
class KatakanaHiraganaKanjiRegistry final : public StoryStudyRegistry {
public:
    void prepare_battle() override;
    long level() override;
    int status_lines(StatusLines& lines) override;
};

// "Original Easy Mode".
class LanguageBasicsRegistry final : public StoryStudyRegistry {
public:
    void prepare_battle() override;
    long level() override;
    int status_lines(StatusLines& lines) override;
};

// "Hard (kanji best-guess readings)", "Storyless: Best-Guess Kanji Readings" and
// "Hard Mode - Best-Guess Kanji Readings".
class BestGuessReadingsRegistry final : public StoryStudyRegistry {
public:
    void prepare_battle() override;
    long level() override;
    int status_lines(StatusLines& lines) override;
};

// The ten story registries by number, in the order above (0 "Easy (no kana intro)" to
// 9 the best-guess readings); each set-up fills its own.
constexpr int story_registry_count = 10;
extern StoryStudyRegistry* const story_registries[story_registry_count];

// Empties the lists of every registry and the storyless registry's two decks, so that no
// registry points at a deck once the session has deleted them (run by the session teardown).
void clear_study_registries();
