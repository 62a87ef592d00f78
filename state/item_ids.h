/*
 * Gives names to the item ids that the code needs to single out. Each value is the position of
 * that item in the list of item_table and is also what the inventory and toolbag words hold, so
 * changing a number here alone makes the name point at another item.
 */
#pragma once

// Item ids of the item table that the rules of the game name.
namespace item_id {
constexpr int empty = 0;
constexpr int herb = 1;
constexpr int odaicon_blessing = 2;
constexpr int odaicon_circle = 3;
constexpr int shark_repellant = 4;
constexpr int slime_shaker = 5;
constexpr int escape_twine = 6;
constexpr int whistle = 18;
constexpr int apparatus = 19;
constexpr int compass = 20;
constexpr int chronolabe = 21;
constexpr int toolbag = 22;
constexpr int shovel = 23;
constexpr int woodaxe = 24;
constexpr int pick = 25;
constexpr int twoleaf = 26;
constexpr int trefoil = 27;
constexpr int quatrefoil = 28;
constexpr int cinquefoil = 29;
constexpr int chankonabe = 30;
constexpr int sleeping_bag = 31;
constexpr int willow_switch = 34;
constexpr int book = 53;
constexpr int quit_item = 54;
constexpr int potion = 55;
constexpr int hreb = 62;
// Ids 67 to 72 share one displayed name and description, so only the id tells these potions apart.
constexpr int strong_potion = 67;
constexpr int drowsy_potion = 68;
constexpr int strength_potion = 69;
constexpr int weakness_potion = 70;
constexpr int poison_potion = 71;
constexpr int water_potion = 72;
constexpr int blanket = 73;
constexpr int tent = 74;
constexpr int sickle = 75;
constexpr int minodoku = 76;
constexpr int headdress = 77;
constexpr int egg = 81;
constexpr int blank_book = 82;
}
