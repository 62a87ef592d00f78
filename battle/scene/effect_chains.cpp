/*
 * Plays a joint act of two actors and holds both until it is over. Starting a chain sets the holds
 * and begins the first effects, advance polls those effects, and finishing releases the holds. The
 * actors must be set before the start and left alone while the chain runs, because the release
 * goes to whichever actors are stored then. Either actor may be null, and its part then counts as
 * done.
 */
#include "battle/scene/effect_chains.h"

#include "battle/scene/hero_actor.h"
#include "battle/scene/slime_actor.h"

void TextChain::set_actors(ReactingActor* acting, HeroActor* target, const char* text)
{
    acting_ = acting;
    target_ = target;
    // Only the pointer is kept, so the text must stay valid until the swing is over and the word
    // is shown.
    text_ = text;
}

void TextChain::on_linked_start()
{
    // Effects of an earlier run are dropped, or a run with a missing actor would wait on them.
    acting_effect_ = nullptr;
    target_effect_ = nullptr;
    phase_ = 0;
    if (acting_ != nullptr)
        acting_->set_hold(this);
    if (target_ != nullptr) {
        target_->set_hold(this);
        target_effect_ = &target_->swing();
    }
}

void TextChain::advance()
{
    if (state() != EffectState::running)
        return;
    if (phase_ == 0) {
        // The word waits for the swing to finish; without a target it is shown on the first
        // advance.
        if (target_effect_ != nullptr && !target_effect_->is_finished())
            return;
        if (acting_ != nullptr)
            acting_effect_ = &acting_->show_text(text_);
        phase_ = 1;
    }
    // This is reached in the same call that shows the word. With no acting actor the chain ends as
    // soon as the swing does.
    if (acting_effect_ == nullptr || acting_effect_->is_finished())
        finish();
}

void TextChain::on_linked_finish()
{
    if (acting_ != nullptr)
        acting_->release_hold(this);
    if (target_ != nullptr)
        target_->release_hold(this);
}

void MarkChain::set_actors(SlimeActor* acting, HeroActor* target)
{
    acting_ = acting;
    target_ = target;
}

void MarkChain::on_linked_start()
{
    acting_effect_ = nullptr;
    target_effect_ = nullptr;
    if (acting_ != nullptr)
        acting_->set_hold(this);
    if (target_ != nullptr) {
        target_->set_hold(this);
        target_effect_ = &target_->flash();
    }
    if (acting_ != nullptr)
        acting_effect_ = &acting_->show_mark();
}

void MarkChain::advance()
{
    if (state() != EffectState::running)
        return;
    const bool target_done = target_effect_ == nullptr || target_effect_->is_finished();
    const bool acting_done = acting_effect_ == nullptr || acting_effect_->is_finished();
    // If the mark ends before the flash, both actors stay held until the flash ends too.
    if (target_done && acting_done)
        finish();
}

void MarkChain::on_linked_finish()
{
    if (acting_ != nullptr)
        acting_->release_hold(this);
    if (target_ != nullptr)
        target_->release_hold(this);
}
