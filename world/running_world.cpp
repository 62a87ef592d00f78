/*
 * Presents the one attached WorldScreen to the rest of the game through three interfaces. A single
 * static RunningWorld passes calls on to its screen pointer, or to shared state for encounters and
 * battle rewards, while WorldGround answers terrain questions from the same screen. Attaching sets
 * the global pointers and the screen's own hooks; detaching clears the global pointers again.
 * Outside that span the screen pointer is null.
 */
#include "world/running_world.h"

#include "battle/battle_rewards.h"
#include "battle/battle_world.h"
#include "shell/windows/item_menus.h"
#include "shell/windows/world_operations.h"
#include "state/inventory.h"
#include "state/item_table.h"
#include "world/hero_world.h"
#include "world/items.h"
#include "world/rest.h"
#include "world/world_ground.h"
#include "world/world_lists.h"
#include "world/world_screen.h"

namespace {

// The world screen as the items, rests, menus and battles see it.
class RunningWorld final : public HeroWorld, public WorldOperations, public BattleWorld {
public:
    Screen* world_screen() override { return screen; }
    int current_map() const override { return static_cast<int>(screen->current_map); }
    int hero_column() const override { return static_cast<int>(screen->hero_column()); }
    int hero_row() const override { return static_cast<int>(screen->hero_row()); }
    Direction hero_facing() const override { return screen->hero_facing(); }
    bool hero_aboard() const override { return screen->hero.boat != nullptr; }
    uint32_t terrain_at(int column, int row) const override
    {
        return screen->current().tile_at(column, row).flags;
    }
    bool escape_blocked() const override { return screen->current().escape_blocked != 0; }
    bool escape_allowed() const override { return screen->current().escape_allowed != 0; }
    void warp_to_escape_point() override { (void)screen->warp_to(screen->current().escape_point); }
    bool encounters_possible_here() const override { return ::encounters_possible_here(); }
    // The battle starts at the hero's next idle moment.
    void request_encounter() override { encounter_pending = 1; }
    void set_battle_reward(int item, const char* text) override
    {
        battle_reward_item = item;
        battle_reward_text = text;
    }
    void nudge_objects_in_front() override { screen->nudge_objects_in_front(); }
    bool retreats_to_entry() const override { return screen->current().retreat_to_entry != 0; }
    void return_to_entry_tile() override
    {
        // As every warp does: the recent escapes are forgotten and the arrival is quicksaved (a
        // failed write keeps the last good file).
        flee_count = 0;
        // Re-enters the current map at the tile stored on arrival, so its objects are built
        // afresh.
        const ArrivalRecord entry = { screen->current_map, hero_state.word(HeroState::entry_column_word),
            hero_state.word(HeroState::entry_row_word) };
        if (screen->enter_map(entry))
            (void)quicksave_at_hero_place();
    }
    // Called directly and not through a request, so the warp happens at once and without the fade
    // that step would add.
    void wake_after_death() override { screen->scripted_warp_2(); }

    // Not owned; the methods that go through it do not check it for null.
    WorldScreen* screen = nullptr;
};

RunningWorld running_world;
WorldGround running_ground;

void use_selected_tool(int32_t item) { (void)use_item(item); }

const char* name_of_item(int32_t item) { return item_name(item); }

}

void attach_world_screen(WorldScreen& screen)
{
    // Set first, so no interface is published while the pointer behind it is still null.
    running_world.screen = &screen;
    hero_world = &running_world;
    running_ground.set_world(&screen);
    encounter_ground = &running_ground;
    world_operations = &running_world;
    battle_world = &running_world;
    connect_world_menu();
    screen.in_game_menu = &world_menu;
    screen.select_next_tool = select_next_tool;
    screen.use_item = use_selected_tool;
    screen.item_name = name_of_item;
}

void detach_world_screen()
{
    // Each global is cleared only if it still points here, so another object installed meanwhile
    // stays in place.
    if (hero_world == &running_world)
        hero_world = nullptr;
    if (world_operations == &running_world)
        world_operations = nullptr;
    if (battle_world == &running_world)
        battle_world = nullptr;
    running_world.screen = nullptr;
    if (encounter_ground == &running_ground)
        encounter_ground = nullptr;
    running_ground.set_world(nullptr);
}

bool resume_and_wake(WorldScreen& screen)
{
    // Must come before wake_up: it applies the rent rule to the stored gold before the waking
    // charges change it, and it places the hero. wake_up runs even when the map was not found.
    const bool resumed = screen.resume();
    wake_up();
    return resumed;
}
