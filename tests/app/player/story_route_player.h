#pragma once

#include "tests/app/player/scripted_player.h"

#include <cstdint>
#include <random>
#include <vector>

class WorldScreen;

// Where the hero stood and what he had, as a continued game must give it back.
struct HeroPlace {
    int64_t map = -1;
    int64_t column = -1;
    int64_t row = -1;
    // Health, maximum health, gold, experience; the inventory and the toolbag.
    std::vector<int32_t> words;

    bool operator==(const HeroPlace& other) const
    {
        return map == other.map && column == other.column && row == other.row && words == other.words;
    }
};

// A story player on the road of the first day: out of the farmhouse (map 9) onto the farm of
// map 0, where he walks the open country until he has won a battle, then back in through the
// farmhouse door and into his bed, where he rests: the game is saved and the session ends with
// the farewell. A later session (continuing the game) only notes where the hero woke and what
// he had, and quits at once with Alt+F4.
class StoryRoutePlayer : public ScriptedPlayer {
public:
    StoryRoutePlayer(const GameType& game_type, std::vector<SessionPlan> plan, uint32_t seed);

    void look(Screen* current) override;

    // The maps the hero stood on, each change once.
    std::vector<int64_t> maps_walked;
    bool opening_seen = false;
    // Where the first session lay down to rest, and where the next one woke.
    HeroPlace went_to_bed;
    HeroPlace woke;
    bool rested = false;

protected:
    void look_at_world(WorldScreen& world) override;

private:
    enum class Stage { out, fight, home, bed, done };

    // The first step toward the nearest of the targets over tiles the hero may walk (no other
    // warp tile or step-on spot); 0 when none is reachable. A target off the map is a step past
    // its edge.
    int step_toward(
        const WorldScreen& world, bool off_the_edge, int64_t target_column, int64_t target_row) const;
    bool walkable(const WorldScreen& world, int64_t column, int64_t row) const;
    // A warp tile or a step-on spot of the map.
    bool is_warp_or_spot(const WorldScreen& world, int64_t column, int64_t row) const;
    HeroPlace place(const WorldScreen& world) const;
    void quit_at_once();

    Stage stage_ = Stage::out;
    std::minstd_rand steps_;
};
