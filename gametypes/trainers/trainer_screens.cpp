/*
 * Gives each class of study item its own screen: which texts are taken from the item, what is
 * drawn around the boxes, and which screen an entry class leads to. A question enters through
 * launch(), which picks the shared screen with for_class() and calls its start(); that calls
 * take_texts() here, and the draw methods later use what it stored. Each take_texts() casts the
 * item to the class it expects and clears its texts when the cast gives null, which is also how
 * release() empties a screen. The screens live in one global set, so a text left over from one
 * question would show up in the next of its class.
 */
#include "gametypes/trainers/trainer_screens.h"

#include "gametypes/trainers/question_art.h"
#include "gametypes/trainers/question_drawing.h"
#include "learning/grammar_form_item.h"
#include "learning/hiragana_fill_item.h"
#include "learning/hiragana_syllable_item.h"
#include "learning/kana_intro_item.h"
#include "learning/kana_recognition_item.h"
#include "learning/kana_sound_item.h"
#include "learning/kana_typing_item.h"
#include "learning/kanji_keyword_item.h"
#include "learning/kanji_reading_item.h"
#include "learning/katakana_fill_item.h"
#include "learning/loanword_fill_item.h"
#include "learning/primer_word_item.h"
#include "learning/romaji_entry_item.h"
#include "learning/starter_vocabulary_item.h"
#include "learning/verb_form_item.h"
#include "learning/word_kanji_reading_item.h"
#include "learning/word_meaning_item.h"
#include "learning/word_reading_item.h"
#include "render/picture.h"
#include "shell/screens/run_state.h"

#include <cstdio>

TrainerScreenSet trainer_screens;

namespace {

const TrainerScreenPresenters presenters;

// The item as the class its screen asks about; null for any other.
template <typename Item> const Item* as(const StudyItem* item) { return dynamic_cast<const Item*>(item); }

const char hiragana_syllable_title[] = "Keyboard/Logical Style Romaji";

} // namespace

HiraganaSyllableScreen::HiraganaSyllableScreen()
    : TypedTrainerScreen(3, TrainerFlow::standard)
{
}

void HiraganaSyllableScreen::take_texts(StudyItem* item)
{
    const auto* syllable = as<HiraganaSyllableItem>(item);
    widget.set_text(syllable ? syllable->hiragana() : nullptr);
}

void HiraganaSyllableScreen::draw_question() { draw_framed_line(hiragana_syllable_title, 16); }

MeaningScreen::MeaningScreen(int kind, int shows_first)
    : TypedTrainerScreen(kind, TrainerFlow::standard)
    , shows_first_(shows_first)
{
}

// Both widgets are anchored and get the same texts, so neither keeps the actor or the words of an
// earlier question.
void MeaningScreen::anchor_widgets(const BattleActor* anchor)
{
    first_widget.set_anchor(anchor);
    second_widget.set_anchor(anchor);
}

void MeaningScreen::take_texts(StudyItem* item)
{
    const auto* meaning = as<WordMeaningItem>(item);
    const char* word = meaning ? meaning->word() : nullptr;
    const char* reading = meaning ? meaning->reading() : nullptr;
    first_widget.set_texts(word, reading);
    second_widget.set_texts(word, reading);
}

HintedReadingScreen::HintedReadingScreen(int kind)
    : KanaTrainerScreen(kind, TrainerFlow::standard)
{
}

void HintedReadingScreen::take_texts(StudyItem* item)
{
    const auto* reading = as<WordKanjiReadingItem>(item);
    widget.set_text(reading ? reading->word() : nullptr);
    hint = reading ? reading->hint() : nullptr;
    hint2 = reading ? reading->hint2() : nullptr;
}

// The x that draw_framed_lines() returns is dropped, as nothing is drawn beside the hints;
// UnhintedReadingScreen::draw_details() uses it.
void HintedReadingScreen::draw_question() { (void)draw_framed_lines(hint, hint2, 64); }

UnhintedReadingScreen::UnhintedReadingScreen(int kind)
    : KanaTrainerScreen(kind, TrainerFlow::standard)
{
}

// The base covers only the first and second box. The details box has to be added here, or it would
// keep the previous item, also after release(), which clears the boxes through this same method.
void UnhintedReadingScreen::expect_boxes(const BattleActor* anchor, StudyItem* item)
{
    KanaTrainerScreen::expect_boxes(anchor, item);
    details.expect(anchor, item);
}

void UnhintedReadingScreen::take_texts(StudyItem* item)
{
    const auto* reading = as<WordKanjiReadingItem>(item);
    widget.set_text(reading ? reading->word() : nullptr);
    meaning = reading ? reading->meaning() : nullptr;
    meaning2 = reading ? reading->meaning2() : nullptr;
    word_reading = reading ? reading->word_reading() : nullptr;
}

void UnhintedReadingScreen::draw_details()
{
    const int x = draw_framed_lines(meaning, meaning2, 96);
    // The reading starts 16 pixels right of the x returned for the meaning lines, so 400 gives
    // 416. A negative x leaves it out.
    if (x >= 0)
        draw_reading_as_hiragana(word_reading, x + 16, 64);
}

WordReadingScreen::WordReadingScreen()
    : KanaTrainerScreen(9, TrainerFlow::standard)
{
}

void WordReadingScreen::take_texts(StudyItem* item)
{
    const auto* reading = as<WordReadingItem>(item);
    widget.set_text(reading ? reading->word() : nullptr);
}

KanjiReadingScreen::KanjiReadingScreen()
    : KanaTrainerScreen(10, TrainerFlow::standard)
{
}

void KanjiReadingScreen::take_texts(StudyItem* item)
{
    const auto* reading = as<KanjiReadingItem>(item);
    widget.set_text(reading ? reading->kanji() : nullptr);
}

KanjiKeywordScreen::KanjiKeywordScreen(TrainerFlow flow)
    : TypedTrainerScreen(4, flow)
{
}

void KanjiKeywordScreen::take_texts(StudyItem* item)
{
    const auto* keyword = as<KanjiKeywordItem>(item);
    widget.set_text(keyword ? keyword->kanji() : nullptr);
}

// Reached through show_details() and answer_wrong() in the kanji_group flow. The window is opened
// over the screen current at that moment, so there must be one, and it must not be the window
// itself, which would otherwise be handed itself as the screen it was opened from. When a
// condition fails nothing opens, yet show_details() still returns true.
void KanjiKeywordScreen::open_group_window()
{
    const auto* keyword = as<KanjiKeywordItem>(this->item());
    if (keyword && current_screen && current_screen != &group_window)
        (void)group_window.open_for(keyword->record(), current_screen);
}

void KanjiKeywordScreen::close_group_window() { group_window.close_group(); }

// The base release drops the item and empties the boxes but knows nothing of the group window,
// which is released separately.
void KanjiKeywordScreen::release()
{
    TypedTrainerScreen::release();
    group_window.release();
}

KanaRecognitionScreen::KanaRecognitionScreen(int kind, int strip_number)
    : TypedTrainerScreen(kind, TrainerFlow::standard)
    , widget(strip_number, false)
{
}

void KanaRecognitionScreen::take_texts(StudyItem* item)
{
    const auto* kana = as<KanaRecognitionItem>(item);
    widget.set_text(kana ? kana->kana() : nullptr);
}

KanaTypingScreen::KanaTypingScreen()
    : TrainerScreen(11, TrainerFlow::standard)
{
}

// This screen derives straight from TrainerScreen, so it hands the item to its two boxes itself,
// where the others inherit that from BoxedTrainerScreen.
void KanaTypingScreen::expect_boxes(const BattleActor* anchor, StudyItem* item)
{
    first.expect(anchor, item);
    second.expect(anchor, item);
}

void KanaTypingScreen::take_texts(StudyItem* item)
{
    const auto* key = as<KanaTypingItem>(item);
    // Emptied first, so that a key whose code is 0 gives an empty text and not the key of the
    // previous question. Without an item the widget gets null instead of the buffer.
    key_text[0] = 0;
    if (key && key->code() != 0)
        code_to_string(key->code(), key_text);
    widget.set_text(key ? key_text : nullptr);
}

RomajiEntryScreen::RomajiEntryScreen()
    : TypedTrainerScreen(2, TrainerFlow::standard)
{
}

void RomajiEntryScreen::take_texts(StudyItem* item)
{
    const auto* entry = as<RomajiEntryItem>(item);
    widget.set_text(entry ? entry->kana() : nullptr);
}

// Builds the tip anew for each question; without clear_lines() the lines of earlier questions
// would pile up. Null texts become empty ones, as %s must not be given a null pointer.
void PronunciationTip::fill(const char* romaji, const char* note)
{
    clear_lines();
    char title[80];
    // The fixed part of the title takes 22 characters, so of the 79 that fit before the terminator
    // 57 are left for the romaji; snprintf cuts off the rest.
    std::snprintf(title, sizeof title, "Pronunciation Tip - %s -", romaji ? romaji : "");
    add_text(title).add_text(note ? note : "");
}

KanaSoundScreen::KanaSoundScreen()
    : TypedTrainerScreen(11, TrainerFlow::kana_fill)
{
}

// The tip is filled when the question starts, although it is drawn only while the typed text is an
// accepted answer, so drawing it needs no access to the item.
void KanaSoundScreen::take_texts(StudyItem* item)
{
    const auto* sound = as<KanaSoundItem>(item);
    widget.set_text(sound ? sound->full_width_romaji() : nullptr);
    if (sound)
        tip.fill(sound->answer(), sound->pronunciation_note());
    else
        tip.clear_lines();
}

void KanaSoundScreen::draw_accepted() { tip.draw(); }

EnglishFillScreen::EnglishFillScreen(int kind, int balloon_number)
    : KanaTrainerScreen(kind, TrainerFlow::kana_fill)
    , widget(balloon_number)
{
}

// One screen class serves both kana fills, so the item's own class decides where the word and its
// English come from. The last branch covers release and any other item, and clears both texts
// together so that they can't come from different questions.
void EnglishFillScreen::take_texts(StudyItem* item)
{
    if (const auto* katakana = as<KatakanaFillItem>(item)) {
        widget.set_text(katakana->katakana());
        english = katakana->english();
    } else if (const auto* hiragana = as<HiraganaFillItem>(item)) {
        widget.set_text(hiragana->hiragana());
        english = hiragana->english();
    } else {
        widget.set_text(nullptr);
        english = nullptr;
    }
}

void EnglishFillScreen::draw_accepted()
{
    if (AnswerBox* box = current_answer_box()) {
        // Pulled in like the grammar lines: some words would run off the frame's right edge.
        const BoxTop place = box_top(*box);
        draw_centred_line(english, place.x, place.top - 20, fill_line_right);
    }
}

// The kind is not unique to a screen: RomajiEntryScreen also passes 2. Code that needs a
// particular screen has to go by the entry class.
LoanwordFillScreen::LoanwordFillScreen()
    : TypedTrainerScreen(2, TrainerFlow::kana_fill)
{
}

void LoanwordFillScreen::take_texts(StudyItem* item)
{
    const auto* loanword = as<LoanwordFillItem>(item);
    widget.set_text(loanword ? loanword->katakana() : nullptr);
}

KanaIntroScreen::KanaIntroScreen()
    : TypedTrainerScreen(11, TrainerFlow::kana_fill)
{
}

void KanaIntroScreen::take_texts(StudyItem* item)
{
    const auto* intro = as<KanaIntroItem>(item);
    widget.set_text(intro ? intro->full_width_romaji() : nullptr);
    // Only the pointer to the item's record is kept, and draw_accepted() reads the lines through
    // it. It must therefore stay valid until the next take_texts(), and release() sets it to null.
    row = intro ? intro->record() : nullptr;
}

// Stacks the record's texts upwards from the box and puts the kana strips on top of the stack, so
// the strips move down when texts are missing.
void KanaIntroScreen::draw_accepted()
{
    AnswerBox* box = current_answer_box();
    if (!box || !row)
        return;
    const BoxTop place = box_top(*box);
    // Declared outside the loop because lines holds a pointer to it. With "romaji: " in front, 71
    // characters of the alternative fit before snprintf cuts it.
    char romaji_line[80] = {};
    if (row->alternative_romaji)
        std::snprintf(romaji_line, sizeof romaji_line, "romaji: %s", row->alternative_romaji);
    // From the bottom up, 20 pixels a line; a missing text takes no line.
    const char* lines[]
        = { row->note, row->vowel_tip, row->consonant_tip, row->alternative_romaji ? romaji_line : nullptr };
    int line_y = place.top - 20;
    // base is where the strips go: 10 pixels above the box when there are no lines, else 10 above
    // the highest line drawn. With the box top at 300 and only note and consonant_tip set, the
    // lines stand at 280 and 260 and the strips at 250; with all four texts the strips stand at
    // 210.
    int base = place.top - 10;
    for (const char* line : lines) {
        if (!line)
            continue;
        draw_centred_line(line, place.x, line_y, kana_intro_line_right);
        base = line_y - 10;
        line_y -= 20;
    }
    draw_kana_strips(row->hiragana, row->katakana, place.x, base);
}

StarterVocabularyScreen::StarterVocabularyScreen()
    : TypedTrainerScreen(8, TrainerFlow::standard)
{
}

void StarterVocabularyScreen::take_texts(StudyItem* item)
{
    const auto* word = as<StarterVocabularyItem>(item);
    widget.set_text(word ? word->hiragana() : nullptr);
    category = word ? word->word_class() : nullptr;
    topic = word ? word->topic() : nullptr;
}

void StarterVocabularyScreen::draw_question()
{
    draw_framed_line(category, 16);
    draw_framed_line(topic, 64);
}

PrimerScreen::PrimerScreen(int kind, int balloon_number)
    : TypedTrainerScreen(kind, TrainerFlow::standard)
    , widget(balloon_number)
{
}

void PrimerScreen::take_texts(StudyItem* item)
{
    const auto* word = as<PrimerWordItem>(item);
    widget.set_text(word ? word->word() : nullptr);
}

GrammarScreen::GrammarScreen(int kind)
    : KanaPairTrainerScreen(kind)
{
}

void GrammarScreen::take_texts(StudyItem* item)
{
    const auto* form = as<GrammarFormItem>(item);
    gloss = form ? form->gloss() : nullptr;
    style_note = form ? form->style_note() : nullptr;
    // The flag picks the marker in both kana boxes. Without a form it is 0, which shows none, so a
    // marker from the last question does not stay behind.
    set_decoration_mode(form ? static_cast<int>(form->flag()) : 0);
}

// Both lines follow the current box, so they move to the retype box after a wrong answer. With the
// box top at 300 the gloss stands at 280 and the style note at 260. Once the question is answered
// and there is no current box, neither is drawn.
void GrammarScreen::draw_question()
{
    AnswerBox* box = current_answer_box();
    if (!box)
        return;
    const BoxTop place = box_top(*box);
    draw_centred_line(gloss, place.x, place.top - 20, grammar_line_right);
    draw_centred_line(style_note, place.x, place.top - 40, grammar_line_right);
}

VerbFormScreen::VerbFormScreen()
    : KanaTrainerScreen(5, TrainerFlow::standard)
{
}

void VerbFormScreen::take_texts(StudyItem* item)
{
    const auto* form = as<VerbFormItem>(item);
    widget.set_texts(form ? form->reference_form() : nullptr, form ? form->target_form() : nullptr);
    // Despite its name, this holds the item's reference_verb(); the widget gets the reference and
    // target forms.
    katakana_form = form ? form->reference_verb() : nullptr;
}

void VerbFormScreen::draw_question()
{
    AnswerBox* box = current_answer_box();
    if (!box)
        return;
    const BoxTop place = box_top(*box);
    if (const Picture* arrow = verb_form_arrow())
        arrow->draw(place.x - arrow->width() / 2, place.top);
    draw_centred_line(katakana_form, place.x, place.top - 16, grammar_line_right);
}

// The list that release_trainer_screens() walks. A screen left out would keep its pointers to the
// owner, item and actors after a session. The size must match the entries: a larger one fills the
// end with null pointers, which that loop would call through.
std::array<TrainerScreen*, 26> TrainerScreenSet::all()
{
    return { &hiragana_syllable, &special_meaning, &special_reading, &unhinted_special_reading,
        &regular_meaning, &regular_reading, &unhinted_regular_reading, &word_reading, &kanji_reading,
        &kanji_keyword, &kanji_keyword_level, &katakana, &hiragana, &kana_typing, &romaji_entry, &kana_sound,
        &katakana_fill, &loanword_fill, &hiragana_fill, &kana_intro, &starter_vocabulary, &grammar_form,
        &verb_form, &hiragana_primer, &katakana_primer, &grammar_primer };
}

// Returns a reference into the shared set, so two questions of the same class use the same screen
// and starting the second replaces the first. hiragana_syllable leaves the switch by break and
// shares the final return with any value outside the enumerators, so a result always exists. As
// there is no default, a compiler that checks enum switches can report a class added without a
// case.
TrainerScreen& TrainerScreenSet::for_class(EntryClass entry_class)
{
    switch (entry_class) {
    case EntryClass::kanji_reading:
        return kanji_reading;
    case EntryClass::unhinted_special_reading:
        return unhinted_special_reading;
    case EntryClass::unhinted_regular_reading:
        return unhinted_regular_reading;
    case EntryClass::hiragana_fill:
        return hiragana_fill;
    case EntryClass::katakana_fill:
        return katakana_fill;
    case EntryClass::loanword_fill:
        return loanword_fill;
    case EntryClass::starter_vocabulary:
        return starter_vocabulary;
    case EntryClass::grammar_form:
        return grammar_form;
    case EntryClass::verb_form:
        return verb_form;
    case EntryClass::kanji_keyword_level:
        return kanji_keyword_level;
    case EntryClass::kanji_keyword:
        return kanji_keyword;
    case EntryClass::katakana:
        return katakana;
    case EntryClass::hiragana:
        return hiragana;
    case EntryClass::special_reading:
        return special_reading;
    case EntryClass::regular_reading:
        return regular_reading;
    case EntryClass::kana_intro:
        return kana_intro;
    case EntryClass::kana_sound:
        return kana_sound;
    case EntryClass::special_meaning:
        return special_meaning;
    case EntryClass::regular_meaning:
        return regular_meaning;
    case EntryClass::romaji_entry:
        return romaji_entry;
    case EntryClass::kana_typing:
        return kana_typing;
    case EntryClass::word_reading:
        return word_reading;
    case EntryClass::katakana_primer:
        return katakana_primer;
    case EntryClass::hiragana_primer:
        return hiragana_primer;
    case EntryClass::grammar_primer:
        return grammar_primer;
    case EntryClass::hiragana_syllable:
        break;
    }
    return hiragana_syllable;
}

QuestionPresenter* TrainerScreenPresenters::presenter_for(EntryClass entry_class) const
{
    return &trainer_screens.for_class(entry_class);
}

// Starts the question on the same object that presenter_for() returns for this class. The screen
// keeps the item and box anchor as plain pointers, so both must outlive the question or be dropped
// by release().
void TrainerScreenPresenters::launch(const QuestionEntry& entry, QuestionOwner* owner,
    const BattleActor* box_anchor, const BattleActor* widget_anchor) const
{
    trainer_screens.for_class(entry.entry_class()).start(owner, box_anchor, widget_anchor, entry.item());
}

// Makes these screens the ones the battle asks for. presenters has static storage, so the pointer
// stays good for the whole run. The filter is set on the group window of kanji_keyword only, not
// on that of kanji_keyword_level.
void install_trainer_screens(const IntroducedKanjiCheck* keyword_deck_check)
{
    question_presenters = &presenters;
    trainer_screens.kanji_keyword.group_window.set_filter(keyword_deck_check);
}

// Calls the virtual release(), so a screen with more to drop, such as the keyword screen with its
// group window, does so as well. The screens themselves stay and can be started again.
void release_trainer_screens()
{
    for (TrainerScreen* screen : trainer_screens.all())
        screen->release();
}
