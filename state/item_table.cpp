#include "state/item_table.h"

// Key item, tool, reserved, usable, name, description. Items without a telling description
// carry their name as one.
const ItemTable item_table = { {
    { 0, 0, 0, 0, "", "[empty slot]" }, // 0
    { 0, 0, 0, 1, "herb", "Healing herbs for the wounded warrior." }, // 1
    { 0, 0, 0, 0, "odaicon blessing",
        "Odaicon's Blessing: Sprinkle this holy water on your shoes and travel unafraid." }, // 2
    { 0, 0, 0, 0, "odaicon circle",
        "Odaicon's Circle: Pour this holy sand around your camp and rest in safety." }, // 3
    { 0, 1, 0, 0, "shark repellant", "Shark repellant." }, // 4
    { 0, 1, 0, 0, "slime shaker", "Slime Shaker: The jingling will draw slimes instantly." }, // 5
    { 1, 0, 0, 0, "escape twine",
        "Twine of Odaicon: It will always show you the quickest way to the surface." }, // 6
    { 1, 0, 0, 0, "amulet", "Amulet." }, // 7
    { 1, 0, 0, 0, "princess ring", "Princess ring." }, // 8
    { 1, 0, 0, 0, "princess", "Princess." }, // 9
    { 1, 0, 0, 0, "artifacts", "Artifacts." }, // 10
    { 0, 0, 0, 0, "kitchen oil", "Kitchen oil." }, // 11
    { 0, 0, 0, 0, "salt", "Salt." }, // 12
    { 0, 0, 0, 0, "seeds", "Seeds." }, // 13
    { 0, 0, 0, 0, "chicken", "Chicken." }, // 14
    { 0, 0, 0, 0, "spices", "Spices." }, // 15
    { 0, 0, 0, 0, "pig", "Pig." }, // 16
    { 0, 0, 0, 0, "fishing rod", "Fishing rod." }, // 17
    { 0, 1, 0, 0, "whistle", "Noisy Whistle: Makes easily-startled people jump around." }, // 18
    { 1, 1, 0, 0, "apparatus", "Pointing somewhere..." }, // 19
    { 1, 1, 0, 0, "compass", "Compass." }, // 20
    { 1, 1, 0, 0, "chronolabe", "Mechanical navigation aid." }, // 21
    { 1, 0, 0, 0, "toolbag", "Toolbag." }, // 22
    { 1, 1, 0, 0, "shovel", "Shovel." }, // 23
    { 1, 1, 0, 0, "woodaxe", "Woodaxe." }, // 24
    { 1, 1, 0, 0, "pick", "Pick." }, // 25
    { 0, 0, 0, 1, "twoleaf", "Two-dose herb." }, // 26
    { 0, 0, 0, 1, "trefoil", "Three-dose herb." }, // 27
    { 0, 0, 0, 1, "quatrefoil", "Four-dose herb." }, // 28
    { 0, 0, 0, 1, "cinquefoil", "Five-dose herb." }, // 29
    { 1, 0, 0, 0, "chankonabe", "Self-filling stewpot." }, // 30
    { 0, 0, 0, 0, "sleeping bag", "Sleeping bag." }, // 31
    { 0, 0, 0, 0, "green stick", "Green stick." }, // 32
    { 0, 0, 0, 0, "cracked stick", "Cracked stick." }, // 33
    { 0, 1, 0, 0, "willow switch", "Willow switch." }, // 34
    { 0, 0, 0, 0, "pine staff", "Pine staff." }, // 35
    { 0, 0, 0, 0, "hissing stick", "Hissing stick." }, // 36
    { 0, 0, 0, 0, "black staff", "Black staff." }, // 37
    { 0, 0, 0, 0, "lumpy stone", "Lumpy stone." }, // 38
    { 0, 0, 0, 0, "brown stone", "Brown stone." }, // 39
    { 0, 0, 0, 0, "squishy stone", "Squishy stone." }, // 40
    { 0, 0, 0, 0, "grey stone", "Grey stone." }, // 41
    { 0, 0, 0, 0, "striped stone", "Striped stone." }, // 42
    { 0, 0, 0, 0, "black stone", "Black stone." }, // 43
    { 0, 0, 0, 0, "greyish rock", "Greyish rock." }, // 44
    { 0, 0, 0, 0, "crystal rock", "Crystal rock." }, // 45
    { 0, 0, 0, 0, "salty rock", "Salty rock." }, // 46
    { 0, 0, 0, 0, "angry rock", "Angry rock." }, // 47
    { 0, 0, 0, 0, "shiny rock", "Shiny rock." }, // 48
    { 0, 0, 0, 0, "blackish rock", "Blackish rock." }, // 49
    { 0, 0, 0, 0, "rockfish", "Rockfish." }, // 50
    { 0, 0, 0, 0, "tin ingot", "Tin ingot." }, // 51
    { 1, 0, 0, 0, "storehouse key", "Storehouse key." }, // 52
    { 1, 0, 0, 0, "book", "A stack of paper wrapped in leather." }, // 53
    { 1, 1, 0, 0, "ENTER to quit", "Use it to quit the game." }, // 54
    { 0, 0, 0, 1, "potion", "A powerful healing potion." }, // 55
    { 0, 0, 0, 0, "running shoe", "Running shoe." }, // 56
    { 0, 0, 0, 0, "candle", "Candle." }, // 57
    { 0, 0, 0, 0, "seashell", "Seashell." }, // 58
    { 0, 0, 0, 0, "sea lantern", "Sea lantern." }, // 59
    { 1, 0, 0, 0, "twisted key", "Twisted key." }, // 60
    { 1, 0, 0, 0, "complication", "Complication." }, // 61
    { 0, 0, 0, 1, "hreb", "Healing herbs for the wounded warrior." }, // 62
    { 0, 0, 0, 0, "biscuit", "Biscuit." }, // 63
    { 0, 0, 0, 0, "ex-food", "Ex-food." }, // 64
    { 0, 0, 0, 0, "rat", "Rat." }, // 65
    { 0, 0, 0, 0, "rat", "Rat." }, // 66
    { 0, 0, 0, 1, "potion", "Bottle of some liquid." }, // 67
    { 0, 0, 0, 1, "potion", "Bottle of some liquid." }, // 68
    { 0, 0, 0, 1, "potion", "Bottle of some liquid." }, // 69
    { 0, 0, 0, 1, "potion", "Bottle of some liquid." }, // 70
    { 0, 0, 0, 1, "potion", "Bottle of some liquid." }, // 71
    { 0, 0, 0, 1, "potion", "Bottle of some liquid." }, // 72
    { 0, 0, 0, 0, "blanket", "Blanket." }, // 73
    { 0, 0, 0, 1, "tent", "Tent." }, // 74
    { 1, 1, 0, 0, "sickle", "Sickle." }, // 75
    { 0, 0, 0, 1, "minodoku", "This herb blisters your skin." }, // 76
    { 1, 0, 0, 0, "headdress", "Headdress." }, // 77
    { 1, 0, 0, 0, "key", "Key." }, // 78
    { 1, 0, 0, 0, "key", "Key." }, // 79
    { 1, 0, 0, 0, "key", "Key." }, // 80
    { 1, 0, 0, 0, "egg", "Huge, and very warm to the touch." }, // 81
    { 1, 1, 0, 0, "book", "A stack of paper wrapped in leather." }, // 82
} };
