/*
 * Runs the composite nodes of event scripts. A composite remembers its context and starts one
 * child at a time; the child's end comes back through child_done, where a sequence moves on and a
 * selector finishes.
 */
#include "story/script_nodes.h"

#include "base/random_range.h"

ScriptComposite::ScriptComposite() { children_.reserve(initial_capacity); }

void ScriptComposite::run(WorldScreen& context)
{
    context_ = &context;
    begin();
}

void ScriptComposite::add(ScriptAction& child)
{
    // The 17th child raises the capacity from 16 to 32.
    if (count() == capacity_) {
        capacity_ *= 2;
        children_.reserve(capacity_);
    }
    children_.push_back(&child);
}

void ScriptComposite::run_child(uint32_t i) { children_[i]->start(*context_, &child_continuation_); }

void ScriptSequence::begin()
{
    index = 0;
    if (count() == 0) {
        end();
        return;
    }
    run_child(0);
}

void ScriptSequence::next()
{
    ++index;
    if (index < count())
        run_child(index);
    else
        end();
}

void ScriptSelector::choose_and_run()
{
    const int32_t i = choose();
    // An index of -1, or one equal to the count, ends the selector without running a child.
    if (i < 0 || static_cast<uint32_t>(i) >= count()) {
        finish();
        return;
    }
    run_child(static_cast<uint32_t>(i));
}

int32_t ScriptSelector::choose_random() const { return static_cast<int32_t>(random_range(count())) - 1; }
