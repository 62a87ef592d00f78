#pragma once

class Screen;

// What the end of a battle asks of the running world: the screen to return to, whether the
// current map sends an escaped hero back to its entry tile, and the two moves of the hero that
// follow an escape or a death. The session's world implements it and publishes itself in
// battle_world while it runs.
class BattleWorld {
public:
    // The world screen, which the outcome's transitions make current again.
    virtual Screen* world_screen() = 0;
    // The current map's retreat_to_entry flag.
    virtual bool retreats_to_entry() const = 0;
    // The hero back on the current map's entry tile (hero state words 5 and 6) with the rules of
    // every warp (the recent escapes forgotten, the quicksave written), but without a transition
    // of its own: the outcome shows the move with its own.
    virtual void return_to_entry_tile() = 0;
    // After a death in a story game: the hero leaves the boat, wakes in his bed on map 9, and the
    // dream's text window opens over the world.
    virtual void wake_after_death() = 0;

protected:
    ~BattleWorld() = default;
};

// The running world; null while none runs.
extern BattleWorld* battle_world;
