#pragma once

#include "battle/encounter_builder.h"

// The builder of "Storyless: Katakana": enemies of the katakana recognition deck. It paces no
// deck, and storyless sessions never leave their open country, so its lists are not built in
// play.
class KatakanaEncounterBuilder final : public EncounterBuilder {
public:
    int egg_chance_code(int level) override;
    // 5 to 8 enemies of the kind the level names.
    EnemyList* build_random_list(int level) override;
    void reset_decks() override;

    // Kind 0: a basic katakana (type 1); kind 1: a voiced one (type 2); any other: any katakana
    // (type 6). True when the list grew.
    [[nodiscard]] bool add_enemy_of_kind(int kind);
};
