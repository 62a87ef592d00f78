#include "battle/scene/battle_effect.h"

BattleEffect* EffectWaiter::waited_effect() const { return is_waiting() ? chain_ : nullptr; }

void EffectWaiter::join(BattleEffect& effect)
{
    if (is_waiting())
        return;
    EffectNode& own = effect.status_;
    next_ = own.next_;
    if (next_ != nullptr)
        next_->previous_ = this;
    previous_ = &own;
    own.next_ = this;
    chain_ = &effect;
}

void EffectWaiter::leave()
{
    if (previous_ != nullptr)
        previous_->next_ = next_;
    if (next_ != nullptr)
        next_->previous_ = previous_;
    next_ = nullptr;
    previous_ = nullptr;
    chain_ = nullptr;
}

BattleEffect::BattleEffect() { status_.chain_ = this; }

BattleEffect::~BattleEffect()
{
    // Waiters outlived by nothing they wait for: let them go, so none points here.
    while (status_.next_ != nullptr)
        static_cast<EffectWaiter*>(status_.next_)->leave();
}

bool BattleEffect::is_finished() const { return status_.state == EffectState::finished || state_value() < 0; }

void BattleEffect::start()
{
    notify(&EffectNode::on_progress, nullptr);
    on_start();
}

void BattleEffect::finish()
{
    notify(&EffectNode::on_end, nullptr);
    on_finish();
}

void BattleEffect::cancel()
{
    notify(&EffectNode::on_reverse, &EffectNode::on_end);
    on_finish();
    on_cancel();
}

void BattleEffect::reset() { status_.state = EffectState::idle; }

int BattleEffect::waiter_count() const
{
    int count = 0;
    for (const EffectNode* node = status_.next_; node != nullptr; node = node->next_)
        ++count;
    return count;
}

// Waiters may leave the chain while they are told (a task's waiter does in on_end), and what
// they do then may start tasks that join chains again. The following node is taken before a
// node is told, and the walk goes on only while that node is still in this chain.
void BattleEffect::notify(Notification first, Notification second)
{
    EffectNode* node = &status_;
    while (node != nullptr) {
        EffectNode* following = node->next_;
        (node->*first)();
        if (second != nullptr && node->chain_ == this)
            (node->*second)();
        if (following != nullptr && following->chain_ != this)
            break;
        node = following;
    }
}

void LinkedEffect::on_finish()
{
    on_linked_finish();
    unlink();
}

void LinkedEffect::unlink()
{
    if (previous_effect_ != nullptr)
        previous_effect_->next_effect_ = next_effect_;
    if (next_effect_ != nullptr)
        next_effect_->previous_effect_ = previous_effect_;
    next_effect_ = nullptr;
    previous_effect_ = nullptr;
}

void EffectList::run(LinkedEffect& effect)
{
    if (!effect.is_linked() && &effect != this) {
        effect.next_effect_ = next_effect_;
        if (next_effect_ != nullptr)
            next_effect_->previous_effect_ = &effect;
        effect.previous_effect_ = this;
        next_effect_ = &effect;
    }
    effect.start();
}

// An effect may finish and leave while it is advanced, and what its waiters do may run new
// effects in front; the following effect is taken first, so each linked effect advances once.
void EffectList::advance()
{
    LinkedEffect* effect = next_effect();
    while (effect != nullptr) {
        LinkedEffect* following = effect->next_effect();
        effect->advance();
        // Taken off the list meanwhile: its old links are gone, so the walk ends here.
        if (following != nullptr && !following->is_linked())
            break;
        effect = following;
    }
}

bool EffectList::contains(const LinkedEffect& effect) const
{
    for (const LinkedEffect* e = next_effect(); e != nullptr; e = e->next_effect())
        if (e == &effect)
            return true;
    return false;
}

int EffectList::count() const
{
    int count = 0;
    for (const LinkedEffect* e = next_effect(); e != nullptr; e = e->next_effect())
        ++count;
    return count;
}

void EffectList::unlink_all()
{
    while (next_effect() != nullptr)
        next_effect()->unlink();
}
