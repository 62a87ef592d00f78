#pragma once

#include "shell/windows/hero_status_window.h"
#include "shell/windows/item_menus.h"

// The world's own entries of the in-game menu: the status window and the use and drop lists of
// the inventory.

// The status window, filled each time it opens: the hero's lines, then the level and the count
// lines of the running game's study registry.
class WorldStatusWindow : public HeroStatusWindow {
public:
    void open_over(Screen* below) override;
};

// "Use Item": a row's item is used (tools are used with ENTER instead); the list is refilled on
// the same row.
class UseItemList : public InventoryMenu {
public:
    void on_choice(int row) override;
};

// "Drop Item": a row's item is dropped unless it is a key item; the list is refilled on the same
// row.
class DropItemList : public InventoryMenu {
public:
    void on_choice(int row) override;
};

extern WorldStatusWindow world_status_window;
extern UseItemList use_item_list;
extern DropItemList drop_item_list;

// Gives the in-game menu its status window and its use and drop lists; the world runs it when it
// is built.
void connect_world_menu();
