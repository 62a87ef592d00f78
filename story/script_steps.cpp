/*
 * Carries out the single steps of event scripts, which change the hero's state, open windows or do
 * both. A step that waits puts itself into the window it opened as callback; a step that is done
 * at once calls finish() last, so that whatever follows finds its changes made. Chests, traps and
 * containers share one convention: they hold a pointer to a flag word, where 0 means empty, and
 * clear it once the contents are used up.
 */
#include "story/script_steps.h"

#include "shell/screens/run_state.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "state/item_table.h"
#include "story/story_state.h"
#include "story/story_windows.h"
#include "world/encounter_triggers.h"
#include "world/rest.h"
#include "world/world_screen.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr const char* empty_text = "Empty!";
constexpr int32_t herb_item = 1;

// The battle screen of a script's battle, with the step as its callback; false when none started.
bool start_battle_for(ScriptStep& step)
{
    // The request comes first, since the callback belongs on the screen that last_opened_screen
    // holds after it.
    if (!request_encounter() || !last_opened_screen)
        return false;
    last_opened_screen->callback = &step;
    return true;
}

}

void open_window(ModalScreen& window, ScriptStep* owner)
{
    window.open_over(current_screen);
    // Without an owner the callback stays as open_over left it.
    if (owner)
        window.callback = owner;
}

TalkStep::TalkStep(ModalScreen& window, bool as_owner)
    : speech(window)
    , owner(as_owner)
{
}

void TalkStep::run(WorldScreen&) { open_window(speech, owner ? this : nullptr); }

HerbGiftStep::HerbGiftStep(ModalScreen& window)
    : speech(window)
{
}

void HerbGiftStep::run(WorldScreen&)
{
    // Room is tested before the herb is added, so the herb itself cannot make the test fail.
    if (has_room_for(herb_item))
        open_window(speech, this);
    add_item(herb_item);
}

void MessageBoxStep::say(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The text is cut to the size of the buffer, its ending zero included.
    std::vsnprintf(message_buffer, message_buffer_size, format, arguments);
    va_end(arguments);
    // The box only points to the shared buffer, so the next say() of another step overwrites what
    // it shows.
    box.text = message_buffer;
    open_window(box, this);
}

MessageStep::MessageStep(const char* fixed_text)
    : text(fixed_text)
{
}

// The text goes in as an argument, so that a percent sign in it is shown and not read as a format.
void MessageStep::run(WorldScreen&) { say("%s", text); }

GoldChestStep::GoldChestStep(int32_t* flag_word, int64_t gold)
    : flag(flag_word)
    , amount(gold)
{
}

void GoldChestStep::run(WorldScreen&)
{
    // A chest with an amount of 0 counts as empty even while its flag is set, and the flag is
    // cleared too.
    if (*flag == 0 || amount == 0) {
        *flag = 0;
        say("%s", empty_text);
        return;
    }
    // The flag stays set here, so a hero at the gold cap can come back for the chest later.
    if (hero_state.gold() >= hero_state.gold_cap()) {
        say("There's gold, but you can't carry any more.");
        return;
    }
    add_gold_capped(static_cast<uint32_t>(amount));
    *flag = 0;
    say("Found %ld gold!", static_cast<long>(amount));
}

ItemChestStep::ItemChestStep(int32_t* flag_word, int32_t item_id)
    : flag(flag_word)
    , item(item_id)
{
}

void ItemChestStep::run(WorldScreen&)
{
    if (*flag == 0) {
        say("%s", empty_text);
        return;
    }
    const char* const name = item_name(item);
    // Only this branch clears the flag; without room the item stays in the chest.
    if (has_room_for(item)) {
        add_item(item);
        *flag = 0;
        say("Found %s!", name);
        return;
    }
    const char first = name[0];
    // The article follows the first letter of the name: "egg" gives "An egg, but no room left!".
    const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
    say("%s %s, but no room left!", vowel ? "An" : "A", name);
}

TrapStep::TrapStep(int32_t* flag_word)
    : flag(flag_word)
{
}

void TrapStep::run(WorldScreen&)
{
    if (*flag == 0) {
        say("%s", empty_text);
        return;
    }
    // Sets the health outright and does not subtract, so the result is the same at any health
    // before.
    hero_state.set_health(1);
    *flag = 0;
    say("You inhale a cloud of poisonous gas!");
}

GoldPileStep::GoldPileStep(int32_t* pile_word)
    : pile(pile_word)
{
}

void GoldPileStep::run(WorldScreen&)
{
    // Read as unsigned, so a word with its top bit set is a very large pile and not a negative
    // one.
    const uint32_t in_pile = static_cast<uint32_t>(*pile);
    if (in_pile == 0) {
        say("%s", empty_text);
        return;
    }
    const uint32_t gold = hero_state.gold();
    const uint32_t cap = hero_state.gold_cap();
    // Sums in 64 bits, so that a pile near the top of the word cannot wrap past the cap.
    uint32_t taken = in_pile;
    if (static_cast<uint64_t>(gold) + in_pile > cap) {
        // With 90 gold, a cap of 100 and a pile of 30, the hero takes 10 and 20 stay. At or above
        // the cap he takes 0, which keeps the unsigned subtraction from wrapping.
        taken = gold < cap ? cap - gold : 0;
        hero_state.set_gold(gold + taken);
        *pile = static_cast<int32_t>(in_pile - taken);
        say("There's %u gold, but you only take %u.", in_pile, taken);
        return;
    }
    hero_state.set_gold(gold + taken);
    *pile = 0;
    say("Found %u gold!", in_pile);
}

ContainerStep::ContainerStep(int32_t* flag_word, ScriptAction* then)
    : flag(flag_word)
    , chained(then)
{
}

void ContainerStep::run(WorldScreen& context)
{
    if (*flag != 0 && chained) {
        *flag = 0;
        // Remembered before the chained step runs, so that a RefillContainerStep further down that
        // script can fill this same container again.
        last_opened_container = flag;
        chained->run(context);
        return;
    }
    *flag = 0;
    say("%s", empty_text);
}

KeyGateStep::KeyGateStep(
    int32_t key_item, int32_t* flag_word, ModalScreen* refusal_speech, const char* refusal_text)
    : item(key_item)
    , quest_flag(flag_word)
    , refusal(refusal_speech)
    , refusal_box(refusal_text)
{
}

void KeyGateStep::run(WorldScreen&)
{
    if (item_count(item) > 0) {
        // The key is used up and the flag set before finish(), so the steps behind the gate find
        // both done.
        remove_item(item);
        *quest_flag = 1;
        finish();
        return;
    }
    // A null refusal means that the fixed text in the step's own box is shown.
    open_window(refusal ? *refusal : refusal_box, this);
}

EggNestStep::EggNestStep()
    : empty_box(empty_text)
{
}

void EggNestStep::run(WorldScreen&)
{
    switch (visit_egg_nest()) {
    case NestVisit::egg_carried:
        open_window(empty_box, this);
        break;
    case NestVisit::battle_started:
        // The nest visit has opened the battle screen itself, so the step only adds itself as
        // callback to wait for the end.
        if (last_opened_screen)
            last_opened_screen->callback = this;
        break;
    case NestVisit::no_battle:
        break;
    }
}

GiveItemStep::GiveItemStep(int32_t item_id)
    : item(item_id)
{
}

void GiveItemStep::run(WorldScreen&)
{
    add_item(item);
    finish();
}

TakeItemsStep::TakeItemsStep(int32_t first, int32_t second, int32_t third)
    : items { first, second, third }
{
}

void TakeItemsStep::run(WorldScreen&)
{
    // A 0 marks an unused place in the list and is passed over.
    for (const int32_t item : items)
        if (item != 0)
            remove_item(item);
    finish();
}

TakeItemSetWordStep::TakeItemSetWordStep(int32_t item_id, int32_t word_index)
    : item(item_id)
    , word(word_index)
{
}

void TakeItemSetWordStep::run(WorldScreen&)
{
    remove_item(item);
    hero_state.set_word(word, 1);
    finish();
}

SetStoryWordStep::SetStoryWordStep(
    int32_t word_index, int32_t new_value, int32_t second_index, int32_t second_new)
    : word(word_index)
    , value(new_value)
    , second_word(second_index)
    , second_value(second_new)
{
}

void SetStoryWordStep::run(WorldScreen&)
{
    hero_state.set_word(word, value);
    if (second_word >= 0)
        hero_state.set_word(second_word, second_value);
    finish();
}

PayGoldStep::PayGoldStep(int32_t gold, int32_t word_index)
    : amount(gold)
    , word(word_index)
{
}

void PayGoldStep::run(WorldScreen&)
{
    // The subtraction is unsigned: paying 30 out of 10 gold would wrap to a huge sum, so the
    // script has to test the gold before it gets here.
    hero_state.set_gold(hero_state.gold() - static_cast<uint32_t>(amount));
    hero_state.set_word(word, 1);
    finish();
}

// Writes through the pointer that ContainerStep stored last, so a full container must have been
// opened before this step runs.
void RefillContainerStep::run(WorldScreen&)
{
    *last_opened_container = 1;
    finish();
}

WarpStep::WarpStep(int64_t to_map, int64_t to_column, int64_t to_row)
    : map(to_map)
    , column(to_column)
    , row(to_row)
{
}

// Nothing may follow this call in the step, because the change of map deletes the step itself.
void WarpStep::run(WorldScreen& context) { (void)context.enter_map_alias({ map, column, row }); }

void BattleStep::run(WorldScreen&) { (void)start_battle_for(*this); }

AskStep::AskStep(RestPrompt& rest_prompt)
    : prompt(rest_prompt)
{
}

void AskStep::run(WorldScreen&) { prompt.open_with_choice(current_screen, YesNoPrompt::yes); }

OpenShopStep::OpenShopStep(ShopScreen& shop_screen)
    : shop(shop_screen)
{
}

void OpenShopStep::run(WorldScreen&) { open_window(shop, this); }

void RestStep::run(WorldScreen&) { rest_and_save(RestKind::closing_rest); }
