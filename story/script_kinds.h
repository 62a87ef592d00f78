#pragma once

// The kinds of the compiled story tables, shared by the game and the story converter that
// writes them. This header includes nothing of the project.

#include <cstdint>

// What a placed object is.
enum class ObjectKind : uint8_t {
    npc, // NpcObject
    wanderer, // WanderingNpc
    prop, // PropObject
    door, // DoorObject
    trigger, // TileTrigger
    blocker, // BlockerObject
    blinking_prop, // BlinkingProp
    word_prop, // WordProp
    statue, // StatueObject
    spell_shrine, // SpellShrine
    passage, // PassageObject
};

// A node of an event script: the two composites and the step kinds.
enum class NodeKind : uint8_t {
    sequence, // ScriptSequence
    selector, // ScriptSelector with a condition
    random_selector, // ScriptSelector[random]
    talk, // TalkStep, TalkStep! when not owner
    herb_gift, // HerbGiftStep
    message, // MessageStep
    gold_chest, // GoldChestStep
    item_chest, // ItemChestStep
    trap, // TrapStep
    gold_pile, // GoldPileStep
    container, // ContainerStep
    key_gate, // KeyGateStep
    egg_nest, // EggNestStep
    give_item, // GiveItemStep
    take_items, // TakeItemsStep
    take_item_set_word, // TakeItemSetWordStep
    set_story_word, // SetStoryWordStep
    pay_gold, // PayGoldStep
    refill_container, // RefillContainerStep
    empty, // EmptyStep
    warp, // WarpStep
    battle, // BattleStep
    ask, // AskStep
    open_shop, // OpenShopStep
    rest, // RestStep
};

// One test of a condition or a presence test.
enum class TestKind : uint8_t {
    always,
    word_equals, // HeroState word a = b
    word_differs, // HeroState word a ≠ b
    word_below, // HeroState word a < b, unsigned
    word_above, // HeroState word a > b, unsigned
    settings_word_equals, // Settings word a = b
    carries, // carries item a
    carries_not, // no item a
    carries_none, // carries none of items a, b, c (0 = unused)
    no_room, // no room for item a
    room, // room for item a
    gold_below, // gold < a, unsigned
};

// Where a look comes from.
enum class LookKind : uint8_t { none, person, prop, archbaron };

// Which word keeps an object's or a step's state.
enum class FlagKind : uint8_t {
    none,
    container, // container flag n: HeroState word 512 + n
    quest, // quest flag n: HeroState word 768 + n
    hero_word, // HeroState word n
    own, // a word inside the object, full again at every entry of its map
};

// What a speech window is: fixed pages, or a scripted speech whose text is made at each opening.
enum class SpeechKind : uint8_t {
    talk, // one page of 1 to 5 lines
    two_page_talk, // two pages
    meals, // MealsSpeech
    brother, // BrotherSpeech
    knighting, // the thanks for the rescue, after the first scripted warp
    waking, // "What a strange dream!", after the second
};

// The limits the tables keep; the game checks them against its own constants.
namespace story_limits {
inline constexpr int hero_words = 1024;
inline constexpr int settings_words = 1024;
inline constexpr int container_flags = 256;
inline constexpr int quest_flags = 256;
inline constexpr int item_ids = 83;
inline constexpr int person_looks = 67;
inline constexpr int prop_looks = 13;
inline constexpr int talk_lines = 5; // per page
inline constexpr int talk_line_bytes = 29;
inline constexpr int message_bytes = 44; // a text of the shared message buffer
inline constexpr int prompt_bytes = 1023;
}
