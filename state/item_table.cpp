/*
 * Defines the constant table that gives each item its flags, name and description. A row's
 * position is its item id, counted from 0 for the empty slot. The inventory code looks rows up by
 * id and uses the tool flag to decide what moves into the toolbag and what can be selected.
 */
#include "state/item_table.h"

#include "state/hero_state.h"

namespace {

// Shared by herb (1) and hreb (62), whose flags are equal too, so only the spelling of the name
// sets them apart on display.
constexpr const char* herb_text = "Healing herbs for the wounded warrior.";
// Shared by the six potions 67 to 72. Potion 55 has the same name but a description of its own.
constexpr const char* liquid_text = "Bottle of some liquid.";
// Shared by the two items named book, 53 and 82. Only 82 is flagged as a tool, so 53 stays in the
// inventory even while the toolbag is carried.
constexpr const char* paper_text = "A stack of paper wrapped in leather.";

// Key item, tool, usable: the flags of a record.
constexpr ItemTableEntry item(int key, int tool, int usable, const char* name, const char* description = "")
{
    // The third field is 0 for every item, so the rows below pass only the three flags that
    // differ.
    return { key, tool, 0, usable, name, description };
}

} // namespace

// The two counts are declared in separate headers, and the build stops if one is changed without
// the other. This compares the constants only, not the number of rows written below.
static_assert(ItemTable::item_count == HeroState::item_id_count);

// Rows must keep their order: one inserted in the middle would shift every later id, and with it
// the names in item_id and the ids held in saved games. The number comments mark the id of their
// row. The toolbag row (22) has its tool flag at 0, which keeps the toolbag in the inventory,
// where toolbag_carried looks for it.
const ItemTable item_table = { {
    item(0, 0, 0, "", "[empty slot]"),
    item(0, 0, 1, "herb", herb_text),
    item(0, 0, 0, "odaicon blessing",
        "Odaicon's Blessing: Sprinkle this holy water on your shoes and travel unafraid."),
    item(0, 0, 0, "odaicon circle",
        "Odaicon's Circle: Pour this holy sand around your camp and rest in safety."),
    item(0, 1, 0, "shark repellant"),
    item(0, 1, 0, "slime shaker", "Slime Shaker: The jingling will draw slimes instantly."),
    item(1, 0, 0, "escape twine",
        "Twine of Odaicon: It will always show you the quickest way to the surface."),
    item(1, 0, 0, "amulet"),
    item(1, 0, 0, "princess ring"),
    item(1, 0, 0, "princess"),
    item(1, 0, 0, "artifacts"), // 10
    item(0, 0, 0, "kitchen oil"),
    item(0, 0, 0, "salt"),
    item(0, 0, 0, "seeds"),
    item(0, 0, 0, "chicken"),
    item(0, 0, 0, "spices"),
    item(0, 0, 0, "pig"),
    item(0, 0, 0, "fishing rod"),
    item(0, 1, 0, "whistle", "Noisy Whistle: Makes easily-startled people jump around."),
    item(1, 1, 0, "apparatus", "Pointing somewhere..."),
    item(1, 1, 0, "compass"), // 20
    item(1, 1, 0, "chronolabe", "Mechanical navigation aid."),
    item(1, 0, 0, "toolbag"),
    item(1, 1, 0, "shovel"),
    item(1, 1, 0, "woodaxe"),
    item(1, 1, 0, "pick"),
    item(0, 0, 1, "twoleaf", "Two-dose herb."),
    item(0, 0, 1, "trefoil", "Three-dose herb."),
    item(0, 0, 1, "quatrefoil", "Four-dose herb."),
    item(0, 0, 1, "cinquefoil", "Five-dose herb."),
    item(1, 0, 0, "chankonabe", "Self-filling stewpot."), // 30
    item(0, 0, 0, "sleeping bag"),
    item(0, 0, 0, "green stick"),
    item(0, 0, 0, "cracked stick"),
    item(0, 1, 0, "willow switch"),
    item(0, 0, 0, "pine staff"),
    item(0, 0, 0, "hissing stick"),
    item(0, 0, 0, "black staff"),
    item(0, 0, 0, "lumpy stone"),
    item(0, 0, 0, "brown stone"),
    item(0, 0, 0, "squishy stone"), // 40
    item(0, 0, 0, "grey stone"),
    item(0, 0, 0, "striped stone"),
    item(0, 0, 0, "black stone"),
    item(0, 0, 0, "greyish rock"),
    item(0, 0, 0, "crystal rock"),
    item(0, 0, 0, "salty rock"),
    item(0, 0, 0, "angry rock"),
    item(0, 0, 0, "shiny rock"),
    item(0, 0, 0, "blackish rock"),
    item(0, 0, 0, "rockfish"), // 50
    item(0, 0, 0, "tin ingot"),
    item(1, 0, 0, "storehouse key"),
    item(1, 0, 0, "book", paper_text),
    item(1, 1, 0, "ENTER to quit", "Use it to quit the game."),
    item(0, 0, 1, "potion", "A powerful healing potion."),
    item(0, 0, 0, "running shoe"),
    item(0, 0, 0, "candle"),
    item(0, 0, 0, "seashell"),
    item(0, 0, 0, "sea lantern"),
    item(1, 0, 0, "twisted key"), // 60
    item(1, 0, 0, "complication"),
    item(0, 0, 1, "hreb", herb_text),
    item(0, 0, 0, "biscuit"),
    item(0, 0, 0, "ex-food"),
    item(0, 0, 0, "rat"),
    item(0, 0, 0, "rat"),
    item(0, 0, 1, "potion", liquid_text),
    item(0, 0, 1, "potion", liquid_text),
    item(0, 0, 1, "potion", liquid_text),
    item(0, 0, 1, "potion", liquid_text), // 70
    item(0, 0, 1, "potion", liquid_text),
    item(0, 0, 1, "potion", liquid_text),
    item(0, 0, 0, "blanket"),
    item(0, 0, 1, "tent"),
    item(1, 1, 0, "sickle"),
    item(0, 0, 1, "minodoku", "This herb blisters your skin."),
    item(1, 0, 0, "headdress"),
    item(1, 0, 0, "key"),
    item(1, 0, 0, "key"),
    item(1, 0, 0, "key"), // 80
    item(1, 0, 0, "egg", "Huge, and very warm to the touch."),
    item(1, 1, 0, "book", paper_text),
} };
