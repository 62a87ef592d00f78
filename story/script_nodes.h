#pragma once

#include "world/script_action.h"

#include <cstdint>
#include <vector>

// The leaves of every event script: one step does one thing. A step finishes at once, finishes
// when the window it opened as owner closes, or never finishes (it parks its script).
class ScriptStep : public ScriptAction {
public:
    virtual ~ScriptStep() = default;
};

// The common base of sequences and selectors: its children, in order, not owned.
class ScriptComposite : public ScriptAction {
public:
    static constexpr uint32_t initial_capacity = 16;

    ScriptComposite();
    virtual ~ScriptComposite() = default;

    // Stores the context, then begins the run.
    void run(WorldScreen& context) override;

    // Appends a child; a full array doubles first.
    virtual void add(ScriptAction& child);
    virtual void begin() = 0;
    // Starts child i with the remembered context and the child continuation.
    virtual void run_child(uint32_t i);
    // Reached when the running child finishes.
    virtual void child_done() = 0;

    uint32_t count() const { return static_cast<uint32_t>(children_.size()); }
    uint32_t capacity() const { return capacity_; }
    ScriptAction* child(uint32_t i) const { return i < count() ? children_[i] : nullptr; }

protected:
    WorldScreen* context_ = nullptr;

private:
    // Handed to every child; its resume is the composite's child_done.
    class ChildContinuation final : public ScriptContinuation {
    public:
        explicit ChildContinuation(ScriptComposite& owner)
            : owner_(owner)
        {
        }
        void resume(Screen*) override { owner_.child_done(); }

    private:
        ScriptComposite& owner_;
    };

    ChildContinuation child_continuation_ { *this };
    std::vector<ScriptAction*> children_;
    uint32_t capacity_ = initial_capacity;
};

// Runs its children one after another and finishes after the last.
class ScriptSequence : public ScriptComposite {
public:
    // index := 0 and the first child; a sequence always has one.
    void begin() override;
    // The next child, or the end after the last.
    void child_done() override { next(); }
    virtual void next();
    virtual void restart() { begin(); }
    virtual void end() { finish(); }

    uint32_t index = 0;
};

// Runs the one child its condition picks; an index without a child finishes at once.
class ScriptSelector : public ScriptComposite {
public:
    void begin() override { choose_and_run(); }
    void child_done() override { finish(); }
    virtual void choose_and_run();
    virtual int32_t choose() = 0;
    // Each child with the same chance: random_range (count) - 1.
    int32_t choose_random() const;
};
