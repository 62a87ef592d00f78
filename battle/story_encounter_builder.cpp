/*
 * Builds the enemy lists of story battles from the study decks and rates how well a level's
 * material is known. A level is turned into a run of consecutive units by units_before_level and
 * units_of_level; the subclasses' take_entry, units_mastered and unit_start then turn units into
 * questions, test results and deck positions. The build methods clear and refill one shared list,
 * so a list returned earlier changes with the next build. Story and cave stages are read afresh at
 * each call, so the decks' ranges move as the hero advances.
 */
#include "battle/story_encounter_builder.h"

#include "base/random_range.h"
#include "battle/story_progress.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kanji_decks.h"
#include "learning/word_decks.h"
#include "state/item_ids.h"
#include "state/settings.h"

#include <array>

namespace {

// Also the length of both level tables, so stage 8 has no entry in them and must be handled before
// indexing.
constexpr int finished_stage = 8;

// The levels of story stages 0 to 7.
constexpr std::array<int, finished_stage> stage_first_level = { 1, 3, 5, 9, 12, 21, 22, 28 };
constexpr std::array<int, finished_stage> stage_last_level = { 2, 4, 8, 11, 20, 21, 27, 33 };

UnhintedSpecialReadingDeck* spell_deck_of_game()
{
    return current_decks.of<DeckKind::unhinted_special_reading>();
}

void reset_deck(Deck* deck)
{
    if (deck)
        deck->reset_session();
}

// Compares addresses, so a deck of the right kind that is not the current one does not match.
bool is_deck(const DeckBase& deck, DeckKind kind) { return current_decks.at(kind) == &deck; }

} // namespace

int StoryEncounterBuilder::current_stage()
{
    // Clamped to 0 to 8, because the stage later indexes the level tables.
    const int stage = story_progress.story_stage();
    return stage < 0 ? 0 : stage > finished_stage ? finished_stage : stage;
}

// Range provider

bool StoryEncounterBuilder::has_range_a(const DeckBase& deck) { return has_range_b(deck); }

bool StoryEncounterBuilder::has_range_b(const DeckBase& deck)
{
    // Training not focused on the next cave: every deck uses all its items.
    if (!settings.cave_training_focus())
        return false;
    // The spell deck follows the cave stage, so it keeps its ranges even after the story stage
    // reaches 8.
    return is_special_deck(deck) || current_stage() < finished_stage;
}

int StoryEncounterBuilder::range_a_start(const DeckBase& deck)
{
    if (is_special_deck(deck))
        return special_boundary(story_progress.cave_stage());
    return unit_start(first_unit_of_stage());
}

int StoryEncounterBuilder::range_a_end(const DeckBase& deck)
{
    if (is_special_deck(deck))
        return special_boundary(story_progress.cave_stage() + 1);
    // The end is the start of the unit after the last one. Stage 3 covers levels 9 to 11, which
    // are units 8 to 15, so its range runs from unit_start(8) to unit_start(16).
    return unit_start(last_unit_of_stage() + 1);
}

int StoryEncounterBuilder::range_b_start(const DeckBase&) { return 0; }

int StoryEncounterBuilder::range_b_end(const DeckBase& deck) { return range_a_end(deck); }

// Chances

int StoryEncounterBuilder::egg_chance_code(int level)
{
    return earlier_mastery(level) > 0 ? level_mastery(level) : 0;
}

bool StoryEncounterBuilder::zone_encounter_roll(int level)
{
    // Checked before the roll, so no random number is drawn while the egg is carried.
    if (story_progress.carries(item_id::egg))
        return false;
    uint32_t n = 4;
    if (earlier_mastery(level) > 0) {
        const int own = level_mastery(level);
        // Own mastery 0 gives 8, 1 and 2 give 16, and 3 gives 32; the 4 above stays while the
        // earlier levels are not mastered at all.
        n = own == 0 ? 8 : own == 3 ? 32 : 16;
    }
    return chance_in(n);
}

// Lists

EnemyList* StoryEncounterBuilder::build_random_list(int level)
{
    list.clear();
    const int own = level_mastery(level);
    // The size draws are made whether or not a review wave replaces them.
    int n;
    if (own >= 1) {
        n = static_cast<int>(random_range(3));
        if (random_range(3) == 1)
            n = static_cast<int>(random_range(9));
    } else {
        n = static_cast<int>(random_range(4));
        n += static_cast<int>(random_range(5));
    }
    // Some earlier material was never tested, so the wave is first filled with untested items from
    // before the level. If these run out, the loop below tops the list up from the level's own
    // rules. At level 2 only one unit lies before it, so add_review_enemy refuses at once and the
    // whole wave comes from that loop.
    if (earlier_mastery(level) == 0) {
        n = static_cast<int>(random_range(3));
        n += static_cast<int>(random_range(3)) + 3;
        while (list.size() < n) {
            if (!add_review_enemy(level, true))
                break;
        }
    }
    while (list.size() < n) {
        bool added;
        switch (own) {
        case 3:
            added = add_mixed_enemy(level, false);
            break;
        case 2:
            added = chance_in(3) ? add_mixed_enemy(level, false) : add_level_enemy(level, false);
            break;
        case 1:
            added = add_level_enemy(level, false);
            break;
        default:
            // Unknown material: mostly items never tested, else any of the level.
            added = random_range(4) <= 3 && add_level_enemy(level, true);
            // When the level has no untested item left to give, tested ones are accepted too.
            if (!added)
                added = add_level_enemy(level, false);
            break;
        }
        // A failed add means no entry was available or the list did not grow; without this exit
        // the loop could spin forever.
        if (!added)
            break;
    }
    return &list;
}

EnemyList* StoryEncounterBuilder::build_boss_list(int level)
{
    list.clear();
    // The loop body is empty because the add does the work; it ends only when an add fails.
    while (add_level_enemy(level, false)) { }
    return &list;
}

EnemyList* StoryEncounterBuilder::build_spell_list(int spell)
{
    list.clear();
    while (add_spell_enemy(spell)) { }
    return &list;
}

// The spell deck

bool StoryEncounterBuilder::has_spell_battles() { return spell_deck && spell_deck_of_game(); }

int StoryEncounterBuilder::special_boundary(int n)
{
    if (spell_deck) {
        if (UnhintedSpecialReadingDeck* deck = spell_deck_of_game())
            return deck->level_end(n);
    }
    return n <= 0 ? 0 : 10000;
}

QuestionEntry* StoryEncounterBuilder::take_spell_entry(int spell)
{
    if (!spell_deck)
        return nullptr;
    UnhintedSpecialReadingDeck* deck = spell_deck_of_game();
    return deck ? deck->add_level_question(spell) : nullptr;
}

bool StoryEncounterBuilder::is_special_deck(const DeckBase& deck)
{
    // A builder made without the spell flag treats this deck as ordinary even when its units come
    // from it, so its ranges then follow the story stage instead of the caves.
    return spell_deck && is_deck(deck, DeckKind::unhinted_special_reading);
}

// Units and levels

bool StoryEncounterBuilder::units_mastered_below(int n, int threshold)
{
    return n < 2 || units_mastered(1, n - 1, threshold);
}

// The 33 levels add up to 40 units, numbered 0 to 39. With kana units, levels 12, 19 and 20 gain
// 1, 2 and 1 more, giving 44: the 4 kana units plus 40 of kanji. Changing a count here shifts the
// first unit of every later level.
int StoryEncounterBuilder::units_of_level(int level) const
{
    switch (level) {
    case 9:
    case 11:
        return 2;
    case 10:
        return 4;
    case 12:
    case 20:
        return has_kana_units() ? 2 : 1;
    case 19:
        return has_kana_units() ? 3 : 1;
    case 21:
        return 3;
    default:
        return 1;
    }
}

int StoryEncounterBuilder::units_before_level(int level) const
{
    int units = 0;
    // Levels 1 to 8 own one unit each, so level 9 starts at unit 8, level 10 at unit 10 and level
    // 12 at unit 16.
    for (int i = 1; i < level; ++i)
        units += units_of_level(i);
    return units;
}

int32_t StoryEncounterBuilder::slime_type_of_level(int level)
{
    if (level <= 2)
        return 1;
    if (level <= 4)
        return 2;
    if (level <= 8)
        return 4;
    if (level <= 10)
        return 5;
    // Tested ahead of the switch, which therefore needs cases for levels 11 to 27 only.
    if (level >= 28 && level <= 33)
        return level <= 29 ? 78 : level <= 31 ? 79 : 80;
    switch (level) {
    case 11:
        return 6;
    case 12:
        return 7;
    case 13:
        return 41;
    case 14:
        return 43;
    case 15:
        return 40;
    case 16:
        return 44;
    case 17:
        return 46;
    case 18:
        return 45;
    case 19:
        return 39;
    case 20:
        return 8;
    case 21:
        return 3;
    case 22:
        return 77;
    case 23:
        return 74;
    case 24:
        return 75;
    case 25:
        return 76;
    case 26:
        return 73;
    case 27:
        return 72;
    default:
        return 6;
    }
}

int32_t StoryEncounterBuilder::spell_slime_type(int spell)
{
    if (spell <= 1)
        return 23;
    switch (spell) {
    case 2:
        return 24;
    case 3:
        return 27;
    case 4:
        return 28;
    case 5:
        return 29;
    case 6:
        return 25;
    default:
        return 26;
    }
}

// Enemies

bool StoryEncounterBuilder::add_enemy(int32_t type, int unit, int span, bool untested_only)
{
    return list.push(take_entry(unit, span, untested_only), type);
}

bool StoryEncounterBuilder::add_level_enemy(int level, bool untested_only)
{
    return add_enemy(
        slime_type_of_level(level), units_before_level(level), units_of_level(level), untested_only);
}

bool StoryEncounterBuilder::add_review_enemy(int level, bool untested_only)
{
    const int before = units_before_level(level);
    if (before < 2)
        return false;
    // The type is drawn apart from the question, so an enemy's look need not match the level its
    // item belongs to. A drawn level of 0 falls into the first band of slime_type_of_level.
    const int32_t type = slime_type_of_level(static_cast<int>(random_range(static_cast<uint32_t>(level))));
    return add_enemy(type, 1, before - 1, untested_only);
}

bool StoryEncounterBuilder::add_mixed_enemy(int level, bool untested_only)
{
    const int32_t type = slime_type_of_level(static_cast<int>(random_range(static_cast<uint32_t>(level))));
    // The span counts from unit 1, so unit 0 is left out. Level 10 has 10 units before it and owns
    // 4, which gives a span of 13: units 1 to 13.
    return add_enemy(type, 1, units_before_level(level) + units_of_level(level) - 1, untested_only);
}

bool StoryEncounterBuilder::add_spell_enemy(int spell)
{
    QuestionEntry* entry = take_spell_entry(spell);
    return entry && list.push(entry, spell_slime_type(spell));
}

// Mastery

int StoryEncounterBuilder::mastery(int unit, int span)
{
    // The strictest threshold is tried first, so the first success is the highest code. A builder
    // whose deck is absent fails all three and gets 0.
    if (units_mastered(unit, span, 2))
        return 3;
    if (units_mastered(unit, span, 1))
        return 2;
    if (units_mastered(unit, span, 0))
        return 1;
    return 0;
}

int StoryEncounterBuilder::earlier_mastery(int level)
{
    // Level 1 has nothing before it, so it counts as fully mastered and never triggers a review
    // wave.
    if (level < 2)
        return 3;
    return mastery(1, units_before_level(level) - 1);
}

int StoryEncounterBuilder::level_mastery(int level)
{
    return mastery(units_before_level(level), units_of_level(level));
}

// Stages

int StoryEncounterBuilder::first_level_of_stage() const
{
    const int stage = current_stage();
    return stage == finished_stage ? 1 : stage_first_level[static_cast<size_t>(stage)];
}

int StoryEncounterBuilder::last_level_of_stage() const
{
    const int stage = current_stage();
    return stage == finished_stage ? 1 : stage_last_level[static_cast<size_t>(stage)];
}

int StoryEncounterBuilder::first_unit_of_stage() const
{
    if (current_stage() == finished_stage)
        return 1;
    return units_before_level(first_level_of_stage());
}

int StoryEncounterBuilder::last_unit_of_stage() const
{
    if (current_stage() == finished_stage)
        return 40;
    const int last = last_level_of_stage();
    // Without kana units, stage 7 ends at level 33, whose first and only unit is 39, so the result
    // is 39 + 1 - 1 = 39.
    return units_before_level(last) + units_of_level(last) - 1;
}

// One deck's units

Deck* DeckUnitsEncounterBuilder::deck() const { return current_decks.at(kind); }

QuestionEntry* DeckUnitsEncounterBuilder::take_entry(int unit, int span, bool untested_only)
{
    Deck* units_deck = deck();
    // The member units is the number of parts the deck is cut into, not a span. The levels use
    // units 0 to 39, so a cut of 40 covers the whole deck and a cut of 80 its first half.
    return units_deck ? units_deck->add_level_test(unit, units, span, untested_only ? 1 : 0) : nullptr;
}

bool DeckUnitsEncounterBuilder::units_mastered(int unit, int span, int threshold)
{
    Deck* units_deck = deck();
    return units_deck && units_deck->levels_tested(unit, units, span, threshold);
}

int DeckUnitsEncounterBuilder::unit_start(int unit)
{
    Deck* units_deck = deck();
    return units_deck ? units_deck->split_point(unit, units) : 0;
}

void DeckUnitsEncounterBuilder::reset_decks()
{
    reset_deck(deck());
    if (has_spell_battles())
        reset_deck(spell_deck_of_game());
}

// Kana units, then kanji

bool KanaUnitsEncounterBuilder::withholds_deck(const DeckBase& deck)
{
    // Stage 0 covers units 0 and 1, katakana; stage 1 covers units 2 and 3, hiragana; kanji begin
    // at stage 2. Under cave focus, hiragana is held back in stage 0 and kanji in stages 0 and 1,
    // until their turn comes.
    const int stage = current_stage();
    if (is_deck(deck, DeckKind::katakana))
        return stage >= 2 && settings.kana_review_blocked();
    if (is_deck(deck, DeckKind::hiragana)) {
        if (stage == 0)
            return settings.cave_training_focus();
        return stage >= 2 && settings.kana_review_blocked();
    }
    if (is_deck(deck, DeckKind::kanji_keyword))
        return stage <= 1 && settings.cave_training_focus();
    return false;
}

bool KanaUnitsEncounterBuilder::has_range_b(const DeckBase& deck)
{
    // has_range_a calls this override too, so one test removes both ranges from the kana decks.
    if (is_deck(deck, DeckKind::katakana) || is_deck(deck, DeckKind::hiragana))
        return false;
    return StoryEncounterBuilder::has_range_b(deck);
}

QuestionEntry* KanaUnitsEncounterBuilder::take_entry(int unit, int span, bool untested_only)
{
    if (unit >= 0 && unit < kana_unit_count) {
        KanaRecognitionDeck* kana = unit < 2
            ? static_cast<KanaRecognitionDeck*>(current_decks.of<DeckKind::katakana>())
            : static_cast<KanaRecognitionDeck*>(current_decks.of<DeckKind::hiragana>());
        if (!kana)
            return nullptr;
        // Even units are the basic part and odd units the voiced part: unit 1 is voiced katakana,
        // unit 2 basic hiragana.
        return unit % 2 == 0 ? kana->add_basic_test(untested_only) : kana->add_voiced_test(untested_only);
    }
    KanjiKeywordDeck* kanji = current_decks.of<DeckKind::kanji_keyword>();
    // Kanji units are numbered from 0 in their own deck, so unit 5 here is its unit 1 of 80.
    return kanji
        ? kanji->add_level_test(unit - kana_unit_count, kanji_unit_count, span, untested_only ? 1 : 0)
        : nullptr;
}

bool KanaUnitsEncounterBuilder::units_mastered(int unit, int span, int threshold)
{
    if (unit >= 0 && unit < kana_unit_count) {
        const KanaRecognitionDeck* kana = unit < 2
            ? static_cast<const KanaRecognitionDeck*>(current_decks.of<DeckKind::katakana>())
            : static_cast<const KanaRecognitionDeck*>(current_decks.of<DeckKind::hiragana>());
        if (!kana)
            return false;
        return unit % 2 == 0 ? kana->basic_tested(threshold) : kana->voiced_tested(threshold);
    }
    const KanjiKeywordDeck* kanji = current_decks.of<DeckKind::kanji_keyword>();
    return kanji && kanji->levels_tested(unit - kana_unit_count, kanji_unit_count, span, threshold);
}

int KanaUnitsEncounterBuilder::unit_start(int unit)
{
    const KanjiKeywordDeck* kanji = current_decks.of<DeckKind::kanji_keyword>();
    // Only positions in the kanji deck are given, since the kana decks have no ranges; unit 4 is
    // the deck's first split point.
    return kanji ? kanji->split_point(unit - kana_unit_count, kanji_unit_count) : 0;
}

void KanaUnitsEncounterBuilder::reset_decks()
{
    reset_deck(current_decks.at(DeckKind::katakana));
    reset_deck(current_decks.at(DeckKind::hiragana));
    reset_deck(current_decks.at(DeckKind::kanji_keyword));
    if (has_spell_battles())
        reset_deck(spell_deck_of_game());
}
