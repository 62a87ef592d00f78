/*
 * Decides when slimes join a battle and when they attack. The question and encounter sides roll on
 * their ticks, with odds that depend on how many slimes are active, and a join pairs a random free
 * slot with the next question or enemy. The support side adds slimes on request instead, trying
 * its groups in order until one succeeds. The hero side merely holds the hero and starts him with
 * his owner and health.
 */
#include "battle/battle_sides.h"

#include "base/random_range.h"
#include "battle/battle.h"
#include "battle/enemy_list.h"
#include "learning/deck_batch.h"
#include "learning/question_source.h"

namespace {

// One value of the range counts as a hit, so a larger n makes it rarer. A negative n becomes 0
// before the cast, which would otherwise turn it into a huge range.
bool chance_one_in(int32_t n) { return random_range(static_cast<uint32_t>(n > 0 ? n : 0)) == 1; }

// A batch that was not set counts as done, so a battle can run on fewer than three.
bool is_done_or_none(const DeckBatch* batch) { return batch == nullptr || batch->is_done(); }

} // namespace

QuestionSide::QuestionSide(EchoSide& echo_side)
    : echo_side_(echo_side)
{
    for (int i = 0; i < size; ++i)
        slots_[i].set_side(this);
}

void QuestionSide::set_owner(Battle* battle)
{
    // The numbering starts again with the owner, so slimes of a new battle do not continue the
    // order of the last one.
    spawn_order = first_spawn_order;
    SlotGroup::set_owner(battle);
}

void QuestionSide::update()
{
    // Joining comes first, so a slime that joins on this tick already counts for the attack roll.
    maybe_spawn();
    maybe_attack();
}

// The more slimes are active, the shorter the period: 400 x 11 = 4400 ticks with one, 400 x 3 =
// 1200 with nine. Nine slots keep the factor at 3 or above.
int32_t QuestionSide::attack_period() { return ticks_per_30th * 100 * (12 - count_active()); }

void QuestionSide::spawn()
{
    // The slot is found before a question is drawn, so a full side uses up no question.
    auto* slime = static_cast<QuestionSlime*>(random_inactive());
    if (slime == nullptr)
        return;
    QuestionEntry* entry = question_batch != nullptr ? question_batch->next() : nullptr;
    if (entry == nullptr && extra_batch_1 != nullptr)
        entry = extra_batch_1->next();
    if (entry == nullptr && extra_batch_2 != nullptr)
        entry = extra_batch_2->next();
    // No order number is spent when the batches have nothing to give.
    if (entry == nullptr)
        return;
    const int32_t order = spawn_order++;
    (void)slime->join(entry, order, 0);
}

bool QuestionSide::batches_done() const
{
    return is_done_or_none(question_batch) && is_done_or_none(extra_batch_1)
        && is_done_or_none(extra_batch_2);
}

void QuestionSide::maybe_attack()
{
    if (owner_ == nullptr)
        return;
    HeroParticipant& hero = owner_->hero();
    if (!chance_one_in(attack_period()))
        return;
    SlimeParticipant* slime = random_active();
    // A roll that hits while the slime or the hero is busy is lost; the attack is not put off to a
    // later tick.
    if (slime == nullptr || slime->is_busy() || hero.is_busy())
        return;
    slime->attack(static_cast<int32_t>(random_range(3)));
}

// An empty field is refilled at once while questions are left; with three active slimes the chance
// is 1 in 30. The lighter tick calls this too, so slimes go on joining there without attacking.
void QuestionSide::maybe_spawn()
{
    if (batches_done())
        return;
    const int active = count_active();
    if (active == 0 || chance_one_in(10 * active))
        spawn();
}

void EchoSide::add_echo(QuestionSlime& parent)
{
    if (auto* echo = static_cast<EchoSlime*>(random_inactive()))
        (void)echo->join_as_echo(parent);
}

SupportGroup::SupportGroup(SupportKind kind)
    : kind_(kind)
{
    for (int i = 0; i < size; ++i)
        slots_[i].set_kind(kind);
}

bool SupportGroup::add_one()
{
    if (source == nullptr)
        return false;
    // As in QuestionSide::spawn, a full group must return before an entry is taken from the
    // source.
    auto* slime = static_cast<SupportSlime*>(random_inactive());
    if (slime == nullptr)
        return false;
    QuestionEntry* entry = take_entry();
    return entry != nullptr && slime->join_from_deck(entry);
}

QuestionEntry* SupportGroup::take_entry()
{
    if (source == nullptr)
        return nullptr;
    switch (kind_) {
    case SupportKind::flagged:
        return source->take_flagged_item();
    case SupportKind::next_due: {
        QuestionEntry* entry = source->choose_next();
        if (entry == nullptr && second_source != nullptr)
            entry = second_source->choose_next();
        if (entry == nullptr)
            entry = source->pick_review_item();
        return entry;
    }
    case SupportKind::any:
        break;
    }
    return source->choose_any();
}

bool ClashGroup::add_clash_slime()
{
    auto* slime = static_cast<ClashSlime*>(random_inactive());
    if (slime == nullptr)
        return false;
    const ClashHand move = random_range(2) == 1 ? random_clash_move() : ClashHand::none;
    return slime->join_with_move(move);
}

BattleGroup* SupportSide::side(int i)
{
    switch (i) {
    case 0:
        return &flagged_group;
    case 1:
        return &next_due_group;
    case 2:
        return &any_group;
    case 3:
        return &clash_group;
    default:
        return nullptr;
    }
}

// Borrows the other overload, which just takes addresses and changes nothing.
const BattleGroup* SupportSide::side(int i) const { return const_cast<SupportSide*>(this)->side(i); }

void SupportSide::add_bonus_slime()
{
    // The chain stops at the first group that succeeds, so a single slime joins. The clash group
    // needs no question source and can still help when the others have none.
    if (flagged_group.add_one() || next_due_group.add_one() || any_group.add_one())
        return;
    (void)clash_group.add_clash_slime();
}

void EncounterSide::set_owner(Battle* battle)
{
    spawn_order = first_spawn_order;
    SlotGroup::set_owner(battle);
}

void EncounterSide::update()
{
    if (owner_ == nullptr)
        return;
    HeroParticipant& hero = owner_->hero();
    // Attacks are rolled before joins here, so a slime that joins on this tick cannot strike on
    // it.
    if (chance_one_in(attack_period())) {
        auto* slime = static_cast<EncounterSlime*>(random_active());
        if (slime != nullptr && !slime->is_busy() && !hero.is_busy())
            slime->attack(slime->attack_power());
    }
    if (list_exhausted())
        return;
    const int active = count_active();
    if (active == 0 || chance_one_in(10 * active))
        spawn();
}

// Half the period of a question side: 2200 ticks with one active slime, 600 with nine.
int32_t EncounterSide::attack_period() { return ticks_per_30th * 50 * (12 - count_active()); }

void EncounterSide::spawn()
{
    auto* slime = static_cast<EncounterSlime*>(random_inactive());
    // Both tests come before next(), so no enemy of the list is skipped for want of a slot.
    if (slime == nullptr || enemy_list == nullptr)
        return;
    const EnemyEntry* enemy = enemy_list->next();
    if (enemy == nullptr)
        return;
    const int32_t order = spawn_order++;
    (void)slime->join(enemy->question(), order, enemy->slime_type());
}

// Without a list the side counts as exhausted and adds no slimes.
bool EncounterSide::list_exhausted() const { return enemy_list == nullptr || enemy_list->at_end(); }

void HeroSide::begin(Battle* battle, int32_t health)
{
    owner_ = battle;
    hero_.reset(this, health);
}
