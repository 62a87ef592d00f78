/*
 * Pins down the catalogue of game types: the position, identifier, texts, menu group and kind of
 * each entry, and the ways to look one up. Lookups by identifier or by save record need the
 * registry's index to be built first, so most tests start from a helper that does both steps. One
 * large table fixes the order, and the tests after it probe exact wording, out-of-range positions,
 * near-miss identifiers and damaged save records. The last test uses two small stub classes to
 * read the answers the base classes give when a type brings no texts of its own.
 */
#include "gametypes/game_type_registry.h"

#include "state/save_slot_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Hard mode has a value of its own although such a type also passes as a story type, so that each
// table row can name exactly one kind.
enum class Kind { story, hard_mode, storyless };

// Finds the kind by trying casts from the most derived class outwards. The order matters: a hard
// mode type also converts to StoryGameType, which is how variant_of reads its variant, so testing
// for story first would report hard mode types as plain story types.
Kind kind_of(const GameType& game_type)
{
    if (dynamic_cast<const HardModeGameType*>(&game_type))
        return Kind::hard_mode;
    if (dynamic_cast<const StoryGameType*>(&game_type))
        return Kind::story;
    // A type that is none of the three kinds records a failure here, but the function still
    // returns, because a non-fatal check does not leave it.
    EXPECT_NE(dynamic_cast<const StorylessGameType*>(&game_type), nullptr) << game_type.identifier();
    return Kind::storyless;
}

// Gives 0 for a type that is not a story type. The story rows of the table use 1 to 5, so 0 cannot
// be mistaken for a real variant.
int variant_of(const GameType& game_type)
{
    const auto* story = dynamic_cast<const StoryGameType*>(&game_type);
    return story ? story->story_variant() : 0;
}

// Hands each test a registry of its own with the index already built. Without build_index, find
// would answer null for valid identifiers too.
GameTypeRegistry indexed_registry()
{
    GameTypeRegistry registry;
    registry.build_index();
    return registry;
}

}

TEST(GameTypeRegistry, HoldsTheThirtyThreeGameTypesInMenuOrder)
{
    // What one position of the registry must answer. line_count is the number of description
    // lines, so the valid line numbers run from 0 to line_count - 1.
    struct Row {
        const char* identifier;
        const char* title;
        MenuGroup group;
        Kind kind;
        int story_variant;
        int line_count;
    };
    // Rows are matched with the registry by position alone, so a new game type has to be inserted
    // here at the same place as in the registry. Menu groups are not contiguous: unlisted types
    // stand at positions 0 to 2 and again from 9 to 12.
    const Row rows[] = {
        { "QMR R000 Easy sidekana", "Easy (kanji first)", MenuGroup::unlisted, Kind::story, 1, 2 },
        { "QMR R000 Easy kana first", "Easy (kana before kanji)", MenuGroup::unlisted, Kind::story, 1, 4 },
        { "QMR R000 Easy no kana", "Easy (no kana intro)", MenuGroup::unlisted, Kind::story, 1, 3 },
        { "QMR R000 Characters and Readings", "Standard (with kana)", MenuGroup::standard, Kind::story, 1,
            2 },
        { "QMR R000 Kanji and Readings", "Standard (no kana)", MenuGroup::standard, Kind::story, 1, 2 },
        { "QMR R000 Hard Kanji Recognition", "Hard Mode - Kanji Recognition", MenuGroup::hard_mode,
            Kind::hard_mode, 2, 3 },
        { "QMR R000 Hard Kanji Readings", "Hard Mode - Best-Guess Kanji Readings", MenuGroup::hard_mode,
            Kind::hard_mode, 3, 5 },
        { "QMR R000 Hard Special Word Readings", "Hard Mode - Special Word Readings", MenuGroup::hard_mode,
            Kind::hard_mode, 4, 4 },
        { "QMR R000 Hard Regular Reading Words", "Hard Mode - Regular Reading Words", MenuGroup::hard_mode,
            Kind::hard_mode, 5, 5 },
        { "QMR R000 Kanji Recognition", "Normal (kanji first)", MenuGroup::unlisted, Kind::story, 1, 4 },
        { "QMR R000 Katakana Hiragana Kanji", "Normal (kana before kanji)", MenuGroup::unlisted, Kind::story,
            1, 4 },
        { "QMR R000 Normal no kana", "Normal (no kana intro)", MenuGroup::unlisted, Kind::story, 1, 3 },
        { "QMR R000 Best-Guess Readings", "Hard (kanji best-guess readings)", MenuGroup::unlisted,
            Kind::story, 1, 4 },
        { "Dunmarrow Wild kataroma", "Storyless: Katakana", MenuGroup::supplementary, Kind::storyless, 0, 4 },
        { "Dunmarrow Wild kataprmr", "Storyless: Katakana Word Primer", MenuGroup::supplementary,
            Kind::storyless, 0, 3 },
        { "Dunmarrow Wild hiraroma", "Storyless: Hiragana", MenuGroup::supplementary, Kind::storyless, 0, 4 },
        { "Dunmarrow Wild hiraprmr", "Storyless: Hiragana Word Primer", MenuGroup::supplementary,
            Kind::storyless, 0, 2 },
        { "Dunmarrow Wild wapuro", "Storyless: Romaji-Kana Entry", MenuGroup::supplementary, Kind::storyless,
            0, 2 },
        { "Dunmarrow Wild kanatype", "Storyless: Kana Touchtyping", MenuGroup::supplementary, Kind::storyless,
            0, 2 },
        { "Dunmarrow Wild gramprmr", "Storyless: Text Entry Grammar", MenuGroup::supplementary,
            Kind::storyless, 0, 1 },
        { "Dunmarrow Wild kanjikey", "Storyless: Kanji Recognition", MenuGroup::miscellaneous,
            Kind::storyless, 0, 4 },
        { "Dunmarrow Wild compmean", "Regular Reading Words (Keywords)", MenuGroup::miscellaneous,
            Kind::storyless, 0, 4 },
        { "Dunmarrow Wild specmean", "Special Reading Vocabulary (Keywords)", MenuGroup::miscellaneous,
            Kind::storyless, 0, 4 },
        { "Dunmarrow Wild compread", "Storyless: Regular Reading Words", MenuGroup::miscellaneous,
            Kind::storyless, 0, 4 },
        { "Dunmarrow Wild specread", "Storyless: Special Readings Vocabulary", MenuGroup::miscellaneous,
            Kind::storyless, 0, 4 },
        { "Dunmarrow Wild readings", "Storyless: Best-Guess Kanji Readings", MenuGroup::miscellaneous,
            Kind::storyless, 0, 3 },
        { "Dunmarrow Wild nhcomprd", "Storyless: Unhinted Regular Readings", MenuGroup::miscellaneous,
            Kind::storyless, 0, 1 },
        { "Dunmarrow Wild nhspecrd", "Storyless: Unhinted Special Readings", MenuGroup::miscellaneous,
            Kind::storyless, 0, 1 },
        { "Dunmarrow Wild simphira", "Storyless: Starter Vocabulary", MenuGroup::miscellaneous,
            Kind::storyless, 0, 2 },
        { "Dunmarrow Wild gramform", "Storyless: Grammar Patterns", MenuGroup::miscellaneous, Kind::storyless,
            0, 2 },
        { "Dunmarrow Wild verbform", "Storyless: Verb Forms", MenuGroup::miscellaneous, Kind::storyless, 0,
            2 },
        { "Dunmarrow Wild pureread", "Storyless: Unhinted Word Readings", MenuGroup::miscellaneous,
            Kind::storyless, 0, 3 },
        { "QMR R000 Language Basics", "Original Easy Mode", MenuGroup::miscellaneous, Kind::story, 1, 3 },
    };
    const GameTypeRegistry registry = indexed_registry();
    // Both sizes are fatal checks because the loop indexes the table and the registry with the
    // same fixed bound.
    ASSERT_EQ(registry.count(), 33);
    ASSERT_EQ(std::size(rows), 33u);
    for (int i = 0; i < 33; ++i) {
        const Row& row = rows[i];
        const GameType* game_type = registry.at(i);
        // Fatal, since the lines below dereference the pointer.
        ASSERT_NE(game_type, nullptr) << i;
        EXPECT_STREQ(game_type->identifier(), row.identifier) << i;
        EXPECT_TRUE(game_type->has_identifier()) << i;
        EXPECT_STREQ(game_type->title(), row.title) << i;
        EXPECT_EQ(game_type->menu_group(), row.group) << row.identifier;
        EXPECT_EQ(kind_of(*game_type), row.kind) << row.identifier;
        EXPECT_EQ(variant_of(*game_type), row.story_variant) << row.identifier;
        EXPECT_EQ(game_type->description_line_count(), row.line_count) << row.identifier;
        for (int line = 0; line < row.line_count; ++line)
            EXPECT_GT(strlen(game_type->description_line(line)), 0u) << row.identifier << " " << line;
        // Past the lines comes the empty text, never the next type's text.
        EXPECT_STREQ(game_type->description_line(row.line_count), "") << row.identifier;
        // A negative line number yields the empty text as well; unlike a negative position in the
        // registry, it does not fall back to the first entry.
        EXPECT_STREQ(game_type->description_line(-1), "") << row.identifier;
        // The longest identifiers, such as "QMR R000 Hard Regular Reading Words", have exactly 35
        // characters, so this bound has no slack. A longer one would still fit the 59-byte
        // identifier field of a save record but fail here.
        EXPECT_LE(strlen(row.identifier), 35u);
        // Compares pointers rather than texts: find has to return the very object that stands at
        // this position, which it could not do for two different entries sharing one identifier.
        EXPECT_EQ(registry.find(row.identifier), game_type) << row.identifier;
    }
}

// Compares a few description lines byte for byte. The spelling, the grammar and the trailing space
// of the first case belong to the expected text, so a change to the wording must be made in both
// places.
TEST(GameTypeRegistry, DescriptionsKeepTheirOwnWordingToTheLetter)
{
    struct Case {
        const char* identifier;
        int line;
        const char* text;
    };
    const Case cases[] = {
        { "Dunmarrow Wild kataprmr", 0, "This is a brief introduction to English loanwords " },
        { "QMR R000 Hard Regular Reading Words", 2,
            "They are mostly based on the original Chinese prounciations of the words, also called \"on\" "
            "readings." },
        { "QMR R000 Best-Guess Readings", 1,
            "The main training in this game is the Best Guess Reading (pronunciation most commonly "
            "enountered in "
            "words of more than one kanji) of each kanji, with optional Regular Reading Words and Special "
            "Word "
            "Readings." },
        { "QMR R000 Best-Guess Readings", 2,
            "you can be trained in Regular Reading Words and Special Word Readings, but unlike Normal, there "
            "are no "
            "English language hints for any readings." },
        { "Dunmarrow Wild hiraroma", 0, "This is an Dunmarrow Wild storyless trainer for hiragana." },
        { "QMR R000 Hard Kanji Readings", 2,
            "Most of these are \"on\" readings, derived from the original Chinese pronunciation, but a few "
            "are "
            "\"kun\" readings, derived from native Japanese words, in cases where the \"on\" reading is "
            "lacking or "
            "rarely used." },
        { "Dunmarrow Wild nhspecrd", 0,
            "This is the same as Special Reading Vocabulary, but without the English language hints, just as "
            "you'd "
            "find in Hard Mode." },
        { "QMR R000 Language Basics", 2,
            "This mode does nothing to teach the kanji and is mostly basic vocabulary in hiragana." },
    };
    const GameTypeRegistry registry = indexed_registry();
    for (const Case& test : cases) {
        const GameType* game_type = registry.find(test.identifier);
        // Stops the test on an unknown identifier, because the next line reads through the
        // pointer.
        ASSERT_NE(game_type, nullptr) << test.identifier;
        EXPECT_STREQ(game_type->description_line(test.line), test.text) << test.identifier;
    }
}

// Positions are treated differently at the two ends: a negative one is taken as the first entry,
// while one at or past the count yields null. The same rule holds inside a menu group.
TEST(GameTypeRegistry, PositionsAndGroupsAtTheirEdges)
{
    const GameTypeRegistry registry = indexed_registry();
    EXPECT_STREQ(registry.at(-1)->identifier(), "QMR R000 Easy sidekana");
    EXPECT_STREQ(registry.at(0)->identifier(), "QMR R000 Easy sidekana");
    EXPECT_STREQ(registry.at(32)->identifier(), "QMR R000 Language Basics");
    EXPECT_EQ(registry.at(33), nullptr);

    // first and last are titles, not identifiers, and both are null for a group without game
    // types.
    struct Group {
        MenuGroup group;
        int count;
        const char* first;
        const char* last;
    };
    // The counts add up to the whole registry: 2 + 4 + 7 + 0 + 7 + 13 = 33. The value 3 is cast
    // from a number to ask for a group that no game type belongs to.
    const Group groups[] = {
        { MenuGroup::standard, 2, "Standard (with kana)", "Standard (no kana)" },
        { MenuGroup::hard_mode, 4, "Hard Mode - Kanji Recognition", "Hard Mode - Regular Reading Words" },
        { MenuGroup::unlisted, 7, "Easy (kanji first)", "Hard (kanji best-guess readings)" },
        { static_cast<MenuGroup>(3), 0, nullptr, nullptr },
        { MenuGroup::supplementary, 7, "Storyless: Katakana", "Storyless: Text Entry Grammar" },
        { MenuGroup::miscellaneous, 13, "Storyless: Kanji Recognition", "Original Easy Mode" },
    };
    for (const Group& group : groups) {
        const int count = registry.count_in_group(group.group);
        EXPECT_EQ(count, group.count) << static_cast<int>(group.group);
        const GameType* first = registry.at_in_group(group.group, 0);
        // For the empty group this asks for position -1, which is why the result is not looked at
        // before the null case has been dealt with.
        const GameType* last = registry.at_in_group(group.group, count - 1);
        EXPECT_EQ(registry.at_in_group(group.group, -5), first);
        EXPECT_EQ(registry.at_in_group(group.group, count), nullptr);
        // An empty group has to answer null even for position 0; the checks after this block need
        // real entries.
        if (!group.first) {
            EXPECT_EQ(first, nullptr);
            continue;
        }
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_STREQ(first->title(), group.first);
        EXPECT_STREQ(last->title(), group.last);
    }
    // Position 12 is the last of the 13 miscellaneous types and the same entry as position 32 of
    // the whole registry.
    EXPECT_STREQ(
        registry.at_in_group(MenuGroup::miscellaneous, 12)->identifier(), "QMR R000 Language Basics");
    EXPECT_EQ(registry.at_in_group(MenuGroup::miscellaneous, 13), nullptr);
}

// A match needs the same bytes and the same length: no folding of case, no trimming and no prefix
// match.
TEST(GameTypeRegistry, FindsOnlyExactIdentifiers)
{
    GameTypeRegistry registry;
    EXPECT_EQ(registry.find("QMR R000 Easy sidekana"), nullptr) << "nothing is indexed before build_index";
    registry.build_index();
    // Each text misses in its own way: other case, a trailing space, a cut-off identifier, the
    // empty text, a bare common prefix, and bytes that are not valid UTF-8.
    const char* misses[] = { "qmr r000 easy sidekana", "QMR R000 Easy Sidekana", "QMR R000 Easy sidekana ",
        "QMR R000 Easy", "", "Dunmarrow Wild", "\xff\xfe\x80" };
    for (const char* miss : misses)
        EXPECT_EQ(registry.find(miss), nullptr) << miss;
    // The identifier has 21 characters, so length 22 takes in the NUL. Without the explicit length
    // the view would end before the NUL and match.
    EXPECT_EQ(registry.find(std::string_view("Dunmarrow Wild wapuro\0", 22)), nullptr)
        << "a NUL is a byte too";
}

// Both parts of a record have to hold: an identifier the registry knows and a well-formed number.
// The record is damaged in one part at a time, so each null answer has a single cause.
TEST(GameTypeRegistry, ARecordIsPlayedWithTheGameTypeItNamesAndAValidNumber)
{
    const GameTypeRegistry registry = indexed_registry();
    SaveSlotRecord record;
    record.set_identifier("Dunmarrow Wild wapuro");
    record.set_number(12);
    ASSERT_NE(registry.game_type(record), nullptr);
    EXPECT_STREQ(registry.game_type(record)->title(), "Storyless: Romaji-Kana Entry");

    // The four digits of the number start at byte 60, directly behind the identifier field; the
    // letter makes them invalid while the identifier stays good.
    memcpy(record.bytes + 60, "12x4", 4);
    EXPECT_EQ(registry.game_type(record), nullptr) << "a number that is not four digits";
    // Restores a valid number, so that the unknown identifier alone explains the next null.
    record.set_number(12);
    record.set_identifier("Dunmarrow Wild unknown");
    EXPECT_EQ(registry.game_type(record), nullptr);
    // An identifier field with no NUL is 59 bytes long and names nothing.
    memset(record.bytes + 1, 'Q', 59);
    // The fill covers bytes 1 to 59 and stops short of the number, which is still valid here.
    EXPECT_EQ(registry.game_type(record), nullptr);
}

namespace {

// Overrides start_new alone, so the other answers come from GameType itself.
class CountingGameType : public GameType {
public:
    void start_new() const override { ++started; }
    // Mutable because start_new is const and the test's object is const too.
    mutable int started = 0;
};

// Supplies only the deck set-up, which the test never calls; group and description come from
// StorylessGameType.
class PlainStorylessGameType : public StorylessGameType {
public:
    bool set_up_decks(int) const override { return false; }
};

}

TEST(GameType, TheRootAndTheKindsAnswerTheirDefaults)
{
    const CountingGameType root;
    EXPECT_EQ(root.identifier(), nullptr);
    EXPECT_FALSE(root.has_identifier());
    EXPECT_STREQ(root.title(), "Unnamed Game Type");
    EXPECT_EQ(root.description_line_count(), 0);
    EXPECT_STREQ(root.description_line(0), "");
    EXPECT_EQ(root.menu_group(), MenuGroup::miscellaneous);
    // Playing a record must end in exactly one call of start_new, which the counter shows.
    root.play(SaveSlotRecord {});
    EXPECT_EQ(root.started, 1) << "the root plays a saved game as a new one";

    // A storyless type without texts of its own shows the lines 3 and 4 of "Storyless: Katakana".
    const PlainStorylessGameType storyless;
    const GameTypeRegistry registry = indexed_registry();
    const GameType* katakana = registry.find("Dunmarrow Wild kataroma");
    EXPECT_EQ(storyless.menu_group(), MenuGroup::supplementary);
    ASSERT_EQ(storyless.description_line_count(), 2);
    EXPECT_STREQ(storyless.description_line(0), katakana->description_line(2));
    EXPECT_STREQ(storyless.description_line(1), katakana->description_line(3));
    EXPECT_STREQ(storyless.description_line(2), "");
}
