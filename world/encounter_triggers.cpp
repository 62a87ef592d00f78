/*
 * Decides whether the hero's place on the map leads to a battle, which battle it is and what a
 * victory brings. A successful roll sets a pending flag, which is cleared as the battle is
 * started, either from a list of the encounter builder for a numbered zone or from a deck of the
 * study registry elsewhere. Statue and spell battles skip the roll and set a victory hook first;
 * like pending encounters, they clear the reward when no battle starts. All questions about the
 * place go through encounter_ground.
 */
#include "world/encounter_triggers.h"

#include "base/random_range.h"
#include "battle/encounter_builder.h"
#include "battle/story_progress.h"
#include "learning/deck.h"
#include "learning/study_registry.h"
#include "state/hero_state.h"
#include "state/item_ids.h"

#include <cstdio>

EncounterGround* encounter_ground = nullptr;
int32_t encounter_pending = 0;
// The rewards and the message are globals because the victory hook and its text point at them
// after the function that started the battle has returned.
FlagReward statue_reward;
FlagReward spell_reward;
char spell_message[64] = {};
ModalScreen* last_opened_screen = nullptr;

namespace {

constexpr int64_t storyless_map = 43;
constexpr int32_t complication_item = 61; // turns the zone of maps 55 and 56 into level 20
constexpr int egg_nest_level = 33;
constexpr int first_statue_level = 22;

// The categories of the study registry (its source groups A to D), by the place that draws
// from them.
enum class Category : int {
    open_country = 1,
    cave = 2,
    rescued_cave = 3, // on the boat
    book = 4, // while the blank book is selected
};

// Without a ground the map is -1, which matches no zone, cave or open country, so the tests below
// answer no.
int64_t current_map() { return encounter_ground ? encounter_ground->map_number() : -1; }

bool hero_on_hill() { return encounter_ground && encounter_ground->is_hill(); }
bool hero_on_forest() { return encounter_ground && encounter_ground->is_forest(); }
bool hero_on_water() { return encounter_ground && encounter_ground->is_water(); }

bool repel_active() { return hero_state.repel_ticks() > 0; }

bool is_open_country(int64_t map)
{
    switch (map) {
    case 0:
    case 1:
    case 23:
    case 40:
    case storyless_map:
    case 54:
    case 78:
    case 79:
    case 80:
        return true;
    default:
        return false;
    }
}

Deck* category_deck(StudyRegistry& registry, Category category)
{
    switch (category) {
    case Category::open_country:
        return registry.deck_a();
    case Category::cave:
        return registry.deck_b();
    case Category::rescued_cave:
        return registry.deck_c();
    case Category::book:
        return registry.deck_d();
    }
    return nullptr;
}

BattleSources category_sources(StudyRegistry& registry, Category category)
{
    BattleSources sources;
    sources.deck = category_deck(registry, category);
    switch (category) {
    case Category::open_country:
        sources.first = registry.first_a();
        sources.second = registry.second_a();
        sources.third = registry.third_a();
        break;
    case Category::cave:
        sources.first = registry.first_b();
        sources.second = registry.second_b();
        sources.third = registry.third_b();
        break;
    case Category::rescued_cave:
        sources.first = registry.first_c();
        sources.second = registry.second_c();
        sources.third = registry.third_c();
        break;
    case Category::book:
        sources.first = registry.first_d();
        sources.second = registry.second_d();
        sources.third = registry.third_d();
        break;
    }
    return sources;
}

bool has_deck(StudyRegistry* registry, Category category)
{
    // Accepts a null registry, so callers need no test of their own.
    return registry && category_deck(*registry, category);
}

// Hands the battle category c of the registry: the registry prepares, the category's deck
// takes the first list as its partner and the battle draws from the deck's fresh batch and the
// three lists.
bool hand_category(PreparedBattle battle, StudyRegistry* registry, Category category)
{
    // The registry prepares before its decks and lists are read. It must not be null here; the
    // callers test it.
    registry->prepare_battle();
    BattleSources sources = category_sources(*registry, category);
    // Needed for open country, whose caller tests the registry but not the deck.
    if (!sources.deck)
        return false;
    sources.batch = sources.deck->set_partner(sources.first);
    prepared_battles->start_terrain_battle(battle, sources);
    last_opened_screen = prepared_battles->battle_screen();
    return true;
}

bool has_screen() { return prepared_battles && prepared_battles->has_battle_screen(); }

bool has_battle(PreparedBattle battle) { return prepared_battles && prepared_battles->has_battle(battle); }

} // namespace

// Gives the battle level of the current map, or 0 where there is no zone. Runs of maps are shifted
// by a constant: 10 to 13 give 1 to 4, 18 to 21 give 5 to 8, 29 to 31 give 9 to 11. Levels 22 to
// 26 are not returned for any map; statue battles count from 22.
int encounter_zone()
{
    const int64_t map = current_map();
    if (map >= 10 && map <= 13)
        return static_cast<int>(map - 9);
    if (map >= 18 && map <= 21)
        return static_cast<int>(map - 13);
    if (map >= 29 && map <= 31)
        return static_cast<int>(map - 20);
    if (map >= 109 && map <= 113)
        return 33;
    switch (map) {
    case 55:
    case 56:
        // The level depends on what the hero carries, so it can change while he stays on the map
        // and should not be kept between calls.
        return story_progress.carries(complication_item) ? 20 : 12;
    case 57:
        return 13;
    case 58:
        return 14;
    case 60:
        return 15;
    case 61:
        return 16;
    case 73:
        return 17;
    case 59:
    case 74:
        return 18;
    case 75:
        return 19;
    case 76:
    case 77:
        return 20;
    case 152:
        return 21;
    case 83:
    case 153:
        // These two maps become a zone only with the headdress or once the stage 7 word is set;
        // until then they count as no zone.
        return story_progress.carries(item_id::headdress)
                || hero_state.story_word_set(HeroState::stage_7_word)
            ? 27
            : 0;
    case 106:
        return 28;
    case 136:
    case 137:
    case 138:
        return 29;
    case 139:
    case 140:
    case 141:
    case 142:
        return 30;
    case 107:
    case 108:
        return 31;
    case 134:
    case 135:
        return 32;
    default:
        return 0;
    }
}

bool in_encounter_zone() { return encounter_zone() > 0; }

// The odd maps 85 to 95 are caves 2 to 7 and map 97 is cave 1; 0 means the map is none of them.
int cave_number()
{
    switch (current_map()) {
    case 85:
        return 2;
    case 87:
        return 3;
    case 89:
        return 4;
    case 91:
        return 5;
    case 93:
        return 6;
    case 95:
        return 7;
    case 97:
        return 1;
    default:
        return 0;
    }
}

bool in_cave() { return cave_number() > 0; }

// Maps 10 to 13 keep their zone levels 1 to 4 after the rescue, so code that treats zones
// specially has to ask this rule as well.
bool rescue_cave_rule()
{
    const int64_t map = current_map();
    return hero_state.story_word_set(HeroState::rescue_done_word) && map >= 10 && map <= 13;
}

bool book_selected() { return hero_state.selected_tool() == item_id::blank_book; }

bool encounters_possible_here()
{
    if (!encounter_ground || hero_on_hill())
        return false;
    if (in_encounter_zone() || in_cave() || rescue_cave_rule())
        return true;
    return is_open_country(current_map());
}

bool encounter_roll()
{
    // A zone leaves the whole roll to the builder, before hills, terrain or the repel are looked
    // at. Without a builder no encounter comes.
    if (in_encounter_zone() && !rescue_cave_rule())
        return encounter_builder && encounter_builder->zone_encounter_roll(encounter_zone());
    if (!encounters_possible_here())
        return false;
    // Forest is tested before the gold rules, so gold and escapes play no part there.
    if (hero_on_forest())
        return chance_in(repel_active() ? 32 : 4);
    if (rescue_cave_rule())
        return chance_in(repel_active() ? 32 : 16);
    // The repel makes no difference on cave water.
    if (in_cave() && hero_on_water())
        return chance_in(32);
    // The ground is not null here, because encounters_possible_here has already refused a missing
    // one.
    if (!encounter_ground->is_land() || hero_on_hill())
        return false;
    // The richer the hero, the likelier an attack; every escape makes it likelier still.
    const uint64_t gold = hero_state.gold();
    // Held in 64 bits so that the products below cannot overflow.
    const uint64_t flees = static_cast<uint32_t>(flee_count);
    uint64_t k;
    uint32_t n;
    if (gold == 0)
        return false;
    if (gold <= 99) {
        // Below 1000 gold the repel stops attacks outright; from 1000 on it only widens the range
        // to 1000.
        if (repel_active())
            return false;
        k = flees + 1;
        n = 100;
    } else if (gold <= 999) {
        if (repel_active())
            return false;
        k = 5 * flees + 1;
        n = 100;
    } else if (gold <= 4999) {
        k = 10 * flees + 1;
        n = repel_active() ? 1000 : 100;
    } else {
        k = 20 * flees + 1;
        n = repel_active() ? 1000 : 50;
    }
    // With 500 gold and two escapes, k is 5 * 2 + 1 = 11, compared with a draw from
    // random_range(100). With 5000 gold and no escape it is 1 against random_range(50).
    return k >= random_range(n);
}

// Returns whether the roll succeeded, not whether a battle started: the result of the request is
// dropped.
bool maybe_encounter()
{
    const bool rolled = encounter_roll();
    if (rolled)
        (void)request_encounter();
    return rolled;
}

bool request_encounter()
{
    encounter_pending = 1;
    return run_pending_encounter();
}

bool run_pending_encounter()
{
    if (!encounter_pending)
        return false;
    // Cleared before the start, so an encounter that cannot start is not tried again on the next
    // call.
    encounter_pending = 0;
    const bool started = start_encounter();
    // A find or an egg set for this battle must not go to a later victory.
    if (!started)
        clear_battle_reward();
    return started;
}

bool start_encounter()
{
    if (in_encounter_zone()) {
        // The rescued caves are fought from the boat, as open country.
        if (!rescue_cave_rule()) {
            const int level = encounter_zone();
            if (!encounter_builder)
                return false;
            // A zone for which the builder has no battles falls through to the open-country battle
            // at the end, whereas a missing builder gives no battle at all.
            if (encounter_builder->has_zone_battles(level))
                return start_built_battle(encounter_builder.get(), level, false);
        }
    } else if (!encounters_possible_here()) {
        return false;
    }
    return start_open_country_battle(current_study_registry);
}

bool start_built_battle(EncounterBuilder* builder, int level, bool boss)
{
    if (!builder)
        return false;
    // The decks are reset before the list is built from them.
    builder->reset_decks();
    EnemyList* list = boss ? builder->build_boss_list(level) : builder->build_random_list(level);
    if (!has_screen() || !has_battle(PreparedBattle::zone))
        return false;
    prepared_battles->start_zone_battle(list);
    last_opened_screen = prepared_battles->battle_screen();
    return true;
}

// Tries the sources in a fixed order: cave, rescued cave, book, open country. The order matters,
// because the first that fits decides both the deck and the prepared battle.
bool start_open_country_battle(StudyRegistry* registry)
{
    PreparedBattle terrain = PreparedBattle::plain;
    if (hero_on_forest())
        terrain = PreparedBattle::forest;
    else if (hero_on_water())
        terrain = PreparedBattle::water;

    // Comes before the refusal of water below, since caves do have water battles.
    if (in_cave() && has_battle(terrain) && has_screen() && has_deck(registry, Category::cave))
        return hand_category(terrain, registry, Category::cave);
    // The boat battle is used whatever the terrain, so this too has to stand before the refusal of
    // water.
    if (rescue_cave_rule() && has_screen() && has_battle(PreparedBattle::boat)
        && has_deck(registry, Category::rescued_cave))
        return hand_category(PreparedBattle::boat, registry, Category::rescued_cave);
    // Water outside the caves has no battle.
    if (terrain == PreparedBattle::water)
        return false;
    if (book_selected() && registry) {
        if (!has_screen())
            return false;
        // With the book selected but no deck or battle for it, the open-country battle below is
        // tried instead.
        if (has_battle(terrain) && has_deck(registry, Category::book))
            return hand_category(terrain, registry, Category::book);
    }
    if (has_screen() && has_battle(terrain) && registry)
        return hand_category(terrain, registry, Category::open_country);
    return false;
}

bool statue_battle(int statue, int32_t* flag_word)
{
    // A word that is already set means no second battle; it returns before the reward is touched.
    if (!flag_word || *flag_word != 0)
        return false;
    // The hook is set before the battle starts and taken back if it does not, so a later victory
    // cannot crack this statue.
    statue_reward.flag_word = flag_word;
    victory_hook = &statue_reward;
    victory_hook_text = statue_cracked_text;
    // Statue 3 fights at level 25, with the boss list instead of a random one.
    const bool started = start_built_battle(encounter_builder.get(), statue + first_statue_level, true);
    if (!started)
        clear_battle_reward();
    return started;
}

bool start_spell_battle(int spell, int32_t* flag_word)
{
    std::snprintf(spell_message, sizeof spell_message, "You learned the spell %s!", spell_name(spell));
    spell_reward.flag_word = flag_word;
    victory_hook = &spell_reward;
    victory_hook_text = spell_message;
    // Stays null without a builder or without spell battles, so those cases and a missing screen
    // or battle all end in the one clean-up below.
    EnemyList* list = nullptr;
    if (encounter_builder) {
        encounter_builder->reset_decks();
        if (encounter_builder->has_spell_battles())
            list = encounter_builder->build_spell_list(spell);
    }
    if (!list || !has_screen() || !has_battle(PreparedBattle::zone)) {
        // No battle teaches the spell; no later victory does either.
        clear_battle_reward();
        return false;
    }
    prepared_battles->start_zone_battle(list);
    last_opened_screen = prepared_battles->battle_screen();
    return true;
}

bool builder_accepts() { return encounter_builder && encounter_builder->has_spell_battles(); }

const char* spell_name(int spell)
{
    // Katakana, EUC-JP.
    static const char* const names[] = {
        "ERROR",
        "\xA5\xCB\xA5\xC1", // ニチ
        "\xA5\xB2\xA5\xC4", // ゲツ
        "\xA5\xAB", // カ
        "\xA5\xB9\xA5\xA4", // スイ
        "\xA5\xE2\xA5\xAF", // モク
        "\xA5\xAD\xA5\xF3", // キン
        "\xA5\xC9", // ド
    };
    // A number outside 1 to 7 gives the name in slot 0, so callers get a printable string in any
    // case.
    return spell >= 1 && spell <= 7 ? names[spell] : names[0];
}

NestVisit visit_egg_nest()
{
    const int code = encounter_builder ? encounter_builder->egg_chance_code(egg_nest_level) : 0;
    // A hero who already carries an egg gets neither a new one nor a battle.
    if (story_progress.carries(item_id::egg))
        return NestVisit::egg_carried;
    // Indexed by the builder's code: 1 draws with 50, 2 with 10 and 3 with 3. Slot 0 only fills
    // the place, as code 0 is excluded by the test below.
    static constexpr uint32_t egg_chances[] = { 0, 50, 10, 3 };
    if (code >= 1 && code <= 3 && chance_in(egg_chances[code])) {
        // Set before the battle is requested; if none starts, run_pending_encounter clears it
        // again.
        battle_reward_item = item_id::egg;
        battle_reward_text = egg_found_text;
    }
    // The battle is requested whether or not an egg was found; the find only decides what a
    // victory brings.
    return request_encounter() ? NestVisit::battle_started : NestVisit::no_battle;
}
