/*
 * Runs a shop as a list menu whose goods, prices and width come from the derived class. fill turns
 * them into row texts kept in the screen's own buffers, and the list's entries point to those. A
 * choice goes through buy to buy_item, which changes the hero's gold and inventory, and fill then
 * runs again so that the rows match the new state.
 */
#include "shell/windows/shop_screen.h"

#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"
#include "shell/windows/item_boxes.h"
#include "shell/windows/message_box.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "state/item_table.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

bool buy_item(Screen* shop, int item, int price)
{
    // Static, so the boxes still exist when they are drawn after this function has returned.
    static MessageBox too_rich("I don't believe all this is your money!");
    static MessageBox too_poor("You don't have enough to pay for it.");
    static MessageBox no_room("You have no room left to carry that.");
    if (hero_state.gold() == hero_state.gold_cap() && !hero_state.boat_owned()) {
        too_rich.open_over(shop);
        return false;
    }
    // Gold is unsigned, so this must precede the subtraction: 50 - 80 would wrap to a huge amount.
    // A negative price converts to a huge one and is normally refused here.
    if (hero_state.gold() < static_cast<uint32_t>(price)) {
        too_poor.open_over(shop);
        return false;
    }
    if (!has_room_for(item)) {
        no_room.open_over(shop);
        return false;
    }
    hero_state.set_gold(hero_state.gold() - static_cast<uint32_t>(price));
    add_item(item);
    return true;
}

// One of the 16 rows is kept for "Exit".
int ShopScreen::shown_goods() const { return std::clamp(goods_count(), 0, max_rows - 1); }

const char* ShopScreen::row_text(int row)
{
    if (row < 0 || row >= shown_goods())
        return "Exit";
    char text[128];
    std::snprintf(text, sizeof text, "%s %d", item_name(goods_item(row)), goods_price(row));
    // Names and prices are ASCII; the cut keeps any two-byte character whole all the same.
    const int limit = std::clamp(width(), 0, max_width);
    int length = 0;
    for (const char* p = text; *p != 0;) {
        // A high byte and its successor count as one character. At a limit of 20, a two-byte
        // character met at length 19 is left out whole. The limit never exceeds 63, which leaves
        // room for the final null.
        const int size = static_cast<uint8_t>(*p) >= 0x80 && p[1] != 0 ? 2 : 1;
        if (length + size > limit)
            break;
        for (int i = 0; i < size; ++i)
            row_texts[row][length++] = *p++;
    }
    row_texts[row][length] = 0;
    return row_texts[row];
}

void ShopScreen::fill()
{
    // Three goods make 4 entries: rows 0 to 2 are goods and row 3 is "Exit".
    entry_count = shown_goods() + 1;
    for (int row = 0; row < entry_count; ++row)
        entry_texts[row] = row_text(row);
    entries = entry_texts;
    compact_inventory();
    rows = max_rows;
    columns = width();
    x = 16;
    y = 80;
}

void ShopScreen::open_over(Screen* below)
{
    // The base class opens the list from the entries and sizes set here, so they must be ready
    // first.
    fill();
    ListMenu::open_over(below);
}

void ShopScreen::buy(int row)
{
    if (row >= 0 && row < shown_goods()) {
        // A refusal has shown its message over the shop already.
        (void)buy_item(this, goods_item(row), goods_price(row));
        fill();
    } else {
        close();
    }
}

void ShopScreen::draw_window()
{
    ListMenu::draw_window();
    // "Exit" has no item to describe, and goods_item must not be asked for its row.
    if (selection >= 0 && selection < shown_goods())
        item_description_box(goods_item(selection), 152, 380);
    const std::string gold = std::to_string(static_cast<int32_t>(hero_state.gold()));
    const char* gold_lines[2] = { "  Gold", gold.c_str() };
    draw_framed_text(current_frame_style, gold_lines, 2, 48, 16, 7, 2);
    inventory_list_window();
}
