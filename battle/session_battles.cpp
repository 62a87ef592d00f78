/*
 * Owns the battle screen and the battles of a session and hands them to the world. One static
 * struct holds the owning pointers, while the globals and the prepared battles object only borrow
 * from it, so both have to change together. Creating frees the old set, builds the new one and
 * then publishes it; freeing withdraws the pointers before deleting the objects. To start a
 * battle, the world goes through the prepared battles object, which sets up the battle and then
 * pushes the screen with it.
 */
#include "battle/session_battles.h"

#include "battle/battle.h"
#include "battle/battle_rewards.h"
#include "battle/battle_screen.h"
#include "battle/prepared_battles.h"
#include "learning/deck.h"
#include "shell/screens/run_state.h"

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

// Gives null for the zone kind as well as for a battle that does not exist. That is why has_battle
// tests the zone first, and why starting a terrain battle with the zone kind ends as if no battle
// were found.
StudyBattle* terrain_battle(PreparedBattle kind)
{
    switch (kind) {
    case PreparedBattle::forest:
        return forest_battle;
    case PreparedBattle::plain:
        return plain_battle;
    case PreparedBattle::boat:
        return boat_battle;
    case PreparedBattle::water:
        return water_battle;
    case PreparedBattle::zone:
        break;
    }
    return nullptr;
}

// The session's battles as the world starts them: each start hands the battle its sources or
// enemies and pushes the battle screen over the current screen. A start that finds no battle
// drops the reward set for it.
class SessionPreparedBattles final : public PreparedBattles {
public:
    bool has_battle_screen() const override { return ::battle_screen != nullptr; }
    bool has_battle(PreparedBattle kind) const override
    {
        return kind == PreparedBattle::zone ? zone_battle != nullptr : terrain_battle(kind) != nullptr;
    }
    void start_zone_battle(EnemyList* list) override
    {
        if (!::battle_screen || !zone_battle) {
            clear_battle_reward();
            return;
        }
        // The battle receives its enemies before the screen is pushed with it.
        zone_battle->start(list);
        ::battle_screen->push_over(current_screen, zone_battle);
    }
    void start_terrain_battle(PreparedBattle kind, const BattleSources& sources) override
    {
        StudyBattle* battle = terrain_battle(kind);
        if (!::battle_screen || !battle) {
            clear_battle_reward();
            return;
        }
        battle->start(sources.deck, sources.batch, sources.first, sources.second, sources.third);
        ::battle_screen->push_over(current_screen, battle);
    }
    ModalScreen* battle_screen() override { return ::battle_screen; }
};

SessionPreparedBattles session_prepared_battles;

template <typename Screen> bool create_with()
{
    // With the old set gone first, the globals are null while the new objects are being
    // constructed.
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
    // Published last, when all the pointers it answers from are set.
    prepared_battles = &session_prepared_battles;
    return true;
}

}

bool create_battles() { return create_with<StorylessBattleScreen>(); }

bool create_story_battles() { return create_with<StoryBattleScreen>(); }

void free_battles()
{
    SessionBattles& b = session_battles;
    // Withdraws only this session's object; a different one registered in the meantime stays.
    if (prepared_battles == &session_prepared_battles)
        prepared_battles = nullptr;
    // Cleared before the deletions below, so no global points at a destroyed object at any moment.
    // Resetting empty pointers does nothing, so a second call is harmless.
    battle_screen = nullptr;
    forest_battle = nullptr;
    plain_battle = nullptr;
    boat_battle = nullptr;
    zone_battle = nullptr;
    water_battle = nullptr;
    // The screen goes before the battles, since push_over has handed it a pointer to one of them.
    b.screen.reset();
    b.forest.reset();
    b.plain.reset();
    b.boat.reset();
    b.zone.reset();
    b.water.reset();
}
