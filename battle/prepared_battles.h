#pragma once

class Deck;
class DeckBatch;
class EnemyList;
class ModalScreen;
class QuestionSource;

// The five battles a session prepares, by the place they are fought in.
enum class PreparedBattle : int {
    forest, // open country, forest tiles
    plain, // open country, other land
    boat, // on the boat in the rescued caves
    water, // water tiles of the caves
    zone, // enemies listed by the encounter builder
};

// What a terrain battle draws its questions from: a deck, the batch the deck built with its
// partner, and three question sources of one registry category.
struct BattleSources {
    Deck* deck = nullptr;
    DeckBatch* batch = nullptr;
    QuestionSource* first = nullptr;
    QuestionSource* second = nullptr;
    QuestionSource* third = nullptr;
};

// The session's battle screen and prepared battles, as the world starts them. A start hands
// the battle its enemies or sources and pushes the battle screen over the current screen.
class PreparedBattles {
public:
    virtual bool has_battle_screen() const = 0;
    virtual bool has_battle(PreparedBattle battle) const = 0;
    // The zone battle fights the list's enemies (an empty list too).
    virtual void start_zone_battle(EnemyList* list) = 0;
    virtual void start_terrain_battle(PreparedBattle battle, const BattleSources& sources) = 0;
    // The screen a started battle runs on.
    virtual ModalScreen* battle_screen() = 0;

protected:
    ~PreparedBattles() = default;
};

// The running session's battles; null outside a session.
extern PreparedBattles* prepared_battles;
