#pragma once

#include "world/encounter_triggers.h"

class WorldScreen;

// The encounter ground of a world screen: its current map and the terrain of the hero's tile.
// Without a world it stands nowhere: map -1, plain land.
class WorldGround final : public EncounterGround {
public:
    explicit WorldGround(const WorldScreen* world = nullptr)
        : world(world)
    {
    }
    void set_world(const WorldScreen* screen) { world = screen; }

    int64_t map_number() const override;
    bool is_forest() const override;
    bool is_water() const override;
    bool is_hill() const override;

private:
    const WorldScreen* world;
};
