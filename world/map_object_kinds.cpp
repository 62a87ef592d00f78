/*
 * Implements the placeable kinds by combining the walking and trigger bases with state kept in
 * shared words. Most props hold no state of their own: they read their word again at each draw or
 * question, so a change made by a script or battle shows at once. What a word value means differs
 * by kind, since 0 is emptied for a plain prop, unlearned for a shrine and intact for a statue.
 * Persons instead get their behaviour from Mover and their drawing from SpriteMixin, which share
 * one WalkingObject base.
 */
#include "world/map_object_kinds.h"

#include "state/hero_state.h"
#include "world/script_action.h"
#include "world/world_screen.h"

namespace {

// The shared pictures of cracked (frame 0) and fallen (frame 1) statues.
constexpr int statue_look = 8;

void draw_at_tile(const WorldScreen& world, const Picture* picture, int64_t column, int64_t row)
{
    // A null picture draws nothing. The zero offsets place it exactly on its tile, as these
    // objects never walk.
    if (picture)
        picture->draw(world.tile_to_screen_x(column, 0), world.tile_to_screen_y(row, 0));
}

} // namespace

NpcObject::NpcObject(
    int64_t at_column, int64_t at_row, Direction facing, FrameTable look, ScriptAction* action)
{
    // The place belongs to the shared virtual base, so it is assigned here and cannot stand in
    // this constructor's initializer list.
    column = at_column;
    row = at_row;
    // A stored facing outside the four leaves the person facing right.
    if (is_direction(facing))
        this->facing = facing;
    frame_table = look;
    this->action = action;
}

WanderingNpc::WanderingNpc(int64_t at_column, int64_t at_row, Direction facing, FrameTable look,
    ScriptAction* action, int64_t box_lowest_column, int64_t box_lowest_row, int64_t box_highest_column,
    int64_t box_highest_row)
    : NpcObject(at_column, at_row, facing, look, action)
{
    lowest_column = box_lowest_column;
    lowest_row = box_lowest_row;
    highest_column = box_highest_column;
    highest_row = box_highest_row;
}

bool WanderingNpc::can_enter(WorldScreen& world, int64_t at_column, int64_t at_row)
{
    // Reached from wander_step through try_step and may_enter, so it limits each random step. A
    // box from column 3 to 5 admits 3, 4 and 5 and refuses 2 and 6; the usual tile checks still
    // follow.
    if (at_column < lowest_column || at_column > highest_column || at_row < lowest_row
        || at_row > highest_row)
        return false;
    return Mover::can_enter(world, at_column, at_row);
}

PropObject::PropObject(
    int64_t at_column, int64_t at_row, FrameTable look, int32_t* flag_word, ScriptAction* action)
    : action(action)
    , frame_table(look)
    , flag_word(flag_word)
{
    column = at_column;
    row = at_row;
}

void PropObject::activate(WorldScreen& world)
{
    if (action)
        action->run(world);
}

void PropObject::draw(WorldScreen& world)
{
    if (frame_table)
        draw_at_tile(world, frame_table[frame_index()], column, row);
}

// Any nonzero word gives frame 0, not just 1; a null pointer is tested before it is read.
int PropObject::frame_index() const { return flag_word && *flag_word == 0 ? 1 : 0; }

BlinkingProp::BlinkingProp(int64_t at_column, int64_t at_row, FrameTable look, ScriptAction* action)
    : PropObject(at_column, at_row, look, nullptr, action)
{
}

void BlinkingProp::update(WorldScreen&)
{
    // The counter goes 1, 2, 3, and on the fourth update 4 exceeds 3, so it restarts at 0 and the
    // frame flips.
    if (++counter > 3) {
        counter = 0;
        frame_value = frame_value == 0 ? 1 : 0;
    }
}

bool DoorObject::occupies(int64_t at_column, int64_t at_row) const
{
    // Asking frame_index keeps the look and the obstacle in step. Only a word of exactly 1 opens
    // the door; a null word or any other value leaves it closed.
    return frame_index() == 0 && TileObject::occupies(at_column, at_row);
}

PictureObject::PictureObject(int64_t at_column, int64_t at_row, const Picture* picture)
    : picture(picture)
{
    column = at_column;
    row = at_row;
}

void PictureObject::draw(WorldScreen& world) { draw_at_tile(world, picture, column, row); }

BlockerObject::BlockerObject(int64_t at_column, int64_t at_row)
{
    column = at_column;
    row = at_row;
}

TileTrigger::TileTrigger(int64_t at_column, int64_t at_row, ScriptAction* action)
{
    trigger_column = at_column;
    trigger_row = at_row;
    this->action = action;
}

SpellShrine::SpellShrine(
    int64_t at_column, int64_t at_row, FrameTable look, int32_t* spell_word, int32_t spell)
    : PropObject(at_column, at_row, look, spell_word, nullptr)
    , spell(spell)
{
}

void SpellShrine::stepped_on(WorldScreen& world)
{
    // A learned spell's shrine ignores the step. The word itself is handed to the battle along
    // with the spell number, and the returned result is not needed here.
    if (flag_word && *flag_word == 0)
        (void)world.start_spell_battle(spell, flag_word);
}

StatueObject::StatueObject(
    int64_t at_column, int64_t at_row, FrameTable look, int32_t* state_word, int32_t statue)
    : PropObject(at_column, at_row, look, state_word, nullptr)
    , statue(statue)
{
}

bool StatueObject::occupies(int64_t at_column, int64_t at_row) const
{
    // Read once so both comparisons see the same value. State 2, which a missing word also gives,
    // frees the tile and ends activation with it.
    const int32_t now = state();
    return (now == 0 || now == 1) && TileObject::occupies(at_column, at_row);
}

void StatueObject::activate(WorldScreen& world)
{
    // activatable_at admits only states 0 and 1, so the other branch meets a cracked statue: its
    // word goes from 1 to 2, after which it no longer stands on its tile and is drawn in the
    // lowest layer.
    if (state() == 0)
        (void)world.statue_battle(statue, flag_word);
    else if (flag_word)
        *flag_word = 2;
}

void StatueObject::draw(WorldScreen& world)
{
    const int32_t now = state();
    // An intact statue uses its own table; the later states share one: state 1 picks frame 0 and
    // state 2 picks frame 1.
    if (now == 0 && frame_table)
        draw_at_tile(world, frame_table[0], column, row);
    else
        draw_at_tile(world, prop_frame_tables[statue_look][now == 1 ? 0 : 1], column, row);
}

WordProp::WordProp(
    int64_t at_column, int64_t at_row, FrameTable look, ScriptAction* action, uint32_t word_index)
    : PropObject(at_column, at_row, look, nullptr, action)
    , word_index(word_index)
{
}

bool WordProp::word_is_zero() const
{
    // A word number past the hero state reads as 0.
    return word_index >= HeroState::word_count || hero_state.word(static_cast<int>(word_index)) == 0;
}

PassageObject::PassageObject(int64_t at_column, int64_t at_row, FrameTable look)
    : PropObject(at_column, at_row, look, nullptr, nullptr)
{
}

bool PassageObject::gives_passage(int64_t at_column, int64_t at_row) const
{
    // TileObject's test is named explicitly because this class's own occupies answers false for
    // every tile, which would close the crossing for good.
    return frame_index() != 0 && TileObject::occupies(at_column, at_row);
}

// Read from the hero state at each call, so the picture and the passage change together: 0 gives
// frame 0 and no crossing, any other value frame 1 and a way across.
int PassageObject::frame_index() const { return hero_state.word(HeroState::stage_7_word) != 0 ? 1 : 0; }
