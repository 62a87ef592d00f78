#pragma once

#include "shell/windows/list_menu.h"
#include "shell/windows/message_box.h"

// The world's lists over 16 item words of the hero state (the inventory or the toolbag):
// row i shows the name of word first_word + i, an empty word an empty row. Every opening
// refills the rows from the hero state; the selected row's description shows below the list.
class ItemWordMenu : public FilledListMenu {
public:
    static constexpr int row_count = 16;

    ItemWordMenu(int first_word, int frame_x, int frame_y);

    // 16 rows, the selection at n (at most 15), the lists compacted, the names taken again.
    void fill(int n) override;
    void draw_window() override;

    // The item id of a row (0 for a row outside the list).
    int item_at(int row) const;

    int first_word;
    int frame_x;
    int frame_y;
    const char* row_names[row_count] = {};
};

// The inventory words 24 to 39, framed at (470, 60).
class InventoryMenu : public ItemWordMenu {
public:
    InventoryMenu();
};

// The toolbag words 44 to 59, framed at (438, 92).
class ToolbagMenu : public ItemWordMenu {
public:
    ToolbagMenu();
};

// The two answers of the equip lists, each taking the list's place on the stack.
struct EquipBoxes {
    MessageBox tool_set_box { "Tool set (press Enter to use)" };
    MessageBox refusal_box { "This can't be equipped." };

    // A tool in the row becomes the selected tool; anything else is refused.
    void equip(const ItemWordMenu& list, int row);
};

class EquipItemList : public InventoryMenu {
public:
    void on_choice(int row) override;
    EquipBoxes boxes;
};

class EquipToolList : public ToolbagMenu {
public:
    void on_choice(int row) override;
    EquipBoxes boxes;
};

// "Drop Tool": a row's tool leaves the toolbag unless it is a key item.
class DropToolList : public ToolbagMenu {
public:
    void on_choice(int row) override;
};

// The menu of the toolbag: "Equip Tool", "Drop Tool", "Continue".
class ToolMenu : public ListMenu {
public:
    static constexpr const char* const entry_texts[3] = { "Equip Tool", "Drop Tool", "Continue" };

    ToolMenu();
    void on_choice(int entry) override;

    EquipToolList equip_tool_list;
    DropToolList drop_tool_list;
};

// The world's main menu: "Status", "Use Item", "Equip Item", "Drop Item", "System Menu",
// "Continue". The status window and the use and drop lists are the world's: it sets them
// here, and each opens over the menu.
class WorldMenu : public ListMenu {
public:
    static constexpr const char* const entry_texts[6]
        = { "Status", "Use Item", "Equip Item", "Drop Item", "System Menu", "Continue" };

    WorldMenu();
    void on_choice(int entry) override;

    EquipItemList equip_item_list;
    ModalScreen* status_window = nullptr;
    ModalScreen* use_item_list = nullptr;
    ModalScreen* drop_item_list = nullptr;
};

extern WorldMenu world_menu;
extern ToolMenu tool_menu;

// The use of the toolbag: the tool menu over the current screen, first entry selected.
// Returns 0: the toolbag stays in the inventory.
int open_tool_set_menu();
