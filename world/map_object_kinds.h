#pragma once

#include "world/map_object.h"

#include <cstdint>

class Picture;
class ScriptAction;

// The kinds of object that story content places on the maps. Each placed object is built with
// its place, its look, its action and the word that keeps its state; frame tables, pictures and
// words are shared, the action is the object's own.

// A standing person: SPACE turns it to the hero and runs its action; it turns back at its next
// update.
class NpcObject : public Mover, public SpriteMixin {
public:
    NpcObject(int64_t at_column, int64_t at_row, Direction facing, FrameTable look, ScriptAction* action);
};

// A person who now and then steps in a random direction inside a box of tiles.
class WanderingNpc : public NpcObject {
public:
    // The box is inclusive: lowest and highest column, lowest and highest row.
    WanderingNpc(int64_t at_column, int64_t at_row, Direction facing, FrameTable look, ScriptAction* action,
        int64_t box_lowest_column, int64_t box_lowest_row, int64_t box_highest_column,
        int64_t box_highest_row);

    // Only inside the box.
    bool can_enter(WorldScreen& world, int64_t at_column, int64_t at_row) override;
    void update(WorldScreen& world) override { wander_step(world); }
};

// A chest, egg nest, sign or counter spot: it stands on its tile, SPACE runs its action, and it
// shows frame 1 (emptied) while its flag word is 0, else frame 0. Without a frame table it is
// invisible; without a flag word it shows frame 0 for ever.
class PropObject : public TileObject {
public:
    PropObject(int64_t at_column, int64_t at_row, FrameTable look, int32_t* flag_word, ScriptAction* action);

    bool activatable_at(int64_t at_column, int64_t at_row) const override
    {
        return occupies(at_column, at_row);
    }
    void activate(WorldScreen& world) override;
    void draw(WorldScreen& world) override;

    // Frame 0 or 1 of the prop's table.
    virtual int frame_index() const;

    ScriptAction* action;
    FrameTable frame_table; // two frames
    int32_t* flag_word;
};

// A prop whose two frames alternate every 4 updates.
class BlinkingProp : public PropObject {
public:
    BlinkingProp(int64_t at_column, int64_t at_row, FrameTable look, ScriptAction* action);

    void update(WorldScreen& world) override;
    int frame_index() const override { return frame_value != 0 ? 1 : 0; }

    int32_t frame_value = 0;
    int32_t counter = 0;
};

// A door: closed, it stands on its tile and SPACE runs its action (a key gate); open once its
// flag word is 1, it shows frame 1 and is neither there nor activatable (the tile itself still
// decides whether it can be entered).
class DoorObject : public PropObject {
public:
    using PropObject::PropObject;

    bool occupies(int64_t at_column, int64_t at_row) const override;
    bool activatable_at(int64_t at_column, int64_t at_row) const override
    {
        return occupies(at_column, at_row);
    }
    int frame_index() const override { return flag_word && *flag_word == 1 ? 1 : 0; }
};

// A fixed picture on its tile; it stands there and does nothing.
class PictureObject : public TileObject {
public:
    PictureObject(int64_t at_column, int64_t at_row, const Picture* picture);

    void draw(WorldScreen& world) override;

    const Picture* picture;
};

// An invisible object that only stands on its tile.
class BlockerObject : public TileObject {
public:
    BlockerObject(int64_t at_column, int64_t at_row);
};

// An invisible spot: the hero's step onto its tile runs its action.
class TileTrigger : public PositionTrigger {
public:
    TileTrigger(int64_t at_column, int64_t at_row, ScriptAction* action);
};

// A floor spot of a spell (1 to 7), drawn under the figures: stepping on it while the spell's
// word (HeroState word 101 + spell) is 0 starts the spell's battle.
class SpellShrine : public PropObject {
public:
    SpellShrine(int64_t at_column, int64_t at_row, FrameTable look, int32_t* spell_word, int32_t spell);

    bool draw_below() const override { return true; }
    bool occupies(int64_t, int64_t) const override { return false; }
    bool activatable_at(int64_t, int64_t) const override { return false; }
    bool triggers_at(int64_t at_column, int64_t at_row) const override
    {
        return TileObject::occupies(at_column, at_row);
    }
    void stepped_on(WorldScreen& world) override;
    // Frame 1 once the spell is learned.
    int frame_index() const override { return flag_word && *flag_word != 0 ? 1 : 0; }

    int32_t spell;
};

// A statue (0 to 5) whose state is its word (HeroState word 93 + statue): 0 intact, 1 cracked,
// 2 gone; without a word it is gone. Intact or cracked it stands on its tile; SPACE fights an
// intact one and removes a cracked one.
class StatueObject : public PropObject {
public:
    StatueObject(int64_t at_column, int64_t at_row, FrameTable look, int32_t* state_word, int32_t statue);

    bool draw_below() const override { return state() > 1; }
    bool occupies(int64_t at_column, int64_t at_row) const override;
    bool activatable_at(int64_t at_column, int64_t at_row) const override
    {
        return occupies(at_column, at_row);
    }
    void activate(WorldScreen& world) override;
    void draw(WorldScreen& world) override;

    int32_t state() const { return flag_word ? *flag_word : 2; }

    int32_t statue;
};

// A prop that shows frame 1 while a HeroState word is 0, else frame 0.
class WordProp : public PropObject {
public:
    WordProp(int64_t at_column, int64_t at_row, FrameTable look, ScriptAction* action, uint32_t word_index);

    int frame_index() const override { return word_is_zero() ? 1 : 0; }
    virtual bool word_is_zero() const;

    uint32_t word_index;
};

// A crossing drawn under the figures: walkers may cross its tile while HeroState word 99 is not 0.
class PassageObject : public PropObject {
public:
    PassageObject(int64_t at_column, int64_t at_row, FrameTable look);

    bool draw_below() const override { return true; }
    bool occupies(int64_t, int64_t) const override { return false; }
    bool activatable_at(int64_t, int64_t) const override { return false; }
    bool gives_passage(int64_t at_column, int64_t at_row) const override;
    int frame_index() const override;
};
