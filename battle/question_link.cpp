/*
 * Keeps an answer as an outcome until it can be carried out. A right, wrong or other report sets
 * outcome_ and calls process, which either returns with the outcome kept, for the hero's tick to
 * retry, or takes it and runs hit, miss or react. Clearing the link detaches the hero's target
 * link, which frees him for another target.
 */
#include "battle/question_link.h"

#include "battle/battle.h"
#include "battle/hero_participant.h"
#include "battle/slime_participant.h"
#include "learning/question_entry.h"

QuestionLink::QuestionLink(SlimeParticipant& slime, bool one_attempt)
    : slime_(slime)
    , one_attempt_(one_attempt)
{
}

void QuestionLink::on_right()
{
    outcome_ = PendingOutcome::right;
    process();
}

void QuestionLink::on_wrong()
{
    outcome_ = PendingOutcome::wrong;
    process();
}

void QuestionLink::on_retyped()
{
    // A miss that waits for the animations still has to strike, record the wrong answer and
    // send the slime back; until then the hero keeps the target, but no box is offered.
    if (outcome_ != PendingOutcome::none) {
        awaiting_ = 0;
        // process reads this flag after the miss has been handed on and clears the link then.
        release_when_done_ = 1;
        return;
    }
    clear();
}

void QuestionLink::on_other()
{
    outcome_ = PendingOutcome::other;
    process();
}

void QuestionLink::after_answer()
{
    if (Battle* battle = slime_.battle())
        battle->step_end();
}

QuestionPresenter* QuestionLink::presenter()
{
    return entry_ != nullptr ? entry_->trainer_screen() : nullptr;
}

void QuestionLink::await_answer(HeroParticipant&)
{
    awaiting_ = 1;
    outcome_ = PendingOutcome::none;
    release_when_done_ = 0;
    if (one_attempt_) {
        if (QuestionPresenter* shown = presenter())
            shown->close();
    }
}

void QuestionLink::clear()
{
    awaiting_ = 0;
    // From here on the hero's target_link returns null, so his tick no longer reaches this link.
    list_.detach_all();
}

void QuestionLink::launch()
{
    HeroParticipant* the_hero = hero();
    if (entry_ != nullptr && the_hero != nullptr)
        entry_->launch(this, the_hero->actor(), slime_.actor());
}

void QuestionLink::hit()
{
    if (HeroParticipant* the_hero = hero())
        the_hero->answer_right(slime_);
}

void QuestionLink::react() { slime_.react_wrong(); }

void QuestionLink::miss()
{
    if (HeroParticipant* the_hero = hero())
        the_hero->answer_wrong(slime_, slime_.wrong_damage());
    if (one_attempt_)
        clear();
}

void QuestionLink::process()
{
    HeroParticipant* the_hero = hero();
    switch (outcome_) {
    case PendingOutcome::none:
        return;
    case PendingOutcome::right:
    case PendingOutcome::wrong:
        // Both must be free, since a hit or a miss starts with the hero's motion and goes on with
        // the slime's.
        if (the_hero == nullptr || the_hero->is_busy() || slime_.is_busy())
            return;
        break;
    case PendingOutcome::other:
        // Only the slime reacts in this case, so a busy hero does not hold it back.
        if (slime_.is_busy())
            return;
        break;
    }
    const PendingOutcome outcome = outcome_;
    // Taken out before it is acted on, so that the next tick cannot carry out the same answer
    // twice.
    outcome_ = PendingOutcome::none;
    if (outcome == PendingOutcome::right)
        hit();
    else if (outcome == PendingOutcome::wrong)
        miss();
    else
        react();
    if (release_when_done_ != 0) {
        release_when_done_ = 0;
        clear();
    }
}

void QuestionLink::reset()
{
    // clear leaves the outcome and the release flag alone, so both are dropped separately; the
    // entry stays set.
    clear();
    outcome_ = PendingOutcome::none;
    release_when_done_ = 0;
}

HeroParticipant* QuestionLink::hero() const
{
    Battle* battle = slime_.battle();
    return battle != nullptr ? &battle->hero() : nullptr;
}
