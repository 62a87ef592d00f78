/*
 * Carries a battle from one motion to the next: a task's on_end runs its consequence on the slime
 * or the hero, who may start another task. A miss with damage ends in the slime's counter-attack,
 * an attack's end hands its amount to take_damage, and the end of that task lowers the health.
 */
#include "battle/participant_tasks.h"

#include "battle/hero_participant.h"
#include "battle/scene/hero_actor.h"
#include "battle/slime_participant.h"

void ParticipantTask::clear()
{
    reset();
    slime = nullptr;
    hero = nullptr;
    amount = 0;
}

void LeaveTask::on_end()
{
    SlimeParticipant* subject = slime;
    if (subject != nullptr)
        subject->leave_battle();
    slime = nullptr;
}

void AttackTask::on_end()
{
    if (returns_ && slime != nullptr)
        slime->react_wrong();
    if (hero != nullptr) {
        hero->take_damage(amount, 0);
        hero->detach_from_task(*this);
    }
}

void SwingTask::on_end()
{
    SlimeParticipant* target = slime;
    // Emptied before the call, so a swing started from within be_hit would keep the slime it sets.
    slime = nullptr;
    if (target != nullptr)
        target->be_hit();
}

void MissTask::on_end()
{
    if (slime == nullptr)
        return;
    if (amount > 0)
        slime->counter_attack(amount);
    else
        slime->react_wrong();
}

void DeflectTask::on_end()
{
    if (slime != nullptr)
        slime->react_wrong();
}

void DamageTask::start_with(HeroParticipant& subject, int32_t damage, int32_t delay_ticks)
{
    hero = &subject;
    amount = damage;
    delay = delay_ticks;
    done = 0;
    attach(subject);
    apply();
}

void DamageTask::apply()
{
    // With a delay of 3 the call from start_with returns here and the third tick_hook gets
    // through; done then stops later ticks from showing the number again.
    if (done != 0 || delay > 0 || hero == nullptr)
        return;
    HeroActor* actor = hero->actor();
    done = 1;
    if (actor != nullptr)
        wait_for(actor->hurt_with_number(amount));
    else
        finish();
}

void DamageTask::tick_hook()
{
    --delay;
    apply();
}

void DamageTask::on_end()
{
    if (hero != nullptr)
        hero->set_health(hero->health() - amount);
}

void DamageTask::clear_damage()
{
    clear();
    delay = 0;
    done = 0;
}
