#include "battle/session_battles.h"

#include "battle/battle.h"
#include "battle/battle_screen.h"

#include <memory>

BattleScreen* battle_screen = nullptr;
GridBattle* forest_battle = nullptr;
GridBattle* plain_battle = nullptr;
GridBattle* boat_battle = nullptr;
WaterBattle* water_battle = nullptr;
ZoneBattle* zone_battle = nullptr;

namespace {

// What the globals point at, while a session runs.
struct SessionBattles {
    std::unique_ptr<BattleScreen> screen;
    std::unique_ptr<GridBattle> forest;
    std::unique_ptr<GridBattle> plain;
    std::unique_ptr<GridBattle> boat;
    std::unique_ptr<ZoneBattle> zone;
    std::unique_ptr<WaterBattle> water;
};

SessionBattles session_battles;

template <typename Screen> bool create_with()
{
    free_battles();
    SessionBattles& b = session_battles;
    b.screen = std::make_unique<Screen>();
    b.forest = std::make_unique<GridBattle>(GridBattleStage::forest_background);
    b.plain = std::make_unique<GridBattle>(GridBattleStage::plain_background);
    b.boat = std::make_unique<GridBattle>(GridBattleStage::boat_background);
    b.zone = std::make_unique<ZoneBattle>();
    b.water = std::make_unique<WaterBattle>();
    battle_screen = b.screen.get();
    forest_battle = b.forest.get();
    plain_battle = b.plain.get();
    boat_battle = b.boat.get();
    zone_battle = b.zone.get();
    water_battle = b.water.get();
    return true;
}

}

bool create_battles() { return create_with<StorylessBattleScreen>(); }

bool create_story_battles() { return create_with<StoryBattleScreen>(); }

void free_battles()
{
    SessionBattles& b = session_battles;
    battle_screen = nullptr;
    forest_battle = nullptr;
    plain_battle = nullptr;
    boat_battle = nullptr;
    zone_battle = nullptr;
    water_battle = nullptr;
    b.screen.reset();
    b.forest.reset();
    b.plain.reset();
    b.boat.reset();
    b.zone.reset();
    b.water.reset();
}
