/*
 * Turns the rows of one constant table into concrete classes, so that game types differ by their
 * data and their base class instead of by hand-written overrides. The row number is a template
 * argument: the aliases bind a number to a kind of game, and the virtual functions look the row up
 * whenever they are called. The tuple then lists the classes, so that one object of each can be
 * made from a single type. Table rows, alias numbers and tuple entries have to keep the same
 * order, because an object knows its row by number alone.
 */
#pragma once

#include "gametypes/game_type.h"

#include <cstdint>
#include <tuple>

// What tells one game type from another: its texts, its chooser group, its story variant and
// the set-up of its material.
struct GameTypeRow {
    // A row may fill all five places, and then no null follows its last line, so code that walks
    // the lines has to stop at this bound too.
    static constexpr int most_lines = 5;

    const char* identifier; // plain ASCII, at most 35 characters
    const char* title;
    MenuGroup group;
    int story_variant; // 1 to 5 for story types, 0 for storyless ones
    // Every row needs a function here: set_up_decks() calls it without a null test and passes its
    // result on unchanged.
    bool (*set_up)(int32_t save_number);
    // The description; null after the last line.
    const char* lines[most_lines];

    // Counts up to the first null, so texts in places 0 and 1 with null in place 2 give 2. A text
    // placed after a null is not counted and cannot be reached through description_line().
    int line_count() const
    {
        int count = 0;
        // The bound is tested first: with five lines filled, count stops at 5 and lines[5] is not
        // read.
        while (count < most_lines && lines[count])
            ++count;
        return count;
    }
};

// Changes together with the table, the aliases and the tuple. Valid rows run from 0 to 32.
constexpr int game_type_count = 33;
// The game types in menu order.
extern const GameTypeRow game_type_rows[game_type_count];

// A concrete game type: row `row` of the table over the operations of its kind. Like every game
// type it holds no data; its type alone says which row it is.
template <typename Kind, int row> class TabledGameType : public Kind {
public:
    const char* identifier() const override { return game_type_rows[row].identifier; }
    const char* title() const override { return game_type_rows[row].title; }
    int description_line_count() const override { return game_type_rows[row].line_count(); }
    // An index outside the description gives an empty text, not null. For a row of two lines, 0
    // and 1 give its texts while -1 and 2 give "".
    const char* description_line(int index) const override
    {
        return index >= 0 && index < description_line_count() ? game_type_rows[row].lines[index] : "";
    }
    MenuGroup menu_group() const override { return game_type_rows[row].group; }
    bool set_up_decks(int save_number) const override { return game_type_rows[row].set_up(save_number); }
};

// Adds the one override that the plain template leaves to its base class: here the story variant
// comes from the row. A number put in the row of a plain StoryGameType alias is therefore not
// handed on by these classes.
template <int row> class TabledHardModeGameType final : public TabledGameType<HardModeGameType, row> {
public:
    int story_variant() const override { return game_type_rows[row].story_variant; }
};

using EasySidekanaGameType = TabledGameType<StoryGameType, 0>;
using EasyKanaFirstGameType = TabledGameType<StoryGameType, 1>;
using EasyNoKanaGameType = TabledGameType<StoryGameType, 2>;
using CharactersAndReadingsGameType = TabledGameType<StoryGameType, 3>;
using KanjiAndReadingsGameType = TabledGameType<StoryGameType, 4>;
using HardKanjiRecognitionGameType = TabledHardModeGameType<5>;
using HardKanjiReadingsGameType = TabledHardModeGameType<6>;
using HardSpecialWordReadingsGameType = TabledHardModeGameType<7>;
using HardRegularReadingWordsGameType = TabledHardModeGameType<8>;
using KanjiRecognitionGameType = TabledGameType<StoryGameType, 9>;
using KatakanaHiraganaKanjiGameType = TabledGameType<StoryGameType, 10>;
using NormalNoKanaGameType = TabledGameType<StoryGameType, 11>;
using BestGuessReadingsGameType = TabledGameType<StoryGameType, 12>;
using StorylessKataromaGameType = TabledGameType<StorylessGameType, 13>;
using StorylessKataprmrGameType = TabledGameType<StorylessGameType, 14>;
using StorylessHiraromaGameType = TabledGameType<StorylessGameType, 15>;
using StorylessHiraprmrGameType = TabledGameType<StorylessGameType, 16>;
using StorylessWapuroGameType = TabledGameType<StorylessGameType, 17>;
using StorylessKanatypeGameType = TabledGameType<StorylessGameType, 18>;
using StorylessGramprmrGameType = TabledGameType<StorylessGameType, 19>;
using StorylessKanjikeyGameType = TabledGameType<StorylessGameType, 20>;
using StorylessCompmeanGameType = TabledGameType<StorylessGameType, 21>;
using StorylessSpecmeanGameType = TabledGameType<StorylessGameType, 22>;
using StorylessCompreadGameType = TabledGameType<StorylessGameType, 23>;
using StorylessSpecreadGameType = TabledGameType<StorylessGameType, 24>;
using StorylessReadingsGameType = TabledGameType<StorylessGameType, 25>;
using StorylessNhcomprdGameType = TabledGameType<StorylessGameType, 26>;
using StorylessNhspecrdGameType = TabledGameType<StorylessGameType, 27>;
using StorylessSimphiraGameType = TabledGameType<StorylessGameType, 28>;
using StorylessGramformGameType = TabledGameType<StorylessGameType, 29>;
using StorylessVerbformGameType = TabledGameType<StorylessGameType, 30>;
using StorylessPurereadGameType = TabledGameType<StorylessGameType, 31>;
using LanguageBasicsGameType = TabledGameType<StoryGameType, 32>;

// One object of each, in menu order.
using AllGameTypes = std::tuple<EasySidekanaGameType, EasyKanaFirstGameType, EasyNoKanaGameType,
    CharactersAndReadingsGameType, KanjiAndReadingsGameType, HardKanjiRecognitionGameType,
    HardKanjiReadingsGameType, HardSpecialWordReadingsGameType, HardRegularReadingWordsGameType,
    KanjiRecognitionGameType, KatakanaHiraganaKanjiGameType, NormalNoKanaGameType, BestGuessReadingsGameType,
    StorylessKataromaGameType, StorylessKataprmrGameType, StorylessHiraromaGameType,
    StorylessHiraprmrGameType, StorylessWapuroGameType, StorylessKanatypeGameType, StorylessGramprmrGameType,
    StorylessKanjikeyGameType, StorylessCompmeanGameType, StorylessSpecmeanGameType,
    StorylessCompreadGameType, StorylessSpecreadGameType, StorylessReadingsGameType,
    StorylessNhcomprdGameType, StorylessNhspecrdGameType, StorylessSimphiraGameType,
    StorylessGramformGameType, StorylessVerbformGameType, StorylessPurereadGameType, LanguageBasicsGameType>;
// Catches an entry added to or dropped from the tuple without a matching change of the count. It
// compares numbers only, so two swapped entries still compile.
static_assert(std::tuple_size_v<AllGameTypes> == game_type_count);
