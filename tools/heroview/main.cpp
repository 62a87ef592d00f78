// heroview FOLDER: draws the hero's windows with the built "qmd.wad" over a stand-in scene,
// for a made-up hero, and writes the frames into FOLDER as <name>.bmp.

#include "shell/windows/hero_status_window.h"
#include "shell/windows/message_box.h"
#include "shell/windows/shop_screen.h"
#include "state/game_clock.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "state/save_files.h"
#include "tools/viewer/grass_scene.h"
#include "tools/viewer/viewer.h"
#include "world/hero_world.h"
#include "world/rest.h"
#include "world/rest_windows.h"
#include "world/status_window.h"
#include "world/world_lists.h"

#include <cstdio>
#include <string>

namespace {

// The stand-in scene answers for the world as a village map would.
class Scene : public GrassScene, public HeroWorld {
public:
    Screen* world_screen() override { return this; }
    int current_map() const override { return 8; }
    int hero_column() const override { return 9; }
    int hero_row() const override { return 7; }
    Direction hero_facing() const override { return Direction::down; }
    bool hero_aboard() const override { return false; }
    uint32_t terrain_at(int, int) const override { return 0; }
    bool escape_blocked() const override { return false; }
    bool escape_allowed() const override { return false; }
    void warp_to_escape_point() override { }
    bool encounters_possible_here() const override { return false; }
    void request_encounter() override { }
    void set_battle_reward(int, const char*) override { }
    void nudge_objects_in_front() override { }
};

// A hero half-way through the story.
void make_hero()
{
    new_hero_state();
    hero_state.set_health(83);
    hero_state.set_maximum_health(112);
    hero_state.set_gold(1234);
    hero_state.set_word(HeroState::experience_word, 5678);
    hero_state.set_word(HeroState::weapon_word, 2);
    hero_state.set_word(HeroState::outfit_word, 1);
    for (int item : { item_id::toolbag, item_id::herb, item_id::cinquefoil, item_id::potion, item_id::sickle,
             item_id::pick, item_id::chankonabe, item_id::odaicon_blessing, item_id::tent, 12, 46,
             item_id::book })
        add_item(item);
    hero_state.set_selected_tool(item_id::sickle);
}

// The village shop's goods: the whistle, the herb, the holy water and sand, the slime shaker and
// the shark repellant, then the next errand's good at its errand price.
class VillageShop : public ShopScreen {
public:
    int goods_count() const override { return 7; }
    int goods_item(int row) const override
    {
        constexpr int items[7] = { 18, 1, 2, 3, 5, 4, 12 };
        return row >= 0 && row < 7 ? items[row] : 0;
    }
    int goods_price(int row) const override
    {
        constexpr int prices[7] = { 20, 30, 120, 200, 400, 1000, 50 };
        return row >= 0 && row < 7 ? prices[row] : 0;
    }
    int width() const override { return 26; }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: heroview FOLDER\n");
        return 2;
    }
    frame_folder = argv[1];
    if (!start_viewer(WorldData::skipped))
        return 1;
    refresh_game_clock();
    Scene scene;
    hero_world = &scene;
    current_screen = &scene;
    make_hero();

    HeroStatusWindow status;
    const char* const study_lines[3]
        = { "   Kanji: 214", "Regular Reading Words: 57", "Special Reading Words: 9" };
    fill_hero_status(status, 7, study_lines, 3);
    status.open_over(&scene);
    shoot("status_window");
    status.close();

    connect_world_menu();
    world_menu.open_over(&scene);
    world_menu.selection = 1;
    world_menu.on_choice(1);
    use_item_list.selection = 2;
    shoot("use_item_list");
    use_item_list.on_choice(2);
    shoot("use_item_message");
    current_screen->on_char(' ');
    shoot("use_item_refilled");
    use_item_list.close();
    world_menu.close();

    VillageShop shop;
    shop.open_over(&scene);
    shop.selection = 1;
    shoot("shop");
    hero_state.set_gold(100);
    shop.on_choice(5);
    shoot("shop_refusal");
    current_screen->on_char(' ');
    shop.on_choice(1);
    shoot("shop_bought");
    shop.close();

    // Waking at an inn after four days with too little gold.
    hero_state.set_gold(5);
    hero_state.set_health(40);
    hero_state.set_rest_kind(RestKind::inn);
    hero_state.set_rest_time(static_cast<uint32_t>(game_now()) - 300 * 3600);
    wake_up();
    for (int k = 0; auto* box = dynamic_cast<MessageBox*>(current_screen); ++k) {
        shoot(("wake_up_" + std::to_string(k)).c_str());
        box->on_char(' ');
    }

    // A camp rest: save_number -1 writes nothing, so the prompt follows.
    save_number = -1;
    rest_and_save(RestKind::camp);
    shoot("camp_prompt");
    current_screen->on_char(' ');
    run_ticks(60);
    shoot("farewell_fading");
    run_ticks(70);
    shoot("farewell");

    current_screen = &scene;
    SaveErrorBox error;
    error.open_over(&scene);
    shoot("save_error");
    error.close();
    return 0;
}
