#pragma once

#include <cstdint>

// The kinds of rest (HeroState word 11): where the hero slept and what his waking does.
enum class RestKind : int32_t {
    none = 0, // a new game, no rest yet
    free_bed = 1,
    inn = 2, // the inn of 20 gold on the current map
    camp = 3, // the tent or the holy sand
    second_inn = 4, // the inn of 20 gold on map 39
    safe_bed = 5,
    blanket_bed = 6,
    sleeping_potion = 7,
    closing_rest = 8, // the last rest of the story
    quicksave = 9, // the place every quicksave records; wakes without effect
};

// The whole story progress of one saved game: 1024 signed 32-bit words, saved and loaded whole
// as the ".qm" save files (4096 bytes, little-endian, in word order). Words not named here are
// story words of the world and the story content, or unused.
struct HeroState {
    static constexpr int word_count = 1024;

    static constexpr int health_word = 0;
    static constexpr int maximum_health_word = 1;
    static constexpr int gold_word = 2; // compared unsigned
    static constexpr int experience_word = 3;
    static constexpr int gold_cap_word = 4;
    static constexpr int entry_column_word = 5; // entry tile of the current map
    static constexpr int entry_row_word = 6;
    static constexpr int meals_word = 8;
    static constexpr int repel_word = 9;
    static constexpr int rest_time_word = 10; // game time (low 32 bits) of the last rest or quicksave
    static constexpr int rest_kind_word = 11;
    static constexpr int rest_map_word = 12;
    static constexpr int rest_column_word = 13;
    static constexpr int rest_row_word = 14;
    static constexpr int errand_stage_word = 15; // 0 to 7
    static constexpr int rescue_done_word = 17;
    static constexpr int boat_owned_word = 18;
    static constexpr int boat_map_word = 19;
    static constexpr int boat_column_word = 20;
    static constexpr int boat_row_word = 21;
    static constexpr int boat_facing_word = 22; // 1 left, 2 down, 3 up, 4 right
    static constexpr int selected_tool_word = 23; // an item id, 0 = none
    static constexpr int first_inventory_word = 24; // 16 item ids, 0 = empty
    static constexpr int inventory_size = 16;
    static constexpr int weapon_word = 40; // 0 to 3
    static constexpr int first_lost_gold_word = 41;
    static constexpr int second_lost_gold_word = 42;
    static constexpr int outfit_word = 43; // 0 to 2
    static constexpr int first_toolbag_word = 44; // 16 item ids, 0 = empty
    static constexpr int toolbag_size = 16;
    static constexpr int stage_4_word = 69; // story words that feed StoryStage
    static constexpr int stewpot_word = 71; // the stewpot was used since the last long rest
    static constexpr int stage_5_word = 74;
    static constexpr int chronolabe_jump_word = 76; // world key chosen for the next edge crossing, 0 = none
    static constexpr int first_world_key_word = 77; // 16 world keys, non-zero = held
    static constexpr int world_key_count = 16;
    static constexpr int first_statue_word = 93;
    static constexpr int stage_7_word = 99;
    static constexpr int story_end_word = 100; // set by the closing rest: StoryStage 8
    static constexpr int suggestion_accuracy_word = 101; // percent, 10 to 70
    static constexpr int first_spell_word = 102; // spells 1 to 7, non-zero = learned
    static constexpr int spell_count = 7;
    static constexpr int first_transient_word = 123; // 123 to 511: this session only
    static constexpr int last_transient_word = 511;
    static constexpr int first_container_flag_word = 512; // 256 `container_flags`
    static constexpr int container_flag_count = 256;
    static constexpr int first_quest_flag_word = 768; // 256 `quest_flags`
    static constexpr int quest_flag_count = 256;

    // Item ids are 0 to 82; 0 is the empty slot.
    static constexpr int item_id_count = 83;

    int32_t words[word_count] = {};

    int32_t word(int index) const { return words[index]; }
    void set_word(int index, int32_t value) { words[index] = value; }

    uint32_t gold() const { return static_cast<uint32_t>(words[gold_word]); }
    void set_gold(uint32_t gold) { words[gold_word] = static_cast<int32_t>(gold); }
    uint32_t gold_cap() const { return static_cast<uint32_t>(words[gold_cap_word]); }
    bool boat_owned() const { return words[boat_owned_word] != 0; }
    int32_t selected_tool() const { return words[selected_tool_word]; }
    void set_selected_tool(int32_t item) { words[selected_tool_word] = item; }
    // Slots 0 to 15 of the inventory and the toolbag.
    int32_t inventory_item(int slot) const { return words[first_inventory_word + slot]; }
    void set_inventory_item(int slot, int32_t item) { words[first_inventory_word + slot] = item; }
    int32_t toolbag_item(int slot) const { return words[first_toolbag_word + slot]; }
    void set_toolbag_item(int slot, int32_t item) { words[first_toolbag_word + slot] = item; }
    int32_t chronolabe_jump() const { return words[chronolabe_jump_word]; }
    void set_chronolabe_jump(int32_t key) { words[chronolabe_jump_word] = key; }
    // Whether world key k (1 to 16) is held.
    bool holds_world_key(int k) const { return words[first_world_key_word + k - 1] != 0; }

    // Health and its maximum are compared unsigned.
    uint32_t health() const { return static_cast<uint32_t>(words[health_word]); }
    void set_health(uint32_t health) { words[health_word] = static_cast<int32_t>(health); }
    uint32_t maximum_health() const { return static_cast<uint32_t>(words[maximum_health_word]); }
    void set_maximum_health(uint32_t maximum) { words[maximum_health_word] = static_cast<int32_t>(maximum); }
    uint32_t experience() const { return static_cast<uint32_t>(words[experience_word]); }
    int32_t weapon() const { return words[weapon_word]; }
    int32_t outfit() const { return words[outfit_word]; }
    int32_t errand_stage() const { return words[errand_stage_word]; }
    int32_t repel_ticks() const { return words[repel_word]; }
    void set_repel_ticks(int32_t ticks) { words[repel_word] = ticks; }
    int32_t meals() const { return words[meals_word]; }
    bool stewpot_used() const { return words[stewpot_word] != 0; }
    void set_stewpot_used(bool used) { words[stewpot_word] = used ? 1 : 0; }
    int32_t suggestion_accuracy() const { return words[suggestion_accuracy_word]; }

    // The rest record: the game time (low 32 bits of game_now), the kind and the place.
    uint32_t rest_time() const { return static_cast<uint32_t>(words[rest_time_word]); }
    void set_rest_time(uint32_t time) { words[rest_time_word] = static_cast<int32_t>(time); }
    RestKind rest_kind() const { return static_cast<RestKind>(words[rest_kind_word]); }
    void set_rest_kind(RestKind kind) { words[rest_kind_word] = static_cast<int32_t>(kind); }
    int32_t rest_map() const { return words[rest_map_word]; }
    int32_t rest_column() const { return words[rest_column_word]; }
    int32_t rest_row() const { return words[rest_row_word]; }
    void set_rest_place(int32_t map, int32_t column, int32_t row)
    {
        words[rest_map_word] = map;
        words[rest_column_word] = column;
        words[rest_row_word] = row;
    }
    void set_entry_tile(int32_t column, int32_t row)
    {
        words[entry_column_word] = column;
        words[entry_row_word] = row;
    }

    // Container flag f (0 to 255) of the story content; 0 once its object is used up.
    int32_t container_flag(int f) const { return words[first_container_flag_word + f]; }
    void set_container_flag(int f, int32_t value) { words[first_container_flag_word + f] = value; }
    bool story_word_set(int index) const { return words[index] != 0; }
};

// The hero state of the running game.
extern HeroState hero_state;

// All 1024 words 0.
void clear_hero_state();
// The hero state of a new game: all words 0, then health 50 of 100, gold cap 99999, the
// lost-gold store 99999 and 200, suggestion accuracy 30 and every container flag 1.
void new_hero_state();
// Words 123 to 511 := 0; they hold state that is not carried from one session to the next.
void clear_transient_hero_words();
// The storyless hero: no save number, a new hero state, health 50, the quit item selected.
void new_storyless_hero();
// The storyless hero of the forest: health 250, the toolbag (with the quit item and the slime
// shaker in it) and fifteen potions, the quit item selected.
void new_storyless_hero_with_kit();

// The boat is owned and lies on map 0 at tile (4, 5), facing right.
void place_boat();
bool boat_is_on_map(int map);

// Gold := min(gold + amount, gold cap), unsigned.
void add_gold_capped(uint32_t amount);
// Takes at most `amount` gold (all of it when less is carried) into the lost-gold store of two
// chests, each holding up to 99999; beyond both the gold is lost. While the hero holds exactly
// 10000 gold without a boat, amounts up to 9999 take nothing. Returns the gold taken.
uint32_t take_gold(uint32_t amount);
// A long rest allows new meals and a new serving of the stewpot.
void clear_meal_flags();

// The wanted item and amount of the home errand at the current errand stage; 0 past the last.
int errand_item();
int errand_amount();

// The story progress 0 to 8 and the cave stage 0 to 7 (the highest spell learned).
int story_stage();
int cave_stage();

// World keys: only key 1 exists, kept in word 77.
int has_world_key(int key);
void give_world_key(int key);

// Which of the eight walking sets the hero shows (by outfit and weapon), and which of the boat's
// three (by outfit): 0 for outfit 2 with weapon 3, 1 outfit 2, 2 to 4 outfit 1 with weapon 1, 2,
// other, 5 to 7 any other outfit with weapon 1, 2, other; the boat 0 outfit 2, 1 outfit 1, 2 other.
int hero_sprite_set();
int boat_sprite_set();

// The answer-suggestion accuracy (word 101): the chance in percent that an answer box's first
// suggestion is the true answer.
int suggestion_accuracy();
// A draw of 1 to 100 at most the accuracy, compared unsigned.
bool roll_suggestion_right();
// Word 101 := word 101 + delta, then kept within 10 to 70 (a computed value is never 0).
void adjust_suggestion_accuracy(int delta);
void raise_suggestion_accuracy_5();
void raise_suggestion_accuracy_1();
void lower_suggestion_accuracy_5();
void lower_suggestion_accuracy_40();
// Word 101 of a loaded save, compared unsigned: 0 becomes 30, 1 to 9 become 10, above 70 becomes 70.
void validate_suggestion_accuracy();

// The rest record's time and kind: word 10 := the game time (low 32 bits), word 11 := kind.
void record_rest(RestKind kind);
