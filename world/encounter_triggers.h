#pragma once

#include "battle/battle_rewards.h"
#include "battle/prepared_battles.h"

#include <cstdint>

class Deck;
class EncounterBuilder;
class ModalScreen;
class QuestionSource;
class StudyRegistry;

// When a battle starts on the world map, and with what. After each step the world asks
// maybe_encounter; finds and the slime shaker ask for a battle at the hero's next idle moment;
// statues, spell shrines, egg nests and battle chests start theirs. In an encounter zone the
// zone battle fights an enemy list of the session's encounter builder; in open country one of
// the terrain battles draws from a category of the study registry.
//
// The draws happen in a fixed order (the step's roll, then the builder's list), so a seeded
// walk meets the same encounters every time.

// Where the hero stands: the current map and the terrain of the hero's tile.
class EncounterGround {
public:
    virtual int64_t map_number() const = 0;
    virtual bool is_forest() const = 0;
    virtual bool is_water() const = 0;
    virtual bool is_hill() const = 0;
    bool is_land() const { return !is_water(); }

protected:
    ~EncounterGround() = default;
};

// The running world's ground; null outside a session, and then no battle starts.
extern EncounterGround* encounter_ground;

// A battle is asked for at the hero's next idle moment; the hero takes no walking input
// meanwhile.
extern int32_t encounter_pending;
// The victory hooks of statue and spell battles: each sets its flag word to 1.
extern FlagReward statue_reward;
extern FlagReward spell_reward;
// "You learned the spell %s!" with the spell's name.
extern char spell_message[64];
// The battle screen after the last battle start; a script step that started the battle may
// wait on it.
extern ModalScreen* last_opened_screen;

constexpr const char* statue_cracked_text = "The statue cracked!";
constexpr const char* egg_found_text = "Found an egg!";
constexpr const char* empty_nest_text = "Empty!";

// The zone level of the current map (1 to 33), 0 in open country.
int encounter_zone();
bool in_encounter_zone();
// The cave number of maps 85 to 97 (1 to 7), 0 elsewhere.
int cave_number();
bool in_cave();
// The story's rescue is done and the hero is on one of the cave maps 10 to 13.
bool rescue_cave_rule();
// The selected tool is the blank book.
bool book_selected();
// Battles can start here: not on a hill; in a zone, a cave, a rescued cave or open country.
bool encounters_possible_here();
// The chance of a battle after one completed step.
bool encounter_roll();
// encounter_roll, and the battle when it holds; the roll's result.
[[nodiscard]] bool maybe_encounter();
// Asks for a battle and starts it at once; true when one started.
[[nodiscard]] bool request_encounter();
// Starts the asked-for battle, if any, where the hero stands now. A reward set for a battle
// that does not start is dropped.
[[nodiscard]] bool run_pending_encounter();
// Starts the battle of the hero's place; true when a battle screen was pushed.
[[nodiscard]] bool start_encounter();
// The zone battle, with a boss or random list of the builder for the level.
[[nodiscard]] bool start_built_battle(EncounterBuilder* builder, int level, bool boss);
// A terrain battle over a category of the registry: 1 in open country, 2 in caves, 3 on the boat
// in the rescued caves, 4 while the blank book is selected.
[[nodiscard]] bool start_open_country_battle(StudyRegistry* registry);
// Statue 0 to 5: the boss battle of level 22 + statue, whose victory cracks the statue
// (flag word := 1). Nothing when the word is not 0.
[[nodiscard]] bool statue_battle(int statue, int32_t* flag_word);
// Spell 1 to 7: the spell's battle, whose victory teaches the spell (flag word := 1).
[[nodiscard]] bool start_spell_battle(int spell, int32_t* flag_word);
// The session has a builder with spell battles.
bool builder_accepts();
// The spell's name; "ERROR" for 0 and any number outside 1 to 7.
const char* spell_name(int spell);

// An egg nest opened: "Empty!" while the egg is carried; otherwise maybe the egg as the
// prize, and a battle of the nest's zone.
enum class NestVisit {
    egg_carried, // show empty_nest_text
    battle_started,
    no_battle,
};
NestVisit visit_egg_nest();
