#pragma once

class ModalScreen;

// How scripts start battles: the running game's encounter rules fill these in. While one is
// missing, no battle starts from a script and its step parks the script.
struct ScriptBattles {
    // Asks for a battle where the hero stands and starts it at once; the battle screen it
    // opened, or null when none can start here.
    ModalScreen* (*start_battle)() = nullptr;
    // The rating 0 to 3 that the running game's encounter builder gives a zone.
    int (*zone_rating)(int zone) = nullptr;
};

extern ScriptBattles script_battles;
