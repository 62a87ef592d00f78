/*
 * Carries out what happens when the player uses or drops an inventory row. use_inventory_row calls
 * use_item, whose result says whether the item is used up, and herb_replacement says what is left
 * in its row. Handlers change the hero's state directly, open windows over the current screen, or
 * place requests on hero_world, which may be null. Gathering tools draw a weighted find, which
 * becomes the prize of a requested battle and is not put into the inventory here.
 */
#include "world/items.h"

#include "base/random_range.h"
#include "shell/screens/run_state.h"
#include "shell/windows/chronolabe_key_list.h"
#include "shell/windows/item_menus.h"
#include "shell/windows/message_box.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "state/item_table.h"
#include "world/hero_world.h"
#include "world/rest.h"
#include "world/tile.h"
#include "world/world_messages.h"
#include "world/world_screen.h"

#include <cstdio>
#include <cstring>

// What a used-up item leaves in its row, 0 for nothing. use_inventory_row clears it before each
// use, so a value from an earlier herb cannot leak into the next item.
int herb_replacement = 0;

namespace {

// An item and its share of the draw; weights count only relative to the sum of their table.
struct Find {
    int item;
    int weight;
};

// The weights add up to 46, so item 1 comes up 25 times in 46 and item 29 once.
constexpr Find harvest_finds[] = { { 1, 25 }, { 26, 10 }, { 27, 5 }, { 28, 5 }, { 29, 1 } };
constexpr Find mining_finds[]
    = { { 44, 25 }, { 46, 10 }, { 48, 5 }, { 45, 5 }, { 49, 1 }, { 47, 1 }, { 50, 1 } };
constexpr Find wood_finds[] = { { 32, 10 }, { 33, 7 }, { 34, 5 }, { 35, 3 }, { 36, 1 }, { 37, 1 } };
constexpr Find digging_finds[] = { { 39, 5 }, { 41, 5 }, { 42, 3 }, { 38, 2 }, { 40, 1 }, { 43, 1 } };

// The text the victory window shows with a find.
char find_text[64];

void say(const char* text) { show_world_message(text); }

bool aboard() { return hero_world && hero_world->hero_aboard(); }

// A camp window: when the player closes it, play returns to the screen below and the camp rest
// begins.
class CampWindow : public MessageBox {
public:
    using MessageBox::MessageBox;

    void close() override
    {
        // Without this check, a close while another screen is current would still start the rest.
        if (current_screen != this)
            return;
        MessageBox::close();
        rest_and_save(RestKind::camp);
    }
};

CampWindow holy_sand_window { "You sprinkle the holy sand." };
CampWindow tent_window { "You set up the tent." };

// Returns true only when it healed. Health already at or above the maximum is left alone, so a
// surplus from the stewpot is not cut down.
bool heal_to_maximum(const char* healed, const char* not_needed)
{
    if (hero_state.health() < hero_state.maximum_health()) {
        hero_state.set_health(hero_state.maximum_health());
        say(healed);
        return true;
    }
    say(not_needed);
    return false;
}

bool use_many_dose_herb(int replacement)
{
    if (!heal_to_maximum("Health restored!", "The herb is not needed."))
        return false;
    // Set only after the herb worked; a refused herb stays whole. Each dose steps down one leaf:
    // cinquefoil, quatrefoil, trefoil, twoleaf, herb, then an empty row.
    herb_replacement = replacement;
    return true;
}

// True means the window opened, not that the rest is over: the rest starts when the player closes
// the window. The caller decides whether that uses up the item.
bool camp_rest(CampWindow& window)
{
    if (aboard()) {
        say("You can't rest here.");
        return false;
    }
    window.open_over(current_screen);
    return true;
}

// The tile in front of the hero, by his facing.
int tile_in_front()
{
    // Reads hero_world without a check, as hero_in_forest does; harvest returns early on null
    // before calling either.
    const Direction facing = hero_world->hero_facing();
    return hero_world->terrain_at(hero_world->hero_column() + direction_dx(facing, 1),
        hero_world->hero_row() + direction_dy(facing, 1));
}

bool hero_in_forest()
{
    return (hero_world->terrain_at(hero_world->hero_column(), hero_world->hero_row()) & tile_flags::forest)
        != 0;
}

// The sickle and woodaxe need only forest under the hero. The shovel and pick also need a hill or
// mountain in front, and that is tested first, so its message wins when both conditions fail. No
// tool is used up here.
void harvest(int tool)
{
    if (!hero_world)
        return;
    switch (tool) {
    case item_id::sickle:
        if (hero_in_forest())
            find_herb();
        else
            say("You must be in a forest to harvest herbs.");
        break;
    case item_id::woodaxe:
        if (hero_in_forest())
            find_wood();
        else
            say("You must be in a forest to cut wood.");
        break;
    case item_id::shovel:
        if (!(tile_in_front() & tile_flags::hill))
            say("You must be facing a hill to dig stones.");
        else if (hero_in_forest())
            find_stone();
        else
            say("You dig, but find nothing in this hill.");
        break;
    case item_id::pick:
        if (!(tile_in_front() & tile_flags::mountain))
            say("You must be facing a mountain to mine for ore.");
        else if (hero_in_forest())
            find_ore();
        else
            say("You mine, but find nothing on this mountain.");
        break;
    default:
        break;
    }
}

void read_compass()
{
    // The needle works only on map 0.
    if (!hero_world || hero_world->current_map() != 0) {
        say("The needle spins around erratically.");
        return;
    }
    // The needle points to the top of the map, so a hero facing left has it on his right.
    switch (hero_world->hero_facing()) {
    case Direction::up:
        say("The needle points straight forward.");
        break;
    case Direction::left:
        say("The needle points to Orvo's right.");
        break;
    case Direction::right:
        say("The needle points to Orvo's left.");
        break;
    case Direction::down:
        say("The needle points behind Orvo.");
        break;
    case Direction::none:
        say("The needle spins around erratically.");
        break;
    }
}

void follow_twine()
{
    if (!hero_world)
        return;
    // The blocked rule is asked first and wins if both rules hold for a map.
    if (hero_world->escape_blocked()) {
        say("The twine leads nowhere.");
    } else if (hero_world->escape_allowed()) {
        say("An easy way out!");
        hero_world->warp_to_escape_point();
    } else {
        say("Guidance is not needed here.");
    }
}

void eat_from_stewpot()
{
    if (hero_state.stewpot_used()) {
        say("The pot is empty!");
        return;
    }
    say("Delicious!");
    // The maximum grows before health is derived from it: a maximum of 149 becomes 150 and health
    // 250. From 150 on the maximum stays and only the surplus of 100 is given.
    if (hero_state.maximum_health() < 150)
        hero_state.set_maximum_health(hero_state.maximum_health() + 1);
    hero_state.set_health(hero_state.maximum_health() + 100);
    hero_state.set_stewpot_used(true);
}

// The sleeping potion takes itself out of the inventory, so that the save written as the hero
// falls asleep no longer holds it.
void drowsy_rest()
{
    // This changes the inventory inside use_item, which use_inventory_row detects and then leaves
    // the row alone.
    remove_item(item_id::drowsy_potion);
    rest_and_save(RestKind::sleeping_potion);
}

void open_chronolabe()
{
    if (chronolabe_key_list.count_world_keys() == 0) {
        say("There are no Keys in the chronolabe.");
        return;
    }
    chronolabe_key_list.open_over(current_screen);
}

// Picks an item by weight, then offers it as a battle prize. The roll less 1 is reduced by each
// weight in turn until it falls below 0. For the harvest table a roll of 30 gives 29, then 4 after
// item 1, then -6 after item 26, so item 26 is picked.
template <size_t n> void pick_find(const Find (&table)[n])
{
    int total = 0;
    for (const Find& find : table)
        total += find.weight;
    int r = static_cast<int>(random_range(static_cast<uint32_t>(total))) - 1;
    // The last entry stands in if the loop ends without a pick.
    int picked = table[n - 1].item;
    for (const Find& find : table) {
        r -= find.weight;
        if (r < 0) {
            picked = find.item;
            break;
        }
    }
    // Checked after the roll, so a random number is spent even where no battle can start, and the
    // find is then dropped without a message.
    if (!hero_world || !hero_world->encounters_possible_here())
        return;
    // The text lives in a file-level buffer because the victory window shows it long after this
    // call returns; the next find overwrites it. Names too long for the buffer are cut off.
    snprintf(find_text, sizeof find_text, "You found a %s!", item_name(picked));
    hero_world->set_battle_reward(picked, find_text);
    hero_world->request_encounter();
}

}

// Returns true when the item is used up and its row may be replaced, false when it stays. A true
// result does not promise an effect: some potions are spent with only a message. The cases for
// tools with a menu, a request or a repeated use return false.
bool use_item(int item)
{
    const uint32_t health = hero_state.health();
    const uint32_t maximum = hero_state.maximum_health();
    switch (item) {
    case item_id::herb:
        return heal_to_maximum("Health restored!", "The herb is not needed.");
    case item_id::twoleaf:
        return use_many_dose_herb(item_id::herb);
    case item_id::trefoil:
        return use_many_dose_herb(item_id::twoleaf);
    case item_id::quatrefoil:
        return use_many_dose_herb(item_id::trefoil);
    case item_id::cinquefoil:
        return use_many_dose_herb(item_id::quatrefoil);
    case item_id::hreb:
        // The reverse of a herb: it acts only on health above the maximum and brings it down to
        // that.
        if (health > maximum) {
            hero_state.set_health(maximum);
            say("Helaht resotred!");
            return true;
        }
        say("Teh hreb is not needed.");
        return false;
    case item_id::potion:
        if (health < maximum) {
            // Multiplied before the division to keep the half: a maximum of 45 gives 225 / 2 =
            // 112.
            hero_state.set_health(maximum * 5 / 2);
            say("Invigorating!");
            return true;
        }
        say("The potion is not needed.");
        return false;
    case item_id::strong_potion:
        // Tops health up to 100 above the maximum and never lowers it; at or above that level the
        // potion is still spent.
        if (health < maximum + 100) {
            hero_state.set_health(maximum + 100);
            say("Health restored!");
        } else {
            say("Nothing happens.");
        }
        return true;
    case item_id::drowsy_potion:
        // Aboard, the potion is spent through the true result; on land drowsy_rest has already
        // removed it.
        if (aboard())
            say("Nothing happens.");
        else
            drowsy_rest();
        return true;
    case item_id::strength_potion:
        hero_state.set_maximum_health(maximum + 1);
        hero_state.set_health(health + 1);
        say("You feel stronger!");
        return true;
    case item_id::weakness_potion:
        hero_state.set_maximum_health(maximum - 1);
        // Health of 1 is not lowered, so the potion cannot bring the hero to 0.
        if (health > 1)
            hero_state.set_health(health - 1);
        say("You feel weaker!");
        return true;
    case item_id::poison_potion:
    case item_id::minodoku:
        hero_state.set_health(1);
        say("Poison!");
        return true;
    case item_id::water_potion:
        say("It's only water.");
        return true;
    case item_id::odaicon_blessing:
        hero_state.set_repel_ticks(9000);
        say("You sprinkle the holy water.");
        return true;
    case item_id::odaicon_circle:
        // Aboard this returns false, so the sand is not wasted where no camp is possible.
        return camp_rest(holy_sand_window);
    // The result is discarded because the tent is reusable, whether or not the camp window opened.
    case item_id::tent:
        (void)camp_rest(tent_window);
        return false;
    case item_id::shark_repellant:
        say("You feel safe from sharks.");
        return true;
    case item_id::slime_shaker:
        // Only a request: the battle waits for the hero's idle moment, after the menus are left.
        if (hero_world && hero_world->encounters_possible_here())
            hero_world->request_encounter();
        else
            say("I guess there are no slimes nearby.");
        return false;
    case item_id::escape_twine:
        follow_twine();
        return false;
    case item_id::whistle:
        set_catch_up_steps();
        return false;
    case item_id::apparatus:
    case item_id::compass:
        read_compass();
        return false;
    case item_id::chronolabe:
        open_chronolabe();
        return false;
    case item_id::toolbag:
        (void)open_tool_set_menu();
        return false;
    case item_id::shovel:
    case item_id::woodaxe:
    case item_id::pick:
    case item_id::sickle:
        harvest(item);
        return false;
    case item_id::chankonabe:
        eat_from_stewpot();
        return false;
    case item_id::willow_switch:
        nudge_objects_in_front();
        return false;
    case item_id::quit_item:
        (void)end_session();
        return false;
    case item_id::blank_book:
        say("The pages are blank.");
        return false;
    default:
        return false;
    }
}

void find_random_item(FindTable table)
{
    switch (table) {
    case FindTable::harvest:
        pick_find(harvest_finds);
        break;
    case FindTable::mining:
        pick_find(mining_finds);
        break;
    case FindTable::wood:
        pick_find(wood_finds);
        break;
    case FindTable::digging:
        pick_find(digging_finds);
        break;
    }
}

void find_herb() { find_random_item(FindTable::harvest); }
void find_ore() { find_random_item(FindTable::mining); }
void find_wood() { find_random_item(FindTable::wood); }
void find_stone() { find_random_item(FindTable::digging); }

// Gives the map a key leads to, or -1 for none. Only key 1 on map 54 leads anywhere: to map 80,
// and only while the hero faces the way chronolabe_rule names.
int chronolabe_target_map(int key, int map, Direction facing)
{
    if (key != 1 || map != 54)
        return -1;
    return facing == chronolabe_rule(key, map) ? 80 : -1;
}

void set_catch_up_steps() { whistle_ticks = 30; }

void nudge_objects_in_front()
{
    if (hero_world)
        hero_world->nudge_objects_in_front();
}

// Uses the item in a row and settles what remains there. Using a twoleaf turns its row into a
// herb; using that herb writes 0, and compact_inventory then closes the gap. Rows outside the
// inventory are ignored.
void use_inventory_row(int row)
{
    if (row < 0 || row >= HeroState::inventory_size)
        return;
    herb_replacement = 0;
    const int item = hero_state.inventory_item(row);
    // Records marked as tools skip use_item here, and their row is not replaced.
    if (!item_table.record(item).is_tool()) {
        // The snapshot covers the whole inventory, since a handler may change rows other than the
        // one used.
        int32_t before[HeroState::inventory_size];
        std::memcpy(before, hero_state.words + HeroState::first_inventory_word, sizeof before);
        // A handler that took items out or put some in has said where they go: the replacement
        // would overwrite whatever moved into the row.
        if (use_item(item)
            && std::memcmp(before, hero_state.words + HeroState::first_inventory_word, sizeof before) == 0)
            hero_state.set_inventory_item(row, herb_replacement);
    }
    // Runs even when nothing was used up, because a handler may have changed the inventory itself.
    compact_inventory();
    drop_selected_tool_if_gone();
}

void drop_inventory_row(int row)
{
    if (row < 0 || row >= HeroState::inventory_size)
        return;
    // Key items cannot be dropped; the call returns with the inventory unchanged.
    if (item_table.record(hero_state.inventory_item(row)).is_key_item())
        return;
    hero_state.set_inventory_item(row, 0);
    compact_inventory();
    drop_selected_tool_if_gone();
    return_book_if_lost();
    // Compacted again so that a row changed by return_book_if_lost leaves no gap either.
    compact_inventory();
}
