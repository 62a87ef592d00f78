#pragma once

#include "tests/app/player/keyboard_player.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class GameType;
class ListMenu;
class WorldScreen;

// How the scripted player leaves the start menu for one session.
enum class SessionStart { new_game, continue_game };

// One session the scripted player plays, in its order.
struct SessionPlan {
    SessionStart start = SessionStart::continue_game;
    // Hero steps to walk before the player leaves the game.
    int steps = 20;
    // Fake milliseconds to play (from the session's first world) before leaving; 0 for none.
    uint32_t play_ms = 0;
    // Battles to win before leaving.
    int victories = 0;
    // After this session the player leaves the program ("Exit Quillmoor").
    bool exit_after = false;
    // Once the victories are won: the next battle is escaped (the player runs until he gets
    // away).
    bool escape = false;
    // Once the victories are won and the escape made: the session ends by the hero's death,
    // every answer wrong from then on.
    bool die = false;
};

// One answer the player gave to a question: the item's name and whether it was meant right.
struct GivenAnswer {
    std::string item_name;
    bool right = false;
};

// What the player did, as it saw it.
struct PlayLog {
    int sessions = 0;
    // Hero steps seen, per session.
    std::vector<int> steps;
    // Where the hero stood when each session first showed the world: map, column, row.
    std::vector<std::vector<int64_t>> first_places;
    std::vector<std::string> boxes_seen;
    // Battles, by how they began and ended.
    int battles = 0;
    int victories = 0;
    int escapes = 0;
    int failed_escapes = 0;
    int deaths = 0;
    // First answers to questions, in order, and the retypes after wrong ones.
    std::vector<GivenAnswer> answers;
    int retypes = 0;
    // Battle screens with a box the player could not answer.
    int unanswerable = 0;
};

// A player who plays one game type from the start menu as its plan says: starts a new game
// under a label or continues the last one, walks the hero, leaves each session the way its
// game type offers (ENTER uses the storyless hero's quit item; a story game's in-game menu has
// "System Menu" and "Quit Game"), and when the plan is done chooses "Exit Quillmoor".
class ScriptedPlayer : public KeyboardPlayer {
public:
    ScriptedPlayer(const GameType& game_type, std::string label, std::vector<SessionPlan> plan);

    // Of the first answers, this many in a hundred are wrong on purpose, chosen by the player's
    // own generator (the game's draws stay its own).
    void set_wrong_rate(int percent, uint32_t seed);

    void look(Screen* current) override;

    PlayLog log;

protected:
    // Chooses the entry with this text, one key at a time; false when the menu has none.
    bool choose(const ListMenu& menu, const std::string& text);
    virtual void look_at_world(WorldScreen& world);
    // The session in progress, or null between sessions and after the plan.
    const SessionPlan* session_plan() const;
    void leave_session(WorldScreen& world);

    const GameType& game_type;
    const std::string label;
    const std::vector<SessionPlan> plan;

    // The battle screen and its windows; false for any other screen.
    bool look_at_battle(Screen* current);
    // Whether the player wants to get away from this battle.
    bool wants_escape() const;
    bool wants_death() const;

    // Counts of the session in progress.
    int session_victories_ = 0;
    int session_escapes_ = 0;
    int sessions_begun_ = 0;
    // A step toward a neighbouring tile (or off the map's edge): the arrow held this long.
    void step(int direction_number);
    uint32_t step_hold_ms = 120;

private:
    void count_world(WorldScreen& world);
    void end_battle();

    WorldScreen* last_world_ = nullptr;
    int64_t last_column_ = 0;
    int64_t last_row_ = 0;
    int64_t last_map_ = 0;
    bool leaving_ = false;
    int walks_ = 0;
    bool exit_done_ = false;
    uint32_t session_start_ms_ = 0;
    bool in_battle_ = false;
    int wrong_percent_ = 0;
    std::minstd_rand choices_ { 1 };
};
