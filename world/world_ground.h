#pragma once

#include "world/encounter_triggers.h"

class WorldScreen;

// The encounter ground of a world screen: its current map and the terrain of the hero's tile.
class WorldGround final : public EncounterGround {
public:
    explicit WorldGround(const WorldScreen& world)
        : world(world)
    {
    }

    int64_t map_number() const override;
    bool is_forest() const override;
    bool is_water() const override;
    bool is_hill() const override;

private:
    const WorldScreen& world;
};
