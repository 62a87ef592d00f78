/*
 * Runs the menus and lists through which items are equipped and dropped. Choosing in a menu opens
 * a list over it, and opening fills the list from the hero state. A choice in a list looks its
 * item up again by row through item_at. The rows hold names taken at the last fill, so a list that
 * changes the hero state must fill itself again, as the drop list does.
 */
#include "shell/windows/item_menus.h"

#include "shell/windows/item_boxes.h"
#include "shell/windows/system_menu.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "state/item_table.h"

#include <algorithm>

WorldMenu world_menu;
ToolMenu tool_menu;

ItemWordMenu::ItemWordMenu(int first_word, int frame_x, int frame_y)
    : first_word(first_word)
    , frame_x(frame_x)
    , frame_y(frame_y)
{
    entries = row_names;
}

void ItemWordMenu::fill(int n)
{
    entry_count = row_count;
    // Matters for a fill outside opening, such as after a drop; opening sets the selection to 0
    // afterwards.
    selection = std::clamp(n, 0, row_count - 1);
    // Comes before the names are taken, since compacting can move items to other rows.
    compact_inventory();
    for (int row = 0; row < row_count; ++row)
        row_names[row] = item_name(item_at(row));
    entries = row_names;
    rows = row_count;
    columns = 16;
    x = frame_x;
    y = frame_y;
}

void ItemWordMenu::draw_window()
{
    ListMenu::draw_window();
    // The list's frame is 18 tiles or 288 pixels high, so the box starts 32 pixels below it.
    item_description_box(item_at(selection), 288, 320 + y);
}

int ItemWordMenu::item_at(int row) const
{
    return row >= 0 && row < row_count ? hero_state.word(first_word + row) : 0;
}

InventoryMenu::InventoryMenu()
    : ItemWordMenu(HeroState::first_inventory_word, 470, 60)
{
}

ToolbagMenu::ToolbagMenu()
    : ItemWordMenu(HeroState::first_toolbag_word, 438, 92)
{
}

void EquipBoxes::equip(const ItemWordMenu& list, int row)
{
    const int item = list.item_at(row);
    // Refusal is the default; a row whose record is no tool leaves the selected tool as it was.
    MessageBox* box = &refusal_box;
    if (item_table.record(item).is_tool()) {
        hero_state.set_selected_tool(item);
        box = &tool_set_box;
    }
    // The box takes the list's place: closing it returns to the menu below the list.
    box->open_over(list.parent);
}

void EquipItemList::on_choice(int row) { boxes.equip(*this, row); }

void EquipToolList::on_choice(int row) { boxes.equip(*this, row); }

void DropToolList::on_choice(int row)
{
    // Key items leave before anything is changed.
    if (item_table.record(item_at(row)).is_key_item())
        return;
    if (row >= 0 && row < row_count)
        hero_state.set_word(first_word + row, 0);
    // Closes the gap and renews the names, with the selection kept on the same row.
    fill(row);
    // Has to follow the clearing of the word; before it, the dropped tool would still be in the
    // toolbag.
    drop_selected_tool_if_gone();
}

ToolMenu::ToolMenu() { lay_out(entry_texts, 3, 64, 64, 12); }

void ToolMenu::on_choice(int entry)
{
    if (entry == 0)
        equip_tool_list.open_over(this);
    else if (entry == 1)
        drop_tool_list.open_over(this);
    else
        close();
}

WorldMenu::WorldMenu() { lay_out(entry_texts, 6, 32, 32, 12); }

void WorldMenu::on_choice(int entry)
{
    ModalScreen* opened = nullptr;
    switch (entry) {
    case 0:
        opened = status_window;
        break;
    case 1:
        opened = use_item_list;
        break;
    case 2:
        opened = &equip_item_list;
        break;
    case 3:
        opened = drop_item_list;
        break;
    case 4:
        opened = &system_menu;
        break;
    case 5:
    default:
        close();
        return;
    }
    // The status window and the use and drop lists are null until they are set from outside;
    // choosing one before that leaves the menu open.
    if (opened)
        opened->open_over(this);
}

int open_tool_set_menu()
{
    tool_menu.open_over(current_screen);
    return 0;
}
