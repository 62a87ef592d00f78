/*
 * Carries a slime through a battle: a join gives it a question and an actor, it comes forward as
 * the hero's target, reacts to the answer, and on leaving gives the actor up. Reactions share one
 * pattern: the actor begins a motion, and the result is handed to one of the slime's tasks, which
 * keeps the slime busy while it runs. The kinds of slime differ in review record, priority, damage
 * and reward; an echo slime has no record of its own and reaches its parent's through a link.
 * Slots are reused, so joining a group must clear whatever the last slime left.
 */
#include "battle/slime_participant.h"

#include "base/random_range.h"
#include "battle/battle.h"
#include "battle/battle_sides.h"
#include "battle/hero_participant.h"
#include "battle/scene/reacting_actor.h"
#include "learning/question_entry.h"
#include "state/hero_state.h"
#include "state/inventory.h"

#include <limits>

namespace {

// Gold and experience of a defeated question slime, by how its question was chosen.
int32_t reward_of_tag(int32_t tag)
{
    switch (tag) {
    case QuestionEntry::tag_review:
        return 0;
    case QuestionEntry::tag_new_item:
        return 3;
    default:
        return 1;
    }
}

} // namespace

SlimeParticipant::SlimeParticipant() = default;

bool SlimeParticipant::is_busy() const
{
    if (actor_ != nullptr && !actor_->is_idle())
        return true;
    return BattleParticipant::is_busy();
}

void SlimeParticipant::join_group(BattleGroup* group)
{
    // Runs while the old links still stand, so that an echo slime can still find its parent and
    // sign off from the parent's record.
    detach_all();
    active_ = 0;
    actor_ = nullptr;
    BattleParticipant::join_group(group);
    defeat_task_.clear();
    flight_task_.clear();
    attack_task_.clear();
    counter_attack_task_.clear();
    attack_and_drop_task_.clear();
    approach_task_.clear();
    return_task_.clear();
    link_a_.reset();
    link_b_.reset();
    question_link().reset();
    link_a_.set_entry(nullptr);
    link_b_.set_entry(nullptr);
    slime_type_ = 0;
    detach_all();
}

void SlimeParticipant::leave_battle()
{
    // Must come before detach_all: an echo slime reaches its record through the parent link, which
    // detach_all cuts.
    if (ReviewRecord* record = review_record())
        record->right();
    detach_all();
    active_ = 0;
    release_actor();
}

QuestionLink& SlimeParticipant::question_link()
{
    // Echo slimes and support slimes joined from a deck have type 0 and so use link A.
    return slime_type_ >= 1 && slime_type_ <= 84 ? link_b_ : link_a_;
}

void SlimeParticipant::react_wrong()
{
    // Counted before the actor is looked at, so a slime without an actor still records the wrong
    // answer.
    if (ReviewRecord* record = review_record())
        record->wrong();
    if (actor_ != nullptr) {
        return_task_.slime = this;
        return_task_.start(*this, actor_->walk_to_releasing_place());
    }
    if (HeroParticipant* the_hero = hero())
        the_hero->drop_selection();
}

void SlimeParticipant::be_hit()
{
    // Paid while the question is still linked, since a question slime's reward depends on its
    // entry's tag.
    grant_reward();
    if (actor_ != nullptr) {
        defeat_task_.slime = this;
        defeat_task_.start(*this, actor_->hurt());
    }
    question_link().clear();
}

void SlimeParticipant::run_away()
{
    // Unlike be_hit, this pays no reward.
    if (actor_ != nullptr) {
        flight_task_.slime = this;
        flight_task_.start(*this, actor_->run_away());
    }
    question_link().clear();
}

namespace {

// The slime's attack motion aimed at the hero, who takes part in the task until it ends.
void start_attack(SlimeParticipant& slime, AttackTask& task, int32_t amount)
{
    HeroParticipant* hero = slime.hero();
    ReactingActor* actor = slime.actor();
    // If anything is missing, no task starts and the amount is dropped without notice to the
    // caller.
    if (hero == nullptr || actor == nullptr || hero->actor() == nullptr)
        return;
    task.slime = &slime;
    task.hero = hero;
    task.amount = amount;
    hero->attach_to_task(task);
    task.start(slime, actor->attack(*hero->actor()));
}

} // namespace

void SlimeParticipant::attack(int32_t amount) { start_attack(*this, attack_task_, amount); }

// Differs from attack only in its task, which is built with the flag true instead of false.
void SlimeParticipant::counter_attack(int32_t amount) { start_attack(*this, counter_attack_task_, amount); }

void SlimeParticipant::attack_and_drop(int32_t amount)
{
    start_attack(*this, attack_and_drop_task_, amount);
    // Cleared even if no attack could start.
    question_link().clear();
}

void SlimeParticipant::react_wrong_and_drop()
{
    react_wrong();
    question_link().clear();
}

bool SlimeParticipant::become_target()
{
    ReviewRecord* record = review_record();
    // come_forward stands last because it already selects the slime and starts the walk; the tests
    // before it change nothing. The question counts as asked only once the slime is on its way.
    if (record == nullptr || is_busy() || !come_forward())
        return false;
    record->asked();
    return true;
}

bool SlimeParticipant::come_forward()
{
    HeroParticipant* the_hero = hero();
    if (the_hero == nullptr || !the_hero->is_idle() || actor_ == nullptr)
        return false;
    approach_task_.slime = this;
    the_hero->select(*this);
    approach_task_.start(*this, actor_->walk_to_keeping_place(&battle()->scene().layout().second_place()));
    return true;
}

int32_t SlimeParticipant::priority(int) const { return 0; }

bool SlimeParticipant::take_actor(const QuestionEntry& entry)
{
    Battle* owner = battle();
    if (owner == nullptr)
        return false;
    return set_actor(
        owner->scene().scene().spawn_slime(entry.look_key(), entry.kind_key(), entry.tag(), slime_type_));
}

// Null for a slot outside any group, and hero() is then null too, so callers test both.
Battle* SlimeParticipant::battle() const { return group() != nullptr ? group()->owner() : nullptr; }

HeroParticipant* SlimeParticipant::hero() const
{
    Battle* owner = battle();
    return owner != nullptr ? &owner->hero() : nullptr;
}

bool SlimeParticipant::join_with_entry(QuestionEntry* entry, int32_t type)
{
    link_a_.set_entry(entry);
    link_b_.set_entry(entry);
    // Set before take_actor, which passes the type on when it spawns the actor. If that fails,
    // active_ is left as it was, so a freshly cleared slot stays inactive.
    slime_type_ = type;
    if (entry == nullptr || !take_actor(*entry))
        return false;
    active_ = 1;
    return true;
}

bool SlimeParticipant::set_actor(ReactingActor* actor)
{
    actor_ = actor;
    return actor != nullptr;
}

void SlimeParticipant::release_actor()
{
    if (actor_ != nullptr)
        actor_->leave_places();
    actor_ = nullptr;
}

void QuestionSlime::tick()
{
    // Counted first, so the echo check sees this tick.
    record_.count_tick();
    check_echo();
}

int32_t QuestionSlime::wrong_damage()
{
    const QuestionEntry* question = entry();
    // A slime without a question costs 1, like the other tags.
    return question != nullptr && question->tag() == QuestionEntry::tag_new_item ? 0 : 1;
}

void QuestionSlime::grant_reward()
{
    Battle* owner = battle();
    if (owner == nullptr)
        return;
    BattleModelBase& model = owner->model();
    // Only the review tag gives 0 here. If such a slime is the first defeated, the total goes from
    // 0 to 1; the next one leaves it at 1.
    const int32_t gold = gold_reward();
    // The first defeat pays at least 1 gold.
    if (gold == 0 && model.gold == 0)
        model.gold = 1;
    if (gold > 0)
        model.add_gold(gold);
    // Equal to the tag's gold, so a review slime gives no experience even when the minimum above
    // pays 1 gold.
    model.add_experience(experience_reward());
}

int32_t QuestionSlime::gold_reward() const { return entry() != nullptr ? reward_of_tag(entry()->tag()) : 1; }

int32_t QuestionSlime::experience_reward() const { return gold_reward(); }

bool QuestionSlime::join(QuestionEntry* entry, int32_t order, int32_t type)
{
    // A reused slot gets a fresh record. Spawn order 3 gives the base value -3, below the -2 of
    // order 2.
    record_.reset(-order);
    return join_with_entry(entry, type);
}

void QuestionSlime::call_echo()
{
    if (side_ != nullptr)
        side_->echo_side().add_echo(*this);
}

void QuestionSlime::check_echo()
{
    // A needed echo ends the check, so a tick calls at most one.
    if (record_.needs_echo_now()) {
        call_echo();
        return;
    }
    if (side_ == nullptr || !record_.may_add_echo())
        return;
    // Extra echoes need more free echo slots than active slimes on the question side: 5 free
    // against 4 active may call one, 4 against 4 may not. Even then only one value of the random
    // range does it.
    if (side_->echo_side().count_inactive() > side_->count_active() && random_range(300) == 1)
        call_echo();
}

void EchoSlime::tick()
{
    // A busy orphan finishes what it is doing first. Once the flight task runs, the slime is busy,
    // so later ticks do not start it again.
    if (!echo_link_.is_linked() && !is_busy())
        run_away();
}

void EchoSlime::detach_all()
{
    // The record is told before the link is cut. Afterwards parent() is null, so a second call, as
    // in join_group, does not report the echo gone twice.
    if (QuestionSlime* parent_slime = parent()) {
        parent_slime->review_record()->echo_gone();
        echo_link_.relink(nullptr);
    }
    SlimeParticipant::detach_all();
}

int32_t EchoSlime::priority(int) const
{
    QuestionSlime* parent_slime = parent();
    // An orphan gets the lowest possible value, so no other priority ranks below it.
    return parent_slime != nullptr ? parent_slime->review_record()->review_priority()
                                   : std::numeric_limits<int32_t>::min();
}

ReviewRecord* EchoSlime::review_record()
{
    QuestionSlime* parent_slime = parent();
    // Without a parent there is no record, so an orphan cannot become a target and counts no
    // answer when it leaves.
    return parent_slime != nullptr ? parent_slime->review_record() : nullptr;
}

bool EchoSlime::take_actor(const QuestionEntry& entry)
{
    Battle* owner = battle();
    if (owner == nullptr)
        return false;
    // Spawned with a fixed tag of 1 and type 0, whatever the entry's own tag is.
    return set_actor(owner->scene().scene().spawn_slime(entry.look_key(), entry.kind_key(), 1, 0));
}

bool EchoSlime::join_as_echo(QuestionSlime& parent_slime)
{
    echo_link_.relink(&parent_slime.list());
    QuestionEntry* question = parent_slime.entry();
    link_a_.set_entry(question);
    link_b_.set_entry(question);
    slime_type_ = 0;
    if (question == nullptr || !take_actor(*question))
        return false;
    active_ = 1;
    parent_slime.review_record()->echo_added();
    return true;
}

// The cast holds only while echo_link_ is linked to the lists of question slimes, as join_as_echo
// does; the list of another kind of participant would make it invalid.
QuestionSlime* EchoSlime::parent() const { return static_cast<QuestionSlime*>(echo_link_.owner()); }

int32_t SupportSlime::priority(int) const
{
    // The group set by set_kind decides; the argument is ignored.
    switch (kind_) {
    case SupportKind::flagged:
        return record_.boosted_value();
    case SupportKind::next_due:
        return record_.offset_urgency_a();
    case SupportKind::any:
        break;
    }
    return record_.offset_urgency_b();
}

bool SupportSlime::take_actor(const QuestionEntry& entry)
{
    Battle* owner = battle();
    if (owner == nullptr)
        return false;
    return set_actor(owner->scene().scene().spawn_slime(entry.look_key(), entry.kind_key(), 1, 0));
}

bool SupportSlime::join(QuestionEntry* entry, int32_t order, int32_t type)
{
    record_.reset(-order);
    return join_with_entry(entry, type);
}

bool EncounterSlime::can_be_hurt() const
{
    // Weapon 1 hurts type 2 but not types 5 or 52; types not listed can be hurt with any weapon.
    const int32_t weapon = hero_state.word(HeroState::weapon_word);
    switch (slime_type_) {
    case 2:
        return weapon >= 1;
    case 5:
        return weapon >= 2;
    case 52:
        return weapon >= 3;
    default:
        return true;
    }
}

int32_t EncounterSlime::wrong_damage()
{
    // The power is at least 1 for every type, so the unsigned cast keeps its value. With a power
    // of 1 the damage is exactly 1.
    return static_cast<int32_t>(random_range(static_cast<uint32_t>(attack_power())));
}

void EncounterSlime::grant_reward()
{
    // Pays experience only, no gold.
    if (Battle* owner = battle())
        owner->model().add_experience(experience_reward());
}

bool EncounterSlime::join(QuestionEntry* entry, int32_t order, int32_t type)
{
    record_.reset(-order);
    return join_with_entry(entry, type);
}

int32_t EncounterSlime::attack_power() const { return slime_rule_value(slime_type_); }

int32_t slime_rule_value(int32_t slime_type)
{
    // Tested first, so it overrides every rule below: even type 84 drops from 100 to 1.
    if (item_count(77) > 0)
        return 1;
    // With item 7 in the inventory, both types fall through to the common 6.
    if ((slime_type == 1 || slime_type == 34) && item_count(7) == 0)
        return 50;
    if (slime_type == 6)
        return 10;
    // Outfit 2 brings this type down to 6 as well.
    if (slime_type == 84 && hero_state.word(HeroState::outfit_word) != 2)
        return 100;
    return 6;
}
