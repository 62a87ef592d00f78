#pragma once

#include "shell/screens/modal_screen.h"
#include "shell/screens/transition_screen.h"
#include "world/boat.h"
#include "world/hero.h"
#include "world/map.h"
#include "world/map_object.h"
#include "world/world_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TextWindow;

// Ticks left of the whistle; while above 0 every step of the world gives the map's objects
// seven more updates and counts it down. The item rules set it.
extern int32_t whistle_ticks;
// The story variant of the running game: 1 to 5 in story sessions, 0 in storyless ones. The
// session runs set it.
extern int32_t story_variant;
// The speeches that open over the world after the first two scripted warps: the thanks for the
// rescue, and the waking after a death ("What a strange dream!"). Story content sets them; none
// opens nothing.
extern TextWindow* rescue_thanks_speech;
extern TextWindow* strange_dream_speech;

// The screen on which the hero walks. A session builds one, makes it current directly (it is
// never opened over another screen) and opens every other screen of the game over it. It owns
// the maps of the world, the objects of the current map, the hero and the boat, and the moves
// that story content asks for, which its step carries out one per tick.
class WorldScreen : public DirectionKeyScreen {
public:
    // The world of a new game: every map built, the hero on map 9 at (4,3) facing right, the
    // boat where HeroState words 20 to 22 put it.
    WorldScreen();
    ~WorldScreen() override;

    // ESC opens the in-game menu, TAB selects the next tool, SPACE asks for the action, ENTER
    // uses the selected tool.
    void on_char(int character) override;
    void update() override { step(); }
    void draw() override;

    // One tick, while the world is the current screen.
    void step();
    // A move, a request, the action or a red flash is pending.
    bool busy() const;
    void on_hero_start_walk() { }
    // What happens after every completed step of the hero: healing and draining, the map's
    // edges, its warps, a step-on object, an encounter. True when a move, a step-on action or
    // an encounter started.
    bool hero_arrived();

    // The terrain of the current map; every place outside it has the default tile's.
    bool in_bounds(int64_t column, int64_t row) const;
    bool tile_flag_64(int64_t column, int64_t row) const
    {
        return has_flags(column, row, tile_flags::counter);
    }
    bool is_hill(int64_t column, int64_t row) const { return has_flags(column, row, tile_flags::hill); }
    bool tile_flag_2(int64_t column, int64_t row) const { return has_flags(column, row, tile_flags::slows); }
    bool blocks(int64_t column, int64_t row) const { return has_flags(column, row, tile_flags::blocks); }
    bool is_land(int64_t column, int64_t row) const { return !is_water(column, row); }
    bool is_water(int64_t column, int64_t row) const { return has_flags(column, row, tile_flags::water); }
    bool is_mountain(int64_t column, int64_t row) const
    {
        return has_flags(column, row, tile_flags::mountain);
    }
    bool is_forest(int64_t column, int64_t row) const { return has_flags(column, row, tile_flags::forest); }
    bool tile_flag_128(int64_t column, int64_t row) const
    {
        return has_flags(column, row, tile_flags::marked);
    }
    // Nothing in this world is a reserved tile.
    bool is_reserved_tile(int64_t, int64_t) const { return false; }

    // The view: its top-left corner in map pixels keeps the hero's tile, as he walks, with its
    // top-left corner at (379, 279) of the 800x600 frame.
    int64_t camera_x() const;
    int64_t camera_y() const;
    // A tile's top-left corner plus an offset, in frame pixels.
    int tile_to_screen_x(int64_t column, int offset) const;
    int tile_to_screen_y(int64_t row, int offset) const;
    int tile_width() const { return current().tile_width(); }
    int tile_height() const { return current().tile_height(); }

    int64_t hero_column() const { return hero.column; }
    int64_t hero_row() const { return hero.row; }
    Direction hero_facing() const { return hero.facing; }

    // Every object on the map: the boat first while it lies on this map, then the hero, then
    // the map's own objects in their list order.
    int object_count() const;
    MapObject* object_at(int index);
    // The map's own objects alone.
    const std::vector<std::unique_ptr<MapObject>>& map_objects() const { return objects_; }
    void delete_objects();
    void create_objects();

    // Moves the hero to another map with a cross-fade of 40 ticks and writes the quicksave (none
    // in a storyless game, whose save number is -1; a failed write leaves the old file and the
    // move goes on). A map number the world lacks is refused and nothing changes.
    [[nodiscard]] bool warp_to(const ArrivalRecord& arrival);
    // Moves the hero to another map at once: the old map's objects go, the new one's are built,
    // the entry tile is recorded (words 5 and 6). A map number the world lacks is refused and
    // nothing changes.
    [[nodiscard]] bool enter_map(const ArrivalRecord& arrival);
    [[nodiscard]] bool enter_map_alias(const ArrivalRecord& arrival) { return enter_map(arrival); }
    // Remembers a move for the next step (a second one replaces the first); facing none keeps
    // the hero's.
    void schedule_warp(int64_t map, int64_t column, int64_t row, Direction facing);
    void perform_pending_warp();
    // Continues a saved story game at its rest place (words 12 to 14), facing down; false when
    // the save names a map the world lacks, and the hero stays where the world put him.
    [[nodiscard]] bool resume();
    // Leaves the boat on the hero's tile.
    void dismount();
    void unload_maps();
    void update_objects();
    // Every object on the tile in front of the hero catches up 30 updates.
    void nudge_objects_in_front();

    // Health won and lost by the step just ended: 1 with item 77 on foot; with item 36 on foot,
    // by a chance of 1 in 3, 1 to 3.
    virtual int32_t heal_amount() const;
    virtual int32_t drain_amount() const;

    // Travel past the edges of the sea maps: 60 tiles past an edge the hero sails on to the next
    // map, arriving 60 tiles outside its opposite edge.
    bool far_past_edge() const;
    ArrivalRecord edge_entry_record(int64_t map, Direction direction) const;
    // The record, nudged for maps 0 and 1 whose coasts lie off their arrival points.
    ArrivalRecord edge_entry_adjusted(int64_t map, Direction direction) const;
    // Enters the map from beyond its edge, the boat's map word with it; no fade, no quicksave.
    void sail_to_map(int64_t map);
    int64_t edge_fallback_map() const;
    void edge_travel();
    bool try_edge_travel();
    bool has_edge_travel() const;

    // The five fixed moves of the story, and the requests that have the step carry them out.
    // 1 takes the hero to the throne room and opens the thanks for the rescue; 2 leaves the boat,
    // puts him in his bed and opens the waking speech.
    void scripted_warp_1();
    void scripted_warp_2();
    void scripted_warp_3() { scripted_warp(2); }
    void scripted_warp_4() { scripted_warp(3); }
    void scripted_warp_5() { scripted_warp(4); }
    void request_scripted_warp_1() { scripted_warp_requests[0] = 1; }
    void request_scripted_warp_2() { scripted_warp_requests[1] = 1; }
    void request_scripted_warp_3() { scripted_warp_requests[2] = 1; }
    void request_scripted_warp_4() { scripted_warp_requests[3] = 1; }
    void request_scripted_warp_5() { scripted_warp_requests[4] = 1; }
    void request_outfit_change() { outfit_change_requested = 1; }

    // The current map, and any map by number (none where the world has no map).
    const Map& current() const { return *maps_[current_map]; }
    const Map* map(int64_t number) const;
    int map_slot_count() const { return map_slot_count_; }

    // Call points of the encounter rules (a test may answer for them). Encounters: one may
    // start after a completed step that started nothing else, a pending one starts at the hero's
    // idle moments, and while one is pending the hero takes no walking input.
    virtual bool maybe_encounter();
    virtual bool run_pending_encounter();
    virtual bool encounter_pending() const;
    // The statue and spell battles (true when one started), and whether the running game's
    // encounter builder has spell battles.
    virtual bool statue_battle(int32_t statue, int32_t* flag_word);
    virtual bool start_spell_battle(int32_t spell, int32_t* flag_word);
    virtual bool builder_accepts() const;
    // The map the chronolabe's key leads to across this edge, or -1 (the item rules' own).
    virtual int64_t chronolabe_target_map(int32_t key, int64_t map, Direction facing) const;
    // The recent escapes are forgotten by every warp.
    virtual void reset_flee_count();

    uint32_t step_counter = 0; // the walking animation of every figure reads it
    Hero hero;
    Boat boat;
    int32_t action_requested = 0;
    int32_t warp_pending = 0;
    int32_t scripted_warp_requests[5] = {};
    int32_t outfit_change_requested = 0;
    int32_t red_flash = 0; // the next frame is a red flash
    ArrivalRecord pending_warp = {};
    Direction pending_facing = Direction::none;
    int64_t current_map = 0;
    ColourFadeTransition fade_to_white { 0xFFFFFFFF, 30 * ticks_per_30th };
    ColourFadeTransition fade_to_black { 0xFF000000, 30 * ticks_per_30th };
    BlendTransition warp_fade { 10 * ticks_per_30th };

    // What the keys ask of the rest of the game; none leaves the key without effect.
    ModalScreen* in_game_menu = nullptr; // ESC
    void (*select_next_tool)() = nullptr; // TAB
    void (*use_item)(int32_t item) = nullptr; // ENTER, with the selected tool
    // The name the status display gives the selected tool; none shows no name.
    const char* (*item_name)(int32_t item) = nullptr;

private:
    bool has_flags(int64_t column, int64_t row, uint32_t mask) const
    {
        return current().tile_has_flags(column, row, mask);
    }
    bool boat_on_this_map() const;
    void scripted_warp(int index);
    // The step's scripted warp: the world before and after it fade through the colour.
    void scripted_warp_with_fade(void (WorldScreen::*warp)(), ColourFadeTransition& fade);
    // Shows the transition over the current screen, from below_picture to the world as it is now.
    void present_over_current(TransitionScreen& transition);
    void carry_out_action();
    void draw_tiles();
    void draw_objects();
    void draw_status();

    std::array<std::unique_ptr<Map>, world_map_slot_capacity> maps_;
    int map_slot_count_ = 0;
    std::vector<std::unique_ptr<MapObject>> objects_;
    // Objects of a map left while one of them was acting (a script that moves the hero): kept
    // alive until the next step, so that the acting object returns into a live object. The
    // generation tells the loops over the map's list that the list was replaced under them.
    std::vector<std::unique_ptr<MapObject>> retired_objects_;
    uint32_t objects_generation_ = 0;
};
