/*
 * Holds the next victory's reward; clearing drops item and hook but leaves both texts.
 */
#include "battle/battle_rewards.h"

int32_t battle_reward_item = 0;
const char* battle_reward_text = nullptr;
VictoryHook* victory_hook = nullptr;
const char* victory_hook_text = nullptr;
int32_t flee_count = 0;

void clear_battle_reward()
{
    battle_reward_item = 0;
    victory_hook = nullptr;
}
