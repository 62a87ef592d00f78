/*
 * Turns the decks of a game into three things for each story set-up: the extra question sources of
 * a battle, a level number and a few status lines. Each prepare_battle runs the base version first
 * and then fills source lists, mostly through shared helpers, with kana introduction judged anew
 * at each call. The level rules add up thresholds over the learned counts of decks looked up by
 * id, and an absent deck counts as nothing learned. The registries outlive the decks they point
 * at, so clear_study_registries has to be run when a session's decks go.
 */
#include "learning/story_registries.h"

#include "learning/deck.h"
#include "learning/kana_recognition_deck.h"

#include <cstdio>

namespace {

// These objects last for the whole program and are reached from outside through story_registries,
// so whatever one game puts in them stays until it is cleared or refilled.
EasyNoKanaRegistry easy_no_kana_registry;
EasySidekanaRegistry easy_sidekana_registry;
EasyKanaFirstRegistry easy_kana_first_registry;
NormalNoKanaRegistry normal_no_kana_registry;
KanjiRecognitionRegistry kanji_recognition_registry;
CharactersAndReadingsRegistry characters_and_readings_registry;
KanjiAndReadingsRegistry kanji_and_readings_registry;
KatakanaHiraganaKanjiRegistry katakana_hiragana_kanji_registry;
LanguageBasicsRegistry language_basics_registry;
BestGuessReadingsRegistry best_guess_readings_registry;

// Learned items of a deck (0 without it), and 1 when it has all of them learned.
int learned(const Deck* deck) { return deck ? deck->count_learned_all() : 0; }
// The 0 or 1 goes straight into the level sums as a bonus level, and a missing deck never earns
// it.
int wholly_learned(const Deck* deck) { return deck && deck->all_learned() ? 1 : 0; }
// Makes one level out of one threshold, the bound itself included: with n = 25, bound 20 gives 1
// and bound 30 gives 0. A sum of these counts the thresholds reached.
int at_least(int n, int bound) { return n >= bound ? 1 : 0; }

// The level of games judged by one deck. It cannot fall while the learned count rises, because
// each term is a threshold or a whole division.
long single_deck_rule(const Deck* deck)
{
    const int n = learned(deck);
    // The division steps at 50, 100, 150 and so on, and the bounds from 75 to 275 fall halfway
    // between, so levels come every 25 items from 50 up to 300 and every 50 after that. With 130
    // learned: 5 for the bounds up to 40, 2 from the division, 2 for 75 and 125, so 9.
    return at_least(n, 1) + at_least(n, 10) + at_least(n, 20) + at_least(n, 30) + at_least(n, 40) + n / 50
        + at_least(n, 75) + at_least(n, 125) + at_least(n, 175) + at_least(n, 225) + at_least(n, 275)
        + wholly_learned(deck);
}

// The kanji keyword count past its last steps: J div 50 without the top two levels, and the
// whole deck.
long kanji_tail(const Deck* kanji)
{
    const int j = learned(kanji);
    // The two subtractions cancel the steps the division makes at 1850 and 1950. 1849 and 1850
    // learned both give 36, 1900 gives 37, and 1950 still gives 37 (39 less 2).
    return j / 50 - at_least(j, 1850) - at_least(j, 1950) + wholly_learned(kanji);
}

// The level of games that teach kana before kanji: early levels come from the two kana decks,
// later ones from the kanji. A null deck adds nothing.
long kana_then_kanji_rule(
    const KanaRecognitionDeck* katakana, const KanaRecognitionDeck* hiragana, const Deck* kanji)
{
    const int k = learned(katakana);
    const int h = learned(hiragana);
    const int j = learned(kanji);
    // One level each for the basic and the voiced kana being learned, apart from the plain counts.
    // The null test comes first because both calls go through the deck.
    const int katakana_parts
        = katakana ? (katakana->basic_learned() ? 1 : 0) + (katakana->voiced_learned() ? 1 : 0) : 0;
    const int hiragana_parts
        = hiragana ? (hiragana->basic_learned() ? 1 : 0) + (hiragana->voiced_learned() ? 1 : 0) : 0;
    // With 30 katakana, 15 hiragana and 80 kanji learned and no kana part complete: 4 for
    // katakana, 1 for hiragana, 2 for the kanji bounds 25 and 75, and 1 from kanji_tail (80 / 50),
    // so 8.
    return at_least(k, 1) + at_least(k, 10) + at_least(k, 20) + at_least(k, 25) + katakana_parts
        + at_least(h, 15) + at_least(h, 35) + hiragana_parts + at_least(j, 25) + at_least(j, 75)
        + kanji_tail(kanji);
}

// The share of the level that comes from readings and words. The three parameters have the same
// type, so a swapped pair would compile and quietly apply the wrong steps.
long words_part(const Deck* readings, const Deck* special, const Deck* regular)
{
    const int r = learned(readings);
    const int w = learned(special);
    const int c = learned(regular);
    // Readings and special words get extra steps at 26 and 76 between those of the division, while
    // regular words have the division alone. A count of 80 is worth 3 in either of the first two
    // decks but 1 in the last.
    return at_least(r, 26) + at_least(r, 76) + r / 50 + wholly_learned(readings) + at_least(w, 26)
        + at_least(w, 76) + w / 50 + wholly_learned(special) + c / 50 + wholly_learned(regular);
}

long kanji_and_words_rule(const Deck* kanji, const Deck* readings, const Deck* special, const Deck* regular)
{
    const int j = learned(kanji);
    // The small bounds give a beginner quick levels before kanji_tail has its first step at 50.
    // With 80 kanji learned that is 5 for the bounds and 1 from the tail.
    return at_least(j, 5) + at_least(j, 10) + at_least(j, 20) + at_least(j, 30) + at_least(j, 75)
        + kanji_tail(kanji) + words_part(readings, special, regular);
}

// Fills the status lines one after the other.
class LineWriter {
public:
    // Keeps a reference to the caller's lines, so the writer must not outlive them.
    explicit LineWriter(StatusLines& lines)
        : lines(lines)
    {
    }

    // The format must take exactly one int, as nothing checks it against the value.
    void add(const char* format, int value)
    {
        // Lines past the last slot are dropped, and snprintf cuts a long text to the slot and
        // still ends it with a zero. The count moves on with each line written, so filled() is
        // also the index of the next free line.
        if (count < status_line_count)
            std::snprintf(lines[count++].data(), status_line_size, format, value);
    }
    void add(const char* format, int first, int second)
    {
        if (count < status_line_count)
            std::snprintf(lines[count++].data(), status_line_size, format, first, second);
    }
    // The basic count, and the voiced count after it once there is one.
    void add_kana(const char* with_voiced, const char* basic_only, const KanaRecognitionDeck* deck)
    {
        // A missing deck shows as a basic count of 0, so its line is still written and the lines
        // after it keep their places.
        const int basic = deck ? deck->count_learned_basic() : 0;
        const int voiced = deck ? deck->count_learned_voiced() : 0;
        // The two formats differ in how many numbers they take, so each must go with its own
        // overload of add.
        if (voiced >= 1)
            add(with_voiced, basic, voiced);
        else
            add(basic_only, basic);
    }
    // What the status_lines methods return: the lines really written, not those asked for.
    int filled() const { return count; }

private:
    StatusLines& lines;
    int count = 0;
};

}

// The position is the registry's number, so the order must stay that of the classes in the header;
// moving an entry would hand a set-up another one's rules.
StoryStudyRegistry* const story_registries[story_registry_count]
    = { &easy_no_kana_registry, &easy_sidekana_registry, &easy_kana_first_registry, &normal_no_kana_registry,
          &kanji_recognition_registry, &characters_and_readings_registry, &kanji_and_readings_registry,
          &katakana_hiragana_kanji_registry, &language_basics_registry, &best_guess_readings_registry };

void clear_study_registries()
{
    for (StoryStudyRegistry* registry : story_registries)
        registry->forget_decks();
    // The storyless registry is not in the array, so its two deck pointers are cleared by hand.
    storyless_registry.set_question_deck(nullptr);
    storyless_registry.set_second_deck(nullptr);
}

namespace {

// The lists of the keyword games without kana decks: second A empty, B and C the kanji keyword
// deck; third A both fill decks, B the katakana fill, C the hiragana fill.
void prepare_keyword_lists(StoryStudyRegistry& registry)
{
    // An empty list of names leaves this list without a source.
    registry.refill(registry.second_list(SourceGroup::a), {});
    registry.refill(registry.second_list(SourceGroup::b), { "kanjikey" });
    registry.refill(registry.second_list(SourceGroup::c), { "kanjikey" });
    // Group D is not touched here; a game that uses it fills it after this call.
    registry.refill(registry.third_list(SourceGroup::a), { "katafill", "hirafill" });
    registry.refill(registry.third_list(SourceGroup::b), { "katafill" });
    registry.refill(registry.third_list(SourceGroup::c), { "hirafill" });
}

// The third lists of the games that teach kana beside the kanji: the kana sounds, the kana
// introduction in A, and each fill deck once its kana are all introduced.
void prepare_side_kana_third_lists(StoryStudyRegistry& registry)
{
    // Both answers are taken once, before any list is filled, so that A, B and C agree on which
    // kana are in.
    const bool katakana_in = registry.all_introduced("kataroma");
    const bool hiragana_in = registry.all_introduced("hiraroma");
    QuestionSourceList& third_a = registry.third_list(SourceGroup::a);
    // The kana introduction stays in A even when both kana are in. With only katakana introduced,
    // A gets textfill, kanaintr and katafill, B gets textfill and katafill, and C has textfill
    // alone.
    registry.refill(third_a, { "textfill", "kanaintr" });
    if (katakana_in)
        registry.add_named(third_a, "katafill");
    if (hiragana_in)
        registry.add_named(third_a, "hirafill");
    QuestionSourceList& third_b = registry.third_list(SourceGroup::b);
    registry.refill(third_b, { "textfill" });
    if (katakana_in)
        registry.add_named(third_b, "katafill");
    QuestionSourceList& third_c = registry.third_list(SourceGroup::c);
    registry.refill(third_c, { "textfill" });
    if (hiragana_in)
        registry.add_named(third_c, "hirafill");
}

// Second A empty; B and C both kana decks and the kanji keyword deck.
void prepare_character_second_lists(StoryStudyRegistry& registry)
{
    registry.refill(registry.second_list(SourceGroup::a), {});
    // The kana decks stand beside the kanji deck here whether or not their kana have been
    // introduced; only the third lists depend on that.
    registry.refill(registry.second_list(SourceGroup::b), { "kataroma", "hiraroma", "kanjikey" });
    registry.refill(registry.second_list(SourceGroup::c), { "kataroma", "hiraroma", "kanjikey" });
}

// "   Kanji: %d" and the two word decks' lines, without kana lines.
int keyword_status_lines(
    StoryStudyRegistry& registry, StatusLines& lines, const char* regular_deck, const char* special_deck)
{
    LineWriter writer(lines);
    // The deck ids come from the caller because the easy games count the meaning decks and the
    // normal games the reading decks under the same labels.
    writer.add("   Kanji: %d", learned(registry.deck_named("kanjikey")));
    writer.add("Regular Reading Words: %d", learned(registry.deck_named(regular_deck)));
    writer.add("Special Reading Words: %d", learned(registry.deck_named(special_deck)));
    return writer.filled();
}

// The same with the katakana line after the kanji and the hiragana line after the regular words.
int side_kana_status_lines(
    StoryStudyRegistry& registry, StatusLines& lines, const char* regular_deck, const char* special_deck)
{
    LineWriter writer(lines);
    writer.add("   Kanji: %d", learned(registry.deck_named("kanjikey")));
    // The kana deck is fetched with kana_deck_named, since add_kana needs the basic and voiced
    // counts that it reads from a KanaRecognitionDeck.
    writer.add_kana("Katakana: %d + %d", "Katakana: %d", registry.kana_deck_named("kataroma"));
    writer.add("Regular Reading Words: %d", learned(registry.deck_named(regular_deck)));
    writer.add_kana("Hiragana: %d + %d", "Hiragana: %d", registry.kana_deck_named("hiraroma"));
    writer.add("Special Reading Words: %d", learned(registry.deck_named(special_deck)));
    return writer.filled();
}

// Both kana lines first, then the kanji and the two word decks.
int kana_first_status_lines(
    StoryStudyRegistry& registry, StatusLines& lines, const char* regular_deck, const char* special_deck)
{
    LineWriter writer(lines);
    writer.add_kana("Katakana: %d + %d", "Katakana: %d", registry.kana_deck_named("kataroma"));
    writer.add_kana("Hiragana: %d + %d", "Hiragana: %d", registry.kana_deck_named("hiraroma"));
    writer.add("   Kanji: %d", learned(registry.deck_named("kanjikey")));
    writer.add("Regular Reading Words: %d", learned(registry.deck_named(regular_deck)));
    writer.add("Special Reading Words: %d", learned(registry.deck_named(special_deck)));
    return writer.filled();
}

long kana_then_kanji_level(StoryStudyRegistry& registry)
{
    return kana_then_kanji_rule(registry.kana_deck_named("kataroma"), registry.kana_deck_named("hiraroma"),
        registry.deck_named("kanjikey"));
}

long words_level(StoryStudyRegistry& registry)
{
    // The special words go before the regular ones, as words_part expects.
    return words_part(
        registry.deck_named("readings"), registry.deck_named("nhspecrd"), registry.deck_named("nhcomprd"));
}

}

// "Easy (no kana intro)"

void EasyNoKanaRegistry::prepare_battle()
{
    // The base version runs first, so the lists set below are filled after it and keep what they
    // are given here.
    StoryStudyRegistry::prepare_battle();
    prepare_keyword_lists(*this);
}

long EasyNoKanaRegistry::level() { return single_deck_rule(deck_named("kanjikey")); }

int EasyNoKanaRegistry::status_lines(StatusLines& lines)
{
    return keyword_status_lines(*this, lines, "compmean", "specmean");
}

// "Easy (kanji first)"

void EasySidekanaRegistry::prepare_battle()
{
    StoryStudyRegistry::prepare_battle();
    prepare_keyword_lists(*this);
    // Must follow prepare_keyword_lists: both fill third A, B and C, and the lists that depend on
    // the kana have to be the ones that remain.
    prepare_side_kana_third_lists(*this);
}

// Kana do not raise the level here, although the status lines show them.
long EasySidekanaRegistry::level() { return single_deck_rule(deck_named("kanjikey")); }

int EasySidekanaRegistry::status_lines(StatusLines& lines)
{
    return side_kana_status_lines(*this, lines, "compmean", "specmean");
}

// "Easy (kana before kanji)"

void EasyKanaFirstRegistry::prepare_battle()
{
    StoryStudyRegistry::prepare_battle();
    prepare_character_second_lists(*this);
    prepare_side_kana_third_lists(*this);
}

long EasyKanaFirstRegistry::level() { return kana_then_kanji_level(*this); }

int EasyKanaFirstRegistry::status_lines(StatusLines& lines)
{
    return kana_first_status_lines(*this, lines, "compmean", "specmean");
}

// "Normal (no kana intro)"

void NormalNoKanaRegistry::prepare_battle()
{
    StoryStudyRegistry::prepare_battle();
    prepare_keyword_lists(*this);
}

long NormalNoKanaRegistry::level() { return single_deck_rule(deck_named("kanjikey")); }

int NormalNoKanaRegistry::status_lines(StatusLines& lines)
{
    return keyword_status_lines(*this, lines, "compread", "specread");
}

// "Normal (kanji first)", "Storyless: Kanji Recognition"

void KanjiRecognitionRegistry::prepare_battle()
{
    StoryStudyRegistry::prepare_battle();
    prepare_keyword_lists(*this);
    // Comes last because it replaces the third lists the keyword helper has just filled.
    prepare_side_kana_third_lists(*this);
}

long KanjiRecognitionRegistry::level() { return single_deck_rule(deck_named("kanjikey")); }

int KanjiRecognitionRegistry::status_lines(StatusLines& lines)
{
    return side_kana_status_lines(*this, lines, "compread", "specread");
}

// "Standard (with kana)"

void CharactersAndReadingsRegistry::prepare_battle()
{
    StoryStudyRegistry::prepare_battle();
    prepare_character_second_lists(*this);
    const bool katakana_in = all_introduced("kataroma");
    const bool hiragana_in = all_introduced("hiraroma");
    QuestionSourceList& third_a = third_list(SourceGroup::a);
    // Emptied by hand because its sources are then added one at a time.
    third_a.clear();
    if (katakana_in)
        add_named(third_a, "katafill");
    if (hiragana_in)
        add_named(third_a, "hirafill");
    // The introduction stands in only while neither fill deck is in, so A is never left without a
    // name. With katakana alone introduced, A and B name katafill while C and D name kanaintr.
    if (!katakana_in && !hiragana_in)
        add_named(third_a, "kanaintr");
    refill(third_list(SourceGroup::b), { katakana_in ? "katafill" : "kanaintr" });
    refill(third_list(SourceGroup::c), { hiragana_in ? "hirafill" : "kanaintr" });
    // Group D follows the hiragana, just as C does.
    refill(third_list(SourceGroup::d), { hiragana_in ? "hirafill" : "kanaintr" });
}

// The kanji deck is counted in the first part only and the readings and words in the second, so no
// deck counts twice.
long CharactersAndReadingsRegistry::level() { return kana_then_kanji_level(*this) + words_level(*this); }

int CharactersAndReadingsRegistry::status_lines(StatusLines& lines)
{
    LineWriter writer(lines);
    writer.add_kana(" Katakana: %d + %d", " Katakana: %d", kana_deck_named("kataroma"));
    writer.add_kana(" Hiragana: %d + %d", " Hiragana: %d", kana_deck_named("hiraroma"));
    writer.add("    Kanji: %d", learned(deck_named("kanjikey")));
    writer.add(" Readings: %d", learned(deck_named("readings")));
    // Words are the special reading deck and Compounds the regular one, the same pair that
    // words_level counts.
    writer.add("    Words: %d", learned(deck_named("nhspecrd")));
    writer.add("Compounds: %d", learned(deck_named("nhcomprd")));
    return writer.filled();
}

// "Standard (no kana)", "Hard Mode - Kanji Recognition"

void KanjiAndReadingsRegistry::prepare_battle()
{
    StoryStudyRegistry::prepare_battle();
    prepare_keyword_lists(*this);
    // The keyword helper stops at group C, so D is filled here with the same sources as C.
    refill(second_list(SourceGroup::d), { "kanjikey" });
    refill(third_list(SourceGroup::d), { "hirafill" });
}

long KanjiAndReadingsRegistry::level()
{
    // The order is kanji, readings, special words, regular words; all four have one type, so the
    // compiler would not catch a swap.
    return kanji_and_words_rule(
        deck_named("kanjikey"), deck_named("readings"), deck_named("nhspecrd"), deck_named("nhcomprd"));
}

int KanjiAndReadingsRegistry::status_lines(StatusLines& lines)
{
    LineWriter writer(lines);
    writer.add("    Kanji: %d", learned(deck_named("kanjikey")));
    writer.add(" Readings: %d", learned(deck_named("readings")));
    writer.add("    Words: %d", learned(deck_named("nhspecrd")));
    writer.add("Compounds: %d", learned(deck_named("nhcomprd")));
    return writer.filled();
}

// "Normal (kana before kanji)"

void KatakanaHiraganaKanjiRegistry::prepare_battle()
{
    StoryStudyRegistry::prepare_battle();
    prepare_character_second_lists(*this);
    prepare_side_kana_third_lists(*this);
}

long KatakanaHiraganaKanjiRegistry::level() { return kana_then_kanji_level(*this); }

int KatakanaHiraganaKanjiRegistry::status_lines(StatusLines& lines)
{
    return kana_first_status_lines(*this, lines, "compread", "specread");
}

// "Original Easy Mode"

void LanguageBasicsRegistry::prepare_battle()
{
    StoryStudyRegistry::prepare_battle();
    // Only the third lists are set; the second lists stay as the base version leaves them.
    refill(third_list(SourceGroup::a), { "loanfill" });
    refill(third_list(SourceGroup::b), { "loanfill" });
    refill(third_list(SourceGroup::c), { "loanfill" });
}

// Verb and grammar forms appear in the status lines but do not count towards the level.
long LanguageBasicsRegistry::level() { return single_deck_rule(deck_named("simphira")); }

int LanguageBasicsRegistry::status_lines(StatusLines& lines)
{
    LineWriter writer(lines);
    writer.add("        Words: %d", learned(deck_named("simphira")));
    writer.add("   Verb Forms: %d", learned(deck_named("verbform")));
    writer.add("Grammar Forms: %d", learned(deck_named("gramform")));
    return writer.filled();
}

// The best-guess readings games

void BestGuessReadingsRegistry::prepare_battle()
{
    StoryStudyRegistry::prepare_battle();
    refill(second_list(SourceGroup::a), {});
    refill(second_list(SourceGroup::b), { "readings" });
    refill(second_list(SourceGroup::c), { "readings" });
    // All three groups share the same fill decks, with no test of what has been introduced.
    for (SourceGroup group : { SourceGroup::a, SourceGroup::b, SourceGroup::c })
        refill(third_list(group), { "hirafill", "katafill", "loanfill" });
}

long BestGuessReadingsRegistry::level() { return single_deck_rule(deck_named("readings")); }

int BestGuessReadingsRegistry::status_lines(StatusLines& lines)
{
    LineWriter writer(lines);
    // The number shown as kanji is the learned count of the readings deck, the same one the level
    // uses.
    writer.add("   Kanji: %d", learned(deck_named("readings")));
    return writer.filled();
}
