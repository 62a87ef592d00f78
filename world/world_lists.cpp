/*
 * Connects the in-game menu to the inventory and study data: the status window gathers its lines
 * before it opens, and the lists act on a row and then refill.
 */
#include "world/world_lists.h"

#include "learning/study_registry.h"
#include "state/inventory.h"
#include "world/items.h"
#include "world/status_window.h"

#include <algorithm>

WorldStatusWindow world_status_window;
UseItemList use_item_list;
DropItemList drop_item_list;

void WorldStatusWindow::open_over(Screen* below)
{
    // Without a registry the level stays 0 and no study lines are shown.
    long level = 0;
    StatusLines lines {};
    int count = 0;
    if (StudyRegistry* registry = current_study_registry) {
        level = registry->level();
        count = std::clamp(registry->status_lines(lines), 0, status_line_count);
    }
    const char* texts[status_line_count];
    for (int i = 0; i < status_line_count; ++i) {
        // Zeroing the last character ends the string even when a line was filled completely.
        lines[i].back() = 0;
        texts[i] = lines[i].data();
    }
    fill_hero_status(*this, level, texts, count);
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
