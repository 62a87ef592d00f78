/*
 * Drives the hero's side of a battle through three links and four tasks. set_target ties him to a
 * slime and its question link, which launches the question; the result comes back through
 * answer_right or answer_wrong, which start a task that waits for a motion and then acts on the
 * slime. His tick retries an outcome that had to wait. Links and tasks point into the current
 * battle, so reset has to run before the next one.
 */
#include "battle/hero_participant.h"

#include "battle/battle.h"
#include "battle/question_link.h"
#include "battle/scene/hero_actor.h"
#include "battle/scene/reacting_actor.h"
#include "battle/slime_participant.h"
#include "render/text_font.h"

#include <cstdio>

namespace {

constexpr int health_x = 722;
constexpr int health_y = 562;
constexpr uint32_t health_colour_normal = 0xFFFFFFFF;
constexpr uint32_t health_colour_low = 0xFFFF0000;

} // namespace

void HeroParticipant::choose_pose()
{
    HeroActor* hero_actor = actor();
    if (hero_actor == nullptr)
        return;
    QuestionLink* link = target_link();
    QuestionPresenter* presenter = link != nullptr ? link->presenter() : nullptr;
    // No presenter means no question to face, so the pose depends only on whether the battle is
    // won.
    if (presenter == nullptr) {
        Battle* owner = battle();
        if (owner != nullptr && owner->model().is_won())
            hero_actor->stance_6();
        else
            hero_actor->stand_plain();
    } else if (presenter->is_retyping()) {
        // Asked first so that calling this every frame does not start the same motion over.
        if (!hero_actor->is_dizzy())
            hero_actor->dizzy(presenter->question_kind());
    } else if (has_selection()) {
        if (!hero_actor->is_stance_5())
            hero_actor->stance_5();
    } else if (!hero_actor->has_no_overlay()) {
        hero_actor->stand_plain();
    }
    // Comes last so that it overrides the pose picked above, even the one for a won battle.
    if (is_beaten())
        hero_actor->stance_9();
}

void HeroParticipant::tick()
{
    ++tick_counter_;
    QuestionLink* link = target_link();
    // Awaiting without an outcome does no harm here: process returns at once on none.
    if (link != nullptr && (link->is_awaiting() || link->pending() != PendingOutcome::none))
        link->process_pending();
}

SlimeParticipant* HeroParticipant::engaged_slime() const
{
    // The cast holds because set_target is the one place that puts this link into a list, and that
    // list is a slime's.
    auto* slime = static_cast<SlimeParticipant*>(engagement_link_.owner());
    return slime != nullptr && slime->is_active() ? slime : nullptr;
}

QuestionLink* HeroParticipant::target_link() const { return target_link_.owner(); }

void HeroParticipant::set_target(SlimeParticipant& slime)
{
    engagement_link_.relink(&slime.list());
    QuestionLink& link = slime.question_link();
    target_link_.relink(&link.list());
    // Launching precedes await_answer, which clears the old outcome and, for a one-attempt link,
    // closes the presenter.
    link.launch();
    link.await_answer(*this);
}

void HeroParticipant::select(SlimeParticipant& slime)
{
    selection_link_.relink(&slime.list());
    set_target(slime);
}

HeroActor* HeroParticipant::actor() const
{
    Battle* owner = battle();
    return owner != nullptr ? &owner->scene().scene().hero_actor() : nullptr;
}

void HeroParticipant::swing_at(SlimeParticipant& slime)
{
    HeroActor* hero_actor = actor();
    if (hero_actor == nullptr)
        return;
    // The fields are set before the start because on_end reads them once the motion is over.
    swing_task_.hero = this;
    swing_task_.slime = &slime;
    swing_task_.start(*this, hero_actor->swing());
}

void HeroParticipant::swing_ineffective(SlimeParticipant& slime)
{
    // The question is dropped before the figures are checked, so this happens even when no motion
    // can be shown.
    slime.drop_question();
    HeroActor* hero_actor = actor();
    if (hero_actor == nullptr || slime.actor() == nullptr)
        return;
    deflect_task_.hero = this;
    deflect_task_.slime = &slime;
    deflect_task_.start(*this, slime.actor()->react_ineffective(*hero_actor));
}

bool HeroParticipant::can_hurt(const SlimeParticipant& slime) const { return slime.can_be_hurt(); }

void HeroParticipant::answer_right(SlimeParticipant& slime)
{
    if (can_hurt(slime))
        swing_at(slime);
    else
        swing_ineffective(slime);
}

void HeroParticipant::answer_wrong(SlimeParticipant& slime, int32_t damage)
{
    HeroActor* hero_actor = actor();
    if (hero_actor == nullptr)
        return;
    miss_task_.hero = this;
    miss_task_.slime = &slime;
    // With an amount of 0 the task's end only sends the slime back.
    miss_task_.amount = damage;
    miss_task_.start(*this, hero_actor->strike());
}

void HeroParticipant::take_damage(int32_t amount, int32_t delay)
{
    damage_task_.start_with(*this, amount, delay);
}

void HeroParticipant::reset(BattleGroup* group, int32_t health)
{
    BattleParticipant::join_group(group);
    detach_all();
    swing_task_.clear();
    miss_task_.clear();
    deflect_task_.clear();
    // This task also holds a delay and a done flag, which plain clear would leave set.
    damage_task_.clear_damage();
    health_ = health;
    tick_counter_ = 0;
    engagement_link_.relink(nullptr);
    target_link_.relink(nullptr);
    selection_link_.relink(nullptr);
}

uint32_t HeroParticipant::health_colour() const
{
    // In each 60 ticks the first 30 are red and the other 30 normal; a health of 25 blinks, 26
    // does not.
    if (health_ <= low_health && tick_counter_ % 60 < 30)
        return health_colour_low;
    return health_colour_normal;
}

void HeroParticipant::draw_health()
{
    // Damage is subtracted without a floor: 5 less 8 leaves -3, which becomes 0 here.
    if (health_ < 0)
        health_ = 0;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(health_));
    draw_outlined_text(text_font, health_x, health_y, digits, health_colour());
}

Battle* HeroParticipant::battle() const { return group() != nullptr ? group()->owner() : nullptr; }
