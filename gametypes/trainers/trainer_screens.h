#pragma once

#include "gametypes/trainers/kanji_group_window.h"
#include "gametypes/trainers/question_widget.h"
#include "gametypes/trainers/trainer_screen.h"
#include "learning/question_entry.h"
#include "shell/windows/embedded_text_box.h"

#include <array>

class IntroducedKanjiCheck;
struct KanaRow;

// The trainer screens, one per deck class, and the presenters that the question entries of
// each class launch into. Kind numbers are those of the entries' kind keys.

// The romaji trainer of the hiragana syllables, under its title.
class HiraganaSyllableScreen final : public TypedTrainerScreen {
public:
    HiraganaSyllableScreen();
    QuestionWidget& question_widget() override { return widget; }
    void draw_question() override;

    StripWidget widget { 1, true };

protected:
    void take_texts(StudyItem* item) override;
};

// A word with its reading asked by its English keyword. Both widgets hold the texts; the
// special-meaning screen shows the first, the regular-meaning screen the second.
class MeaningScreen final : public TypedTrainerScreen {
public:
    MeaningScreen(int kind, int shows_first);
    QuestionWidget& question_widget() override { return shows_first_widget() ? first_widget : second_widget; }
    int shows_first_widget() const { return shows_first_; }

    ReadingBalloonWidget first_widget { 1 };
    ReadingBalloonWidget second_widget { 2 };

protected:
    void anchor_widgets(const BattleActor* anchor) override;
    void take_texts(StudyItem* item) override;

private:
    const int shows_first_;
};

// The reading of a word's kanji, with the word's hint framed at the top right.
class HintedReadingScreen final : public KanaTrainerScreen {
public:
    explicit HintedReadingScreen(int kind);
    QuestionWidget& question_widget() override { return widget; }
    void draw_question() override;

    WordBalloonWidget widget { 1 };
    const char* hint = nullptr;
    const char* hint2 = nullptr;

protected:
    void take_texts(StudyItem* item) override;
};

// The reading of a word's kanji without a hint; Enter on a right answer shows the word's
// meaning and reading before it counts.
class UnhintedReadingScreen final : public KanaTrainerScreen {
public:
    explicit UnhintedReadingScreen(int kind);
    QuestionWidget& question_widget() override { return widget; }
    AnswerBox* details_box() override { return &details; }
    void draw_details() override;

    WordBalloonWidget widget { 1 };
    ShownAnswerBox details { *this };
    const char* meaning = nullptr;
    const char* meaning2 = nullptr;
    const char* word_reading = nullptr;

protected:
    void expect_boxes(const BattleActor* anchor, StudyItem* item) override;
    void take_texts(StudyItem* item) override;
};

// The whole reading of a word.
class WordReadingScreen final : public KanaTrainerScreen {
public:
    WordReadingScreen();
    QuestionWidget& question_widget() override { return widget; }

    WordBalloonWidget widget { 1 };

protected:
    void take_texts(StudyItem* item) override;
};

// The main reading of a kanji, in strip 2.
class KanjiReadingScreen final : public KanaTrainerScreen {
public:
    KanjiReadingScreen();
    QuestionWidget& question_widget() override { return widget; }

    StripWidget widget { 2, false };

protected:
    void take_texts(StudyItem* item) override;
};

// The English keyword of a kanji on its panel. In the kanji-group flow a wrong answer, or
// Enter on a right one, opens the group window at the kanji.
class KanjiKeywordScreen final : public TypedTrainerScreen {
public:
    explicit KanjiKeywordScreen(TrainerFlow flow);
    QuestionWidget& question_widget() override { return widget; }
    void release() override;

    PanelWidget widget { PanelWidget::Kind::kanji };
    KanjiGroupWindow group_window;

protected:
    void take_texts(StudyItem* item) override;
    void open_group_window() override;
    void close_group_window() override;
};

// The romaji of a kana, in the strip of its script.
class KanaRecognitionScreen final : public TypedTrainerScreen {
public:
    KanaRecognitionScreen(int kind, int strip_number);
    QuestionWidget& question_widget() override { return widget; }

    StripWidget widget;

protected:
    void take_texts(StudyItem* item) override;
};

// One key of the kana keyboard: a key press answers; after a wrong key the keyboard shows
// the key to press.
class KanaTypingScreen final : public TrainerScreen {
public:
    KanaTypingScreen();
    QuestionWidget& question_widget() override { return widget; }
    AnswerBox* first_box() override { return &first; }
    AnswerBox* second_box() override { return &second; }

    PanelWidget widget { PanelWidget::Kind::kana_key };
    KanaKeyScreen first { *this, KanaKeyRole::answer };
    KanaKeyScreen second { *this, KanaKeyRole::retype };
    // The key's kana as two bytes and a terminating 0.
    char key_text[3] = {};

protected:
    void expect_boxes(const BattleActor* anchor, StudyItem* item) override;
    void take_texts(StudyItem* item) override;
};

// The romaji of a kana text, typed as a word processor would take it.
class RomajiEntryScreen final : public TypedTrainerScreen {
public:
    RomajiEntryScreen();
    QuestionWidget& question_widget() override { return widget; }

    StripWidget widget { 1, true };

protected:
    void take_texts(StudyItem* item) override;
};

// The tip shown over the battle while the kana sound screen's text is right: how the sound
// is said.
class PronunciationTip final : public EmbeddedTextBox {
public:
    // The title with the romaji, then the note.
    void fill(const char* romaji, const char* note);
};

// The romaji of a sound written in full-width letters; the pronunciation tip shows once the
// typed romaji is right.
class KanaSoundScreen final : public TypedTrainerScreen {
public:
    KanaSoundScreen();
    QuestionWidget& question_widget() override { return widget; }
    void draw_accepted() override;

    WordBalloonWidget widget { 4 };
    PronunciationTip tip;

protected:
    void take_texts(StudyItem* item) override;
};

// A kana word typed again as katakana; once the typed kana are right the English of the word
// stands above the box.
class EnglishFillScreen final : public KanaTrainerScreen {
public:
    EnglishFillScreen(int kind, int balloon_number);
    QuestionWidget& question_widget() override { return widget; }
    void draw_accepted() override;

    WordBalloonWidget widget;
    const char* english = nullptr;

protected:
    void take_texts(StudyItem* item) override;
};

// The English of a loanword.
class LoanwordFillScreen final : public TypedTrainerScreen {
public:
    LoanwordFillScreen();
    QuestionWidget& question_widget() override { return widget; }

    WordBalloonWidget widget { 2 };

protected:
    void take_texts(StudyItem* item) override;
};

// The romaji of a kana row; once it is right, the row's tips and its kana in both scripts
// stand above the box.
class KanaIntroScreen final : public TypedTrainerScreen {
public:
    KanaIntroScreen();
    QuestionWidget& question_widget() override { return widget; }
    void draw_accepted() override;

    WordBalloonWidget widget { 4 };
    const KanaRow* row = nullptr;

protected:
    void take_texts(StudyItem* item) override;
};

// The English of a hiragana word, under its category and topic.
class StarterVocabularyScreen final : public TypedTrainerScreen {
public:
    StarterVocabularyScreen();
    QuestionWidget& question_widget() override { return widget; }
    void draw_question() override;

    WordBalloonWidget widget { 3 };
    const char* category = nullptr;
    const char* topic = nullptr;

protected:
    void take_texts(StudyItem* item) override;
};

// The English of a primer word.
class PrimerScreen final : public TypedTrainerScreen {
public:
    PrimerScreen(int kind, int balloon_number);
    QuestionWidget& question_widget() override { return widget; }

    WordBalloonWidget widget;

protected:
    void take_texts(StudyItem* item) override;
};

// The katakana of a grammar form, from its English gloss and style note above the box; the
// boxes mark where the form's X stands.
class GrammarScreen final : public KanaPairTrainerScreen {
public:
    explicit GrammarScreen(int kind);
    QuestionWidget& question_widget() override { return widget; }
    void draw_question() override;

    GrammarPictureWidget widget;
    const char* gloss = nullptr;
    const char* style_note = nullptr;

protected:
    void take_texts(StudyItem* item) override;
};

// A verb put into the form that the matching form of する names: the two forms of する by the
// slime, the verb above the box with the arrow down to it.
class VerbFormScreen final : public KanaTrainerScreen {
public:
    VerbFormScreen();
    QuestionWidget& question_widget() override { return widget; }
    void draw_question() override;

    VerbWidget widget;
    const char* katakana_form = nullptr;

protected:
    void take_texts(StudyItem* item) override;
};

// The 26 screens, in the order of their deck classes.
struct TrainerScreenSet {
    HiraganaSyllableScreen hiragana_syllable;
    MeaningScreen special_meaning { 8, 1 };
    HintedReadingScreen special_reading { 8 };
    UnhintedReadingScreen unhinted_special_reading { 8 };
    MeaningScreen regular_meaning { 12, 0 };
    HintedReadingScreen regular_reading { 12 };
    UnhintedReadingScreen unhinted_regular_reading { 12 };
    WordReadingScreen word_reading;
    KanjiReadingScreen kanji_reading;
    KanjiKeywordScreen kanji_keyword { TrainerFlow::kanji_group };
    KanjiKeywordScreen kanji_keyword_level { TrainerFlow::standard };
    KanaRecognitionScreen katakana { 2, 3 };
    KanaRecognitionScreen hiragana { 3, 1 };
    KanaTypingScreen kana_typing;
    RomajiEntryScreen romaji_entry;
    KanaSoundScreen kana_sound;
    EnglishFillScreen katakana_fill { 2, 4 };
    LoanwordFillScreen loanword_fill;
    EnglishFillScreen hiragana_fill { 3, 5 };
    KanaIntroScreen kana_intro;
    StarterVocabularyScreen starter_vocabulary;
    GrammarScreen grammar_form { 5 };
    VerbFormScreen verb_form;
    PrimerScreen hiragana_primer { 8, 3 };
    PrimerScreen katakana_primer { 6, 2 };
    GrammarScreen grammar_primer { 5 };

    // Every screen, in the order above.
    std::array<TrainerScreen*, 26> all();
    TrainerScreen& for_class(EntryClass entry_class);
};

// The one set of screens, built before main and living until the process exits.
extern TrainerScreenSet trainer_screens;

// The game types' presenters of the question entries: the screen of each entry class.
class TrainerScreenPresenters final : public QuestionPresenters {
public:
    QuestionPresenter* presenter_for(EntryClass entry_class) const override;
    void launch(const QuestionEntry& entry, QuestionOwner* owner, const BattleActor* box_anchor,
        const BattleActor* widget_anchor) const override;
};

// For a session, once its decks are built: the entries launch into the trainer screens, and
// the kanji-group window steps only to kanji the keyword deck has introduced (every kanji
// when the game has no keyword deck).
void install_trainer_screens(const IntroducedKanjiCheck* keyword_deck_check);
// For a session's teardown, before its battles and decks go: no screen keeps an owner, an
// item, an anchor or the keyword deck's check.
void release_trainer_screens();
