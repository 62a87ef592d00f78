#include "world/world_lists.h"

#include "state/inventory.h"
#include "world/items.h"
#include "world/status_window.h"

WorldStatusWindow world_status_window;
UseItemList use_item_list;
DropItemList drop_item_list;

void WorldStatusWindow::open_over(Screen* below)
{
    fill_hero_status(*this, 1, nullptr, 0);
    HeroStatusWindow::open_over(below);
}

void UseItemList::on_choice(int row)
{
    use_inventory_row(row);
    fill(row);
}

void DropItemList::on_choice(int row)
{
    drop_inventory_row(row);
    fill(row);
}

void connect_world_menu()
{
    world_menu.status_window = &world_status_window;
    world_menu.use_item_list = &use_item_list;
    world_menu.drop_item_list = &drop_item_list;
}
