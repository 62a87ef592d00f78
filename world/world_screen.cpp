/*
 * Runs the hero's walk through the maps: keys become requests, step carries them out tick by tick,
 * and draw shows the result. A tick handles at most one warp or outfit change, then moves the hero
 * and the objects, and last serves the action key. Changes of map go through enter_map, which
 * replaces the old map's objects; these are kept until the next step because one of them may still
 * be running. The update and action loops watch objects_generation_ for the same reason.
 * hero_arrived holds the rules for a finished step.
 */
#include "world/world_screen.h"

#include "base/floor_division.h"
#include "base/random_range.h"
#include "render/draw_target.h"
#include "render/text_font.h"
#include "shell/windows/text_window.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "state/save_files.h"
#include "world/items.h"
#include "world/rest.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// While positive, each step gives the objects extra updates and then lowers it by one.
int32_t whistle_ticks = 0;
// The value 1 is one of the conditions for map 97 in edge_fallback_map.
int32_t story_variant = 0;
// Both speeches open after their scripted warps; a null one is left out.
TextWindow* rescue_thanks_speech = nullptr;
TextWindow* strange_dream_speech = nullptr;

namespace {

// The logical frame is 800x600: the hero's tile centre sits on (399, 299).
constexpr int64_t view_centre_x = 399;
constexpr int64_t view_centre_y = 299;
constexpr int view_width = 800;
constexpr int view_height = 600;

constexpr int whistle_updates = 30 / ticks_per_30th;
// Used twice over: nudge_objects_in_front grants 30 catch-up passes, and each pass runs up to 30
// updates, 900 in all.
constexpr int catch_up_updates = 30;

constexpr uint32_t red_flash_colour = 0xFFFF0000;
constexpr uint32_t low_health_colour = 0xFFFF0000;
constexpr uint32_t high_health_colour = 0xFF00FFFF;
constexpr uint32_t status_text_colour = 0xFFFFFFFF;
constexpr uint32_t gold_colour = 0xFFFFD600;
// Inclusive: at 20 the number is already drawn red.
constexpr int32_t low_health = 20;

// The stick that hisses and drains the hero's health a little at a time.
constexpr int hissing_stick_item = 36;

// The storyless forest: no edge leads anywhere from it.
constexpr int64_t endless_forest_map = 43;
// How far past an edge the sea goes on before the next map, in tiles.
constexpr int64_t sea_past_edge = 60;

// Health is a signed word; a negative one, from whatever path, counts as 0.
int64_t health_value(int word) { return std::max<int64_t>(0, hero_state.word(word)); }

// The facings of the scripted warps' targets, in their order.
constexpr Direction scripted_warp_facings[5]
    = { Direction::up, Direction::down, Direction::up, Direction::up, Direction::left };

// The cells draw_outlined_text draws for a text: a 0xA1 or 0xA5 byte and its follower are one.
int outlined_cells(const char* text)
{
    // A lead byte just before the terminator counts as one cell, so the scan never steps over the
    // end. The bytes 0xA1 0x40 0x41 give 2 cells.
    int cells = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++cells)
        p += (*p == 0xA1 || *p == 0xA5) && p[1] ? 2 : 1;
    return cells;
}

// Right-aligned: the text's last cell ends at right.
void draw_status_text(const char* text, int right, int y, uint32_t colour)
{
    // Cells are 16 pixels wide: three cells with right at 784 start at 736.
    draw_outlined_text(text_font, right - 16 * outlined_cells(text), y, text, colour);
}

} // namespace

WorldScreen::WorldScreen()
{
    // Maps go into the slot of their number; the slots of missing numbers stay empty.
    for (const MapDefinition& definition : map_definitions) {
        const int number = definition.number;
        // Ends as the highest map number plus one, whatever the order of the definitions.
        if (map_slot_count_ <= number)
            map_slot_count_ = number + 1;
        maps_[number] = std::make_unique<Map>(definition);
    }
    delete_objects();
    current_map = new_game_place.map;
    hero.column = new_game_place.column;
    hero.row = new_game_place.row;
    hero_state.set_word(HeroState::entry_column_word, new_game_place.column);
    hero_state.set_word(HeroState::entry_row_word, new_game_place.row);
    hero_state.set_word(HeroState::chronolabe_jump_word, 0);
    create_objects();
    // A stored facing outside 1 to 4 leaves the boat facing right.
    const Direction boat_facing = direction_from_number(hero_state.word(HeroState::boat_facing_word));
    boat.facing = is_direction(boat_facing) ? boat_facing : Direction::right;
    boat.set_tile(hero_state.word(HeroState::boat_column_word), hero_state.word(HeroState::boat_row_word));
}

WorldScreen::~WorldScreen() { unload_maps(); }

const Map* WorldScreen::map(int64_t number) const
{
    // Numbers outside the table and empty slots both give null, which enter_map and warp_to take
    // as a missing map.
    return number >= 0 && number < world_map_slot_capacity ? maps_[number].get() : nullptr;
}

// ----------------------------------------------------------------- keys and step

void WorldScreen::on_char(int character)
{
    // The codes are ESC, TAB, SPACE and ENTER. SPACE only leaves a request, which step carries out
    // after everything has moved. The hooks are optional, and a null one makes its key do nothing.
    switch (character) {
    case 27:
        if (in_game_menu)
            in_game_menu->open_over(this);
        break;
    case 9:
        if (select_next_tool)
            select_next_tool();
        break;
    case 32:
        action_requested = 1;
        break;
    case 13:
        if (const int32_t tool = hero_state.word(HeroState::selected_tool_word); tool != 0 && use_item)
            use_item(tool);
        break;
    default:
        break;
    }
}

void WorldScreen::step()
{
    // Objects replaced during the last step are destroyed only now, when the calls that step made
    // into them have returned.
    retired_objects_.clear();
    // Counted down to 0; a negative count from a damaged save is left alone.
    if (const int32_t repel = hero_state.word(HeroState::repel_word); repel > 0)
        hero_state.set_word(HeroState::repel_word, repel - 1);

    // At most one move per tick, in this order.
    if (warp_pending)
        perform_pending_warp();
    else if (scripted_warp_requests[0])
        scripted_warp_with_fade(&WorldScreen::scripted_warp_1, fade_to_white);
    else if (scripted_warp_requests[1])
        scripted_warp_with_fade(&WorldScreen::scripted_warp_2, fade_to_black);
    else if (scripted_warp_requests[2])
        scripted_warp_with_fade(&WorldScreen::scripted_warp_3, fade_to_black);
    else if (scripted_warp_requests[3])
        scripted_warp_with_fade(&WorldScreen::scripted_warp_4, fade_to_black);
    else if (outfit_change_requested) {
        // Outfit 1 is the one outfit_name calls "royal pants".
        hero_state.set_word(HeroState::outfit_word, 1);
        outfit_change_requested = 0;
    } else if (scripted_warp_requests[4])
        scripted_warp_with_fade(&WorldScreen::scripted_warp_5, fade_to_black);

    hero.step(*this);
    if (whistle_ticks > 0) {
        // These updates come on top of the ordinary one below, so the objects speed up while the
        // hero still steps once.
        for (int i = 0; i < whistle_updates; ++i)
            update_objects();
        --whistle_ticks;
    }
    update_objects();
    if (action_requested)
        carry_out_action();
    ++step_counter;
    // Clears the direction buttons and repeats a held direction.
    DirectionKeyScreen::update();
}

bool WorldScreen::busy() const
{
    for (const int32_t request : scripted_warp_requests)
        if (request)
            return true;
    // A red flash counts until draw has shown it.
    return warp_pending || outfit_change_requested || action_requested || red_flash;
}

void WorldScreen::carry_out_action()
{
    // The target is in front of the hero, and reaches across counters to the tile behind.
    const Direction facing = hero.facing;
    int64_t column = hero.column + direction_dx(facing, 1);
    int64_t row = hero.row + direction_dy(facing, 1);
    // Facing up from (5, 5) with a counter at (5, 4), the target becomes (5, 3); several counters
    // in line are all crossed. The loop needs a valid direction to move the target along.
    while (is_direction(facing) && tile_flag_64(column, row)) {
        column += direction_dx(facing, 1);
        row += direction_dy(facing, 1);
    }
    bool matched = false;
    bool activated = false;
    // Activating an object can change the map and replace objects_, so the loop ends as soon as
    // the generation differs.
    const uint32_t generation = objects_generation_;
    for (size_t i = 0; i < objects_.size() && generation == objects_generation_; ++i) {
        MapObject& object = *objects_[i];
        if (!object.activatable_at(column, row))
            continue;
        matched = true;
        if (object.is_walking())
            continue;
        activated = true;
        object.activate(*this);
    }
    // A person walking onto the target is asked again next tick.
    if (!matched || activated)
        action_requested = 0;
}

void WorldScreen::update_objects()
{
    // An update may replace objects_ through a warp, which ends both loops. The reference stays
    // usable for the countdown below, because delete_objects only retires the object.
    const uint32_t generation = objects_generation_;
    for (size_t i = 0; i < objects_.size() && generation == objects_generation_; ++i) {
        MapObject& object = *objects_[i];
        if (object.catch_up > 0) {
            for (int k = 0; k < catch_up_updates && generation == objects_generation_; ++k)
                object.update(*this);
            --object.catch_up;
        } else {
            object.update(*this);
        }
    }
}

void WorldScreen::nudge_objects_in_front()
{
    const int64_t column = hero.column + direction_dx(hero.facing, 1);
    const int64_t row = hero.row + direction_dy(hero.facing, 1);
    // The count is restarted, not added to, so repeated nudges do not pile up.
    for (const std::unique_ptr<MapObject>& object : objects_)
        if (object->occupies(column, row))
            object->catch_up = catch_up_updates;
}

// ----------------------------------------------------------------- terrain and view

bool WorldScreen::in_bounds(int64_t column, int64_t row) const { return current().contains(column, row); }

// World x of the screen's left edge. With 32-pixel tiles and the hero standing in column 10 it is
// 320 - 399 + 16 = -63, so the tile starts at screen x 383 and its centre is at 399. Pixels
// already walked shift the view along; negative values are normal near the left edge.
int64_t WorldScreen::camera_x() const
{
    const int width = tile_width();
    return hero.column * width + direction_dx(hero.facing, hero.pixels_walked) - view_centre_x + width / 2;
}

int64_t WorldScreen::camera_y() const
{
    const int height = tile_height();
    return hero.row * height + direction_dy(hero.facing, hero.pixels_walked) - view_centre_y + height / 2;
}

int WorldScreen::tile_to_screen_x(int64_t column, int offset) const
{
    return static_cast<int>(column * tile_width() + offset - camera_x());
}

int WorldScreen::tile_to_screen_y(int64_t row, int offset) const
{
    return static_cast<int>(row * tile_height() + offset - camera_y());
}

// ----------------------------------------------------------------- objects

bool WorldScreen::boat_on_this_map() const
{
    return hero_state.word(HeroState::boat_owned_word) != 0
        && hero_state.word(HeroState::boat_map_word) == current_map;
}

int WorldScreen::object_count() const
{
    // The extra 1 is the hero. The boat counts under the same test as in object_at, so the two
    // must change together.
    return static_cast<int>(objects_.size()) + 1 + (boat_on_this_map() ? 1 : 0);
}

// Index order is boat, hero, then the map's objects. With the boat here index 2 is objects_[0];
// without it index 1 is.
MapObject* WorldScreen::object_at(int index)
{
    if (boat_on_this_map()) {
        if (index == 0)
            return &boat;
        --index;
    }
    if (index == 0)
        return &hero;
    --index;
    return index >= 0 && index < static_cast<int>(objects_.size()) ? objects_[index].get() : nullptr;
}

// Objects are moved aside and not destroyed, since this can run from within one of their own
// methods. The new generation tells running loops to stop.
void WorldScreen::delete_objects()
{
    for (std::unique_ptr<MapObject>& object : objects_)
        retired_objects_.push_back(std::move(object));
    objects_.clear();
    ++objects_generation_;
}

void WorldScreen::create_objects() { current().create_objects(objects_); }

// ----------------------------------------------------------------- moves

bool WorldScreen::enter_map(const ArrivalRecord& arrival)
{
    // Checked before anything changes, so an unknown map leaves the hero and the objects as they
    // were.
    if (!map(arrival.map))
        return false;
    delete_objects();
    // A stored jump ends with any arrival, so edge_travel has to read it before it sails.
    hero_state.set_word(HeroState::chronolabe_jump_word, 0);
    current_map = arrival.map;
    hero.column = arrival.column;
    hero.row = arrival.row;
    hero_state.set_word(HeroState::entry_column_word, static_cast<int32_t>(arrival.column));
    hero_state.set_word(HeroState::entry_row_word, static_cast<int32_t>(arrival.row));
    // current_map must already name the new map, because the objects are created from current().
    create_objects();
    const Direction boat_facing = direction_from_number(hero_state.word(HeroState::boat_facing_word));
    boat.facing = is_direction(boat_facing) ? boat_facing : Direction::right;
    boat.set_tile(hero_state.word(HeroState::boat_column_word), hero_state.word(HeroState::boat_row_word));
    return true;
}

// Only records the move. A second call before it is performed replaces the first.
void WorldScreen::schedule_warp(int64_t map_number, int64_t column, int64_t row, Direction facing)
{
    pending_warp = { map_number, column, row };
    pending_facing = facing;
    warp_pending = 1;
}

void WorldScreen::perform_pending_warp()
{
    reset_flee_count();
    if (is_direction(pending_facing))
        hero.facing = pending_facing;
    (void)enter_map(pending_warp);
    // Cleared even if the map was missing, or the same warp would be tried again on every step.
    warp_pending = 0;
}

bool WorldScreen::warp_to(const ArrivalRecord& arrival)
{
    if (!map(arrival.map))
        return false;
    reset_flee_count();
    // The old map must be captured before enter_map replaces it.
    snapshot_screen(this, below_picture);
    (void)enter_map(arrival);
    present_over_current(warp_fade);
    // The quicksave records the arrival as a rest place of its own kind. It is written quietly:
    // a write that fails keeps the last good file.
    hero_state.set_rest_place(
        static_cast<int32_t>(current_map), static_cast<int32_t>(hero.column), static_cast<int32_t>(hero.row));
    (void)quicksave_at_hero_place();
    // True even when the quicksave failed: the result tells only that the hero moved.
    return true;
}

void WorldScreen::present_over_current(TransitionScreen& transition)
{
    // Its parent is what was current (the world, or a speech the move opened over it); the
    // picture it moves toward is the world alone.
    transition.open_over(current_screen ? current_screen : this, this);
}

bool WorldScreen::resume()
{
    // May move the stored rest place, so it has to run before those words are read below.
    rent_due_since_last_sleep();
    reset_flee_count();
    const bool entered = enter_map({ hero_state.word(HeroState::rest_map_word),
        hero_state.word(HeroState::rest_column_word), hero_state.word(HeroState::rest_row_word) });
    hero.facing = Direction::down;
    return entered;
}

void WorldScreen::dismount() { hero.dismount(); }

void WorldScreen::scripted_warp(int index)
{
    const MapPlace& place = scripted_warp_places[index];
    // Uses the pending slot but performs the move at once, so a warp scheduled earlier is
    // overwritten.
    schedule_warp(place.map, place.column, place.row, scripted_warp_facings[index]);
    perform_pending_warp();
    // Cleared here and not in step, so a direct call settles an open request too.
    scripted_warp_requests[index] = 0;
}

void WorldScreen::scripted_warp_1()
{
    scripted_warp(0);
    if (rescue_thanks_speech)
        rescue_thanks_speech->open_over(this);
}

void WorldScreen::scripted_warp_2()
{
    dismount();
    scripted_warp(1);
    if (strange_dream_speech)
        strange_dream_speech->open_over(this);
}

void WorldScreen::scripted_warp_with_fade(void (WorldScreen::*warp)(), ColourFadeTransition& fade)
{
    // The snapshot keeps the old view, so it comes before the warp; the fade opens last, on top of
    // any speech the warp has opened.
    snapshot_screen(this, below_picture);
    (this->*warp)();
    present_over_current(fade);
}

// ----------------------------------------------------------------- after a step

int64_t WorldScreen::chronolabe_target_map(int32_t key, int64_t map_number, Direction facing) const
{
    // The :: selects the free function; without it the member would call itself.
    return ::chronolabe_target_map(key, static_cast<int>(map_number), facing);
}

int32_t WorldScreen::heal_amount() const { return item_count(item_id::headdress) > 0 && !hero.boat ? 1 : 0; }

int32_t WorldScreen::drain_amount() const
{
    if (item_count(hissing_stick_item) == 0 || hero.boat)
        return 0;
    // The first draw decides whether there is a drain, the second how much. A result of 0 counts
    // as none in hero_arrived, so no flash follows.
    return random_range(3) == 1 ? static_cast<int32_t>(random_range(3)) : 0;
}

// The first rule that applies ends the arrival, so a tile with both a warp and an object uses the
// warp. Edge travel answers false even though it can change the map.
bool WorldScreen::hero_arrived()
{
    if (const int64_t heal = heal_amount(); heal != 0) {
        const int64_t health = health_value(HeroState::health_word);
        const int64_t maximum = health_value(HeroState::maximum_health_word);
        // From 49 of 50 a heal of 1 gives 50. Health above the maximum is left alone, not lowered.
        if (health + heal < maximum)
            hero_state.set_word(HeroState::health_word, static_cast<int32_t>(health + heal));
        else if (health < maximum)
            hero_state.set_word(HeroState::health_word, static_cast<int32_t>(maximum));
    }
    if (const int64_t drain = drain_amount(); drain != 0) {
        const int64_t health = health_value(HeroState::health_word);
        // Leaves at least 1: health 2 with a drain of 2 becomes 1, so this drain alone cannot
        // kill.
        hero_state.set_word(
            HeroState::health_word, static_cast<int32_t>(health <= drain ? 1 : health - drain));
        red_flash = 1;
    }

    const int64_t column = hero.column;
    const int64_t row = hero.row;
    // Only the edge rules are skipped on this map; warps, objects and encounters are still tried.
    if (current_map != endless_forest_map) {
        if (has_edge_travel()) {
            if (try_edge_travel())
                return false;
        } else if (!in_bounds(column, row) && warp_to(current().edge_exit)) {
            return true;
        }
    }
    // If the target map is missing, warp_to fails and the search goes on.
    for (const Warp& warp : current().warps)
        if (warp.warp_column == column && warp.warp_row == row && warp_to(warp.arrival()))
            return true;
    for (const std::unique_ptr<MapObject>& object : objects_)
        if (object->triggers_at(column, row)) {
            // The return must follow at once: stepped_on may replace objects_, and the loop could
            // not continue over it.
            object->stepped_on(*this);
            return true;
        }
    return maybe_encounter() || run_pending_encounter();
}

// ----------------------------------------------------------------- edge travel

bool WorldScreen::has_edge_travel() const
{
    // The bounds test keeps map numbers beyond the flag table from reading past it.
    return current_map >= 0 && current_map < edge_travel_flag_count && edge_travel_flags[current_map] == 1;
}

// Strictly more than 60 tiles out, and only on the side the hero faces: on a map 50 wide, facing
// right, travel starts at column 111.
bool WorldScreen::far_past_edge() const
{
    const Map& here = current();
    switch (hero.facing) {
    case Direction::up:
        return hero.row < -sea_past_edge;
    case Direction::right:
        return hero.column > here.width + sea_past_edge;
    case Direction::left:
        return hero.column < -sea_past_edge;
    default:
        return hero.row > here.height + sea_past_edge;
    }
}

bool WorldScreen::try_edge_travel()
{
    if (!has_edge_travel() || !far_past_edge())
        return false;
    edge_travel();
    return true;
}

// The hero arrives on the side opposite to the direction of travel, 60 tiles out: sailing up to a
// map 40 high gives row 100. The other coordinate comes from map_index_table. This is exactly the
// limit of far_past_edge, so turning round there does not lead away until one tile further out.
ArrivalRecord WorldScreen::edge_entry_record(int64_t map_number, Direction direction) const
{
    ArrivalRecord record = { map_number, 0, 0 };
    if (map_number >= 0 && map_number < world_map_slot_count) {
        record.column = map_index_table[map_number].column;
        record.row = map_index_table[map_number].row;
    }
    const Map* target = map(map_number);
    switch (direction) {
    case Direction::up:
        record.row = (target ? target->height : 0) + sea_past_edge;
        break;
    case Direction::right:
        record.column = -sea_past_edge;
        break;
    case Direction::left:
        record.column = (target ? target->width : 0) + sea_past_edge;
        break;
    default:
        record.row = -sea_past_edge;
        break;
    }
    return record;
}

ArrivalRecord WorldScreen::edge_entry_adjusted(int64_t map_number, Direction direction) const
{
    ArrivalRecord record = edge_entry_record(map_number, direction);
    // The arrival points of the two home islands lie inland: sailing in from the west or the
    // north the hero starts a little closer.
    if (map_number == 0 || map_number == 1) {
        // From the west, map 0 starts at column -60 + 2 = -58 and map 1 at -45; from the north the
        // rows are -58 and -47.
        if (direction == Direction::right)
            record.column += map_number == 0 ? 2 : 15;
        else if (direction == Direction::down)
            record.row += map_number == 0 ? 2 : 13;
    }
    return record;
}

void WorldScreen::sail_to_map(int64_t map_number)
{
    // The boat's map changes only after a successful arrival; otherwise hero and boat both keep
    // the old one.
    if (enter_map(edge_entry_adjusted(map_number, hero.facing)))
        hero_state.set_word(HeroState::boat_map_word, static_cast<int32_t>(map_number));
}

int64_t WorldScreen::edge_fallback_map() const
{
    return story_variant == 1 && builder_accepts() && hero_state.word(HeroState::first_spell_word) == 0 ? 97
                                                                                                        : 40;
}

void WorldScreen::edge_travel()
{
    const Direction facing = hero.facing;
    const bool has_compass = item_count(item_id::apparatus) > 0 || item_count(item_id::compass) > 0;
    const bool has_chronolabe = item_count(item_id::chronolabe) > 0;
    if (const int32_t key = hero_state.chronolabe_jump(); has_chronolabe && key != 0) {
        const int64_t target = chronolabe_target_map(key, current_map, facing);
        // Used up even without a target; a negative target falls through to the ordinary routes.
        hero_state.set_chronolabe_jump(0);
        if (target >= 0) {
            sail_to_map(target);
            return;
        }
    }
    // Map 0 is the hub: up leads to 23, down to 54, right to 78 and left to 79, and each of these
    // returns to 0 only in the opposite direction.
    int64_t target;
    // Maps 78 and 79 have to be tested before the rule for numbers above 54, which would send them
    // to map 0 from any side.
    if (current_map == 54)
        target = facing == Direction::up ? 0 : edge_fallback_map();
    else if (current_map == 78)
        target = facing == Direction::left ? 0 : edge_fallback_map();
    else if (current_map == 79)
        target = facing == Direction::right ? 0 : edge_fallback_map();
    else if (current_map > 54)
        target = 0;
    else if (current_map == 0) {
        // Until the rescue word is set every direction leads to map 1. After that, up and down
        // need a compass or apparatus, and right and left need the chronolabe as well.
        if (hero_state.word(HeroState::rescue_done_word) == 0)
            target = 1;
        else if (!has_compass)
            target = edge_fallback_map();
        else if (facing == Direction::up)
            target = 23;
        else if (facing == Direction::down)
            target = 54;
        else if (has_chronolabe)
            target = facing == Direction::right ? 78 : 79;
        else
            target = edge_fallback_map();
    } else if (current_map == 23)
        target = facing == Direction::down ? 0 : edge_fallback_map();
    else
        target = 0;
    sail_to_map(target);
}

void WorldScreen::unload_maps()
{
    for (std::unique_ptr<Map>& slot : maps_)
        slot.reset();
    // This only retires the objects, so the retired list has to be emptied after it.
    delete_objects();
    retired_objects_.clear();
}

// ----------------------------------------------------------------- drawing

void WorldScreen::draw()
{
    // One frame of plain red with the hero alone; drawing it clears the flag that keeps busy true.
    if (red_flash) {
        fill_rect_colour(red_flash_colour);
        hero.draw(*this);
        red_flash = 0;
        return;
    }
    draw_tiles();
    draw_objects();
    if (!hero.walking)
        draw_status();
}

void WorldScreen::draw_tiles()
{
    const Map& here = current();
    const int width = here.tile_width();
    const int height = here.tile_height();
    const int64_t left = camera_x();
    const int64_t top = camera_y();
    // Rounds down: with 32-pixel tiles and left at -63 the first column is -2, drawn at x -1.
    // Plain division would give -1 and leave a strip uncovered.
    const int64_t first_column = floor_div(left, width);
    const int64_t first_row = floor_div(top, height);
    const int x0 = -static_cast<int>(floor_mod(left, width));
    const int y0 = -static_cast<int>(floor_mod(top, height));
    const int columns = view_width / width + 1;
    const int rows = view_height / height + 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            here.tile_at(first_column + c, first_row + r).picture->draw(x0 + c * width, y0 + r * height);
}

void WorldScreen::draw_objects()
{
    // Three passes set the depth. Inside a pass the order of object_at holds, so the boat comes
    // before the hero.
    const int count = object_count();
    for (int i = 0; i < count; ++i)
        if (MapObject* object = object_at(i); object->draw_below())
            object->draw(*this);
    for (int i = 0; i < count; ++i)
        if (MapObject* object = object_at(i); !object->draw_below() && !object->draw_above())
            object->draw(*this);
    for (int i = 0; i < count; ++i)
        if (MapObject* object = object_at(i); object->draw_above())
            object->draw(*this);
}

void WorldScreen::draw_status()
{
    // Enough for the longest 32-bit number, -2147483648, which takes 12 characters with its
    // terminator.
    char text[16];
    const int32_t health = hero_state.word(HeroState::health_word);
    // Low health is tested first, so 20 or less is red even when it exceeds the maximum.
    const uint32_t colour = health <= low_health                   ? low_health_colour
        : health > hero_state.word(HeroState::maximum_health_word) ? high_health_colour
                                                                   : status_text_colour;
    std::snprintf(text, sizeof text, "%d", health);
    draw_status_text(text, 784, 568, colour);
    if (const int32_t gold = hero_state.word(HeroState::gold_word); gold != 0) {
        std::snprintf(text, sizeof text, "%d", gold);
        // Ending at 720 leaves 64 pixels up to 784, room for four digits of health.
        draw_status_text(text, 720, 568, gold_colour);
    }
    if (const int32_t tool = hero_state.word(HeroState::selected_tool_word); tool != 0 && item_name)
        if (const char* name = item_name(tool))
            draw_status_text(name, 784, 544, status_text_colour);
}
