/*
 * Decides on each update who joins the battle, who leaves it and whom the hero faces next. In the
 * study battle, refill tops up or dismisses the support slimes and then, if the hero is idle, asks
 * pick_target for a free slime. When even the best priority is negative, pick_target tries to move
 * the phase on, and phases 1 and 2 hand further batches to the question side. The encounter battle
 * has no phases and draws its target at random. Both updates do nothing until an owner is set.
 */
#include "battle/battle_model.h"

#include "base/random_range.h"
#include "battle/battle.h"
#include "learning/deck_base.h"
#include "learning/deck_batch.h"

namespace {

// A review waits while it has a wrong answer and, since then, no right one or more than 149
// ticks of its waiting time to go.
bool is_waiting_in_review(SlimeParticipant& slime)
{
    // With one wrong answer and two answers needed, 150 remaining ticks still count as waiting and
    // 149 do not; with three needed, the time no longer matters. A slime without a record does not
    // wait.
    const ReviewRecord* record = slime.review_record();
    return record != nullptr && record->wrongs > 0
        && (record->answers_needed() > 2 || record->remaining() > 149);
}

DeckBatch* rewound(DeckBatch* batch)
{
    if (batch != nullptr)
        batch->rewind();
    return batch;
}

} // namespace

void BattleModelBase::set_owner(Battle* battle)
{
    gold = 0;
    experience = 0;
    CompositeGroup::set_owner(battle);
}

BattleModel::BattleModel() { start(nullptr, nullptr, nullptr, nullptr, nullptr); }

BattleGroup* BattleModel::side(int i)
{
    switch (i) {
    case 0:
        return &question_side;
    case 1:
        return &echo_side;
    case 2:
        return &support_side;
    default:
        return nullptr;
    }
}

const BattleGroup* BattleModel::side(int i) const { return const_cast<BattleModel*>(this)->side(i); }

bool BattleModel::every_batch_done() const { return question_side.batches_done(); }

bool BattleModel::is_won()
{
    if (question_side.count_active() > 0 || support_side.count_active() > 0 || echo_side.count_active() > 0)
        return false;
    return every_batch_done();
}

void BattleModel::advance_phase()
{
    switch (phase) {
    case 0:
        phase = 1;
        if (study_source != nullptr)
            question_side.extra_batch_1 = rewound(study_source->spare_a());
        break;
    case 1:
        phase = 2;
        if (study_source != nullptr)
            question_side.extra_batch_2 = rewound(study_source->spare_b());
        break;
    default:
        phase = 3;
        break;
    }
}

void BattleModel::maybe_advance_phase()
{
    if (!every_batch_done())
        return;
    const int active = question_side.count_active();
    // One or two slimes may still stand, but a single one that is not waiting in review holds the
    // phase back. With none active the phase moves on at once.
    if (active > 2 || phase == 3)
        return;
    if (active > 0) {
        for (int i = 0; i < active; ++i)
            if (!is_waiting_in_review(*question_side.nth_active(i)))
                return;
    }
    advance_phase();
}

SlimeParticipant* BattleModel::nth_with_priority(int32_t value, int n)
{
    for (int i = 0; i < count(); ++i) {
        SlimeParticipant* m = member(i);
        // The && chain lowers n only for a member that passes the earlier tests, so n counts
        // matches, not members.
        if (m->is_active() && !m->is_busy() && m->priority(priority_kind()) == value && n-- == 0)
            return m;
    }
    return nullptr;
}

SlimeParticipant* BattleModel::pick_target()
{
    int32_t best = 0;
    int ties = 0;
    for (int i = 0; i < count(); ++i) {
        SlimeParticipant* m = member(i);
        if (!m->is_active() || m->is_busy())
            continue;
        const int32_t value = m->priority(priority_kind());
        // The test on ties lets the first free member set best even when its priority is below the
        // starting 0. Priorities -3, -1, -1 end with best -1 and ties 2; a roll of 2 then asks for
        // n = 1, the third member.
        if (best < value || ties <= 0) {
            best = value;
            ties = 1;
        } else if (value == best) {
            ++ties;
        }
    }
    if (ties == 0)
        return nullptr;
    if (best < 0)
        maybe_advance_phase();
    return nth_with_priority(best, static_cast<int>(random_range(static_cast<uint32_t>(ties))) - 1);
}

void BattleModel::refill()
{
    if (owner_ == nullptr)
        return;
    HeroParticipant& hero = owner_->hero();
    if (question_side.count_active() > 0) {
        SupportGroup& flagged = support_side.flagged_group;
        while (support_side.count_active() < 3 && flagged.source != nullptr) {
            // The free slot is looked up before an entry is taken, so no entry leaves the source
            // without a slime to carry it.
            auto* slime = static_cast<SupportSlime*>(flagged.random_inactive());
            if (slime == nullptr)
                break;
            QuestionEntry* entry = flagged.source->take_flagged_item();
            if (entry == nullptr)
                break;
            (void)slime->join_from_deck(entry);
        }
        const int support = support_side.count_active();
        // With no support slime the roll is over 5 values, with one it is over 35, so a second
        // comes far more slowly. From two on there is no roll.
        if (support <= 1 && random_range(static_cast<uint32_t>(30 * support + 5)) == 1)
            support_side.add_bonus_slime();
    } else {
        // Without question slimes the support slimes have to go. Busy ones are passed over and can
        // be sent off by a later call.
        const int support = support_side.count_active();
        for (int i = 0; i < support; ++i) {
            SlimeParticipant* slime = support_side.nth_active(i);
            if (slime != nullptr && !slime->is_busy())
                slime->run_away();
        }
    }
    if (hero.is_idle()) {
        if (SlimeParticipant* target = pick_target())
            (void)target->become_target();
    }
}

void BattleModel::set_question_batch(DeckBatch* b)
{
    question_side.question_batch = b;
    question_side.extra_batch_1 = nullptr;
    question_side.extra_batch_2 = nullptr;
}

void BattleModel::start(DeckBase* a, DeckBatch* b, QuestionSource* c, QuestionSource* d, QuestionSource* e)
{
    set_study_source(a);
    set_question_batch(b);
    set_support_source_1(c);
    set_support_source_2(c);
    set_support_source_2b(d);
    set_support_source_3(e);
    phase = 0;
}

void EncounterBattleModel::update()
{
    if (owner_ == nullptr)
        return;
    if (owner_->hero().is_idle()) {
        if (SlimeParticipant* target = random_idle_member())
            (void)target->become_target();
    }
}

bool EncounterBattleModel::is_won()
{
    return encounter_side.count_active() == 0 && encounter_side.list_exhausted();
}

// Counts the free members, rolls one and walks to it in a second pass, which must use the same
// test. With three free, a roll of 2 gives n = 1, the second of them.
SlimeParticipant* EncounterBattleModel::random_idle_member()
{
    int idle = 0;
    for (int i = 0; i < count(); ++i) {
        SlimeParticipant* m = member(i);
        idle += m->is_active() && !m->is_busy() ? 1 : 0;
    }
    if (idle == 0)
        return nullptr;
    int n = static_cast<int>(random_range(static_cast<uint32_t>(idle))) - 1;
    for (int i = 0; i < count(); ++i) {
        SlimeParticipant* m = member(i);
        if (m->is_active() && !m->is_busy() && n-- == 0)
            return m;
    }
    return nullptr;
}
