/*
 * Passes each tick and each answer first to the hero side and then to the model, until the battle
 * is finished or the hero is beaten. A battle gets its sources through start and is then opened by
 * begin, which rewinds them.
 */
#include "battle/battle.h"

#include "battle/enemy_list.h"
#include "learning/deck_batch.h"
#include "state/hero_state.h"

void HeroSnapshot::refresh()
{
    health = hero_state.word(HeroState::health_word);
    gold = hero_state.word(HeroState::gold_word);
}

void Battle::step()
{
    if (over_ != 0 || hero_side_.is_beaten())
        return;
    hero_side_.step();
    model().step();
}

void Battle::step_alt()
{
    if (over_ != 0 || hero_side_.is_beaten())
        return;
    hero_side_.step();
    model().step_alt();
}

bool Battle::is_over() { return hero_side_.is_beaten() || model().is_won(); }

void Battle::step_end()
{
    if (over_ != 0 || hero_side_.is_beaten())
        return;
    hero_side_.after_answer();
    model().after_answer();
}

void Battle::finish()
{
    // This flag stops step, step_alt and step_end, but is_over does not read it: an escape is seen
    // through is_finished.
    over_ = 1;
    scene().scene().hero_actor().leave_places();
}

void Battle::begin(const HeroSnapshot& snapshot, BattleOutcome* outcome)
{
    rewind_sources();
    scene().reset();
    outcome_ = outcome;
    over_ = 0;
    hero_side_.begin(this, snapshot.health);
    model().set_owner(this);
    scene().begin();
}

void Battle::before_draw()
{
    hero_side_.before_draw();
    model().before_draw();
}

void StudyBattle::start(DeckBase* a, DeckBatch* b, QuestionSource* c, QuestionSource* d, QuestionSource* e)
{
    question_batch_ = b;
    model_.start(a, b, c, d, e);
}

void StudyBattle::rewind_sources()
{
    // A battle may run without a batch; the sources c, d and e are not rewound here.
    if (question_batch_ != nullptr)
        question_batch_->rewind();
}

void ZoneBattle::start(EnemyList* list)
{
    enemy_list_ = list;
    model_.set_enemy_list(list);
}

void ZoneBattle::rewind_sources()
{
    if (enemy_list_ != nullptr)
        enemy_list_->rewind();
}
