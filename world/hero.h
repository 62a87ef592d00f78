#pragma once

#include "world/frame_tables.h"
#include "world/map_object.h"

class Boat;

// The player's figure, embedded in the world: it keeps its place across map changes and is
// never in a map's object list.
class Hero : public WalkingObject {
public:
    // Aboard, the boat draws him; otherwise his walking frame.
    void draw(WorldScreen& world) override;
    void draw_sprite(WorldScreen& world) override;
    // The hero's part of the world's step: walking, arriving, reading the direction keys. Until
    // the hero walks, it does nothing.
    virtual void step(WorldScreen& world);

    Boat* boat = nullptr; // the boat he rides, or none
    FrameTable frame_table = nullptr; // his walking set; none draws nothing
    int32_t pause = 0; // ticks left to stand still
};
