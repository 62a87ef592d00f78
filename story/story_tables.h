#pragma once

#include "story/script_kinds.h"

#include <cstddef>
#include <cstdint>

// The story content as tools/storyconv compiles it from the script files of story/scripts/:
// every placed object, its script, its speeches and prompts, in pools shared by all maps. Indices
// point into the pools; -1 is none. Texts are EUC-JP.

// One test of a condition (a selector's rule, or an object's presence test).
struct StoryTest {
    TestKind kind;
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t result; // the child index a selector takes when the test holds
};

// A word that keeps a state: of the hero state, or the object's own.
struct StoryFlag {
    FlagKind kind;
    int32_t index;
};

// One node of a script. What the numbers mean depends on the kind:
//   gold_chest a = amount; item_chest a = item; gold_pile a = word; key_gate a = item, b = quest
//   flag; give_item a = item; take_items a, b, c = items (0 = none); take_item_set_word a =
//   item, b = word; set_story_word the word and value pairs (a := b, c := d when c >= 0);
//   pay_gold a = amount, b = word; warp a = map, b = column, c = row; rest a = rest kind.
struct StoryNode {
    NodeKind kind;
    bool owner; // talk: opens its speech as owner (TalkStep), else without (TalkStep!)
    int32_t a;
    int32_t b;
    int32_t c;
    int32_t d;
    StoryFlag flag; // chests, traps, containers
    int32_t speech; // talk, herb gift, key gate refusal: a speech of the pool
    int32_t prompt; // ask: a rest prompt of the pool
    int32_t shop; // open_shop: a shop of the pool
    const char* text; // message, key gate refusal box: the fixed text
    int32_t first_child; // into story_children; a container's chained step is its one child
    int32_t child_count;
    int32_t first_test; // selector: its tests, first match first
    int32_t test_count;
    int32_t otherwise; // selector: the index when no test holds
};

// A speech window: fixed pages of lines, or a scripted speech with its named texts.
struct StorySpeech {
    const char* id; // "9-2", or the name of a speech no map builds
    SpeechKind kind;
    int32_t first_page; // into story_pages
    int32_t page_count;
    int32_t first_text; // into story_texts_by_key
    int32_t text_count;
};

// One page of a fixed speech: its lines, in story_lines.
struct StoryPage {
    int32_t first_line;
    int32_t line_count;
};

// A named text of a scripted speech: its paragraphs, in story_lines.
struct StoryKeyedText {
    const char* key;
    int32_t first_paragraph;
    int32_t paragraph_count;
};

// A rest prompt: the question, the rest kind of its Yes and the refusal of the paid kinds.
struct StoryPrompt {
    const char* id; // "rest prompt 9-1"
    const char* text;
    int32_t rest_kind;
    const char* refusal; // null for the free kinds
};

// One good of a shop: the item and its price.
struct StoryGood {
    int32_t item;
    int32_t price;
};

// A shop's fixed goods, in row order, and whether the household good that the farm's errands
// want next follows them while the hero carries none of it.
struct StoryShop {
    const char* id; // "shop 8-1"
    int32_t width; // cells
    const StoryGood* goods; // in story_goods
    int32_t good_count;
    bool errand_good;
};

// One placed object in build order.
struct StoryObject {
    ObjectKind kind;
    int32_t column;
    int32_t row;
    int32_t facing; // 1 left, 2 down, 3 up, 4 right; 0 for props
    LookKind look;
    int32_t look_index;
    StoryFlag flag;
    int32_t first_presence_test; // all must hold; none: always there
    int32_t presence_test_count;
    int32_t script; // its top node, or -1
    int32_t extra[4]; // a wanderer's box (lowest column, lowest row, highest column, highest
                      // row); a statue's index; a shrine's spell; a word prop's word
};

// The objects of one map.
struct StoryMap {
    int32_t number;
    int32_t first_object;
    int32_t object_count;
};

extern const StoryTest story_tests[];
extern const StoryNode story_nodes[];
extern const int32_t story_children[];
extern const StorySpeech story_speeches[];
extern const size_t story_speech_count;
extern const StoryPage story_pages[];
extern const char* const story_lines[];
extern const StoryKeyedText story_texts_by_key[];
extern const StoryPrompt story_prompts[];
extern const StoryGood story_goods[];
extern const StoryShop story_shops[];
extern const StoryObject story_objects[];
extern const StoryMap story_maps[];
extern const size_t story_map_count;

// The map's objects, or null when no script file places any.
const StoryMap* find_story_map(int number);
// A speech by its id, or null.
const StorySpeech* find_story_speech(const char* id);
// A named text of a speech: its paragraphs, or null (and count 0).
const char* const* speech_text(const StorySpeech& speech, const char* key, int32_t& count);
