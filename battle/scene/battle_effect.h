#pragma once

#include <cstdint>

class BattleEffect;

// The state of an effect: idle until started, running until it finishes or is cancelled.
enum class EffectState : int32_t { cancelled = -1, idle = 0, running = 1, finished = 2 };

// A node of an effect's status chain: the effect's own status node first, then the waiters.
// Every notification walks the chain from the own node onward.
class EffectNode {
public:
    virtual ~EffectNode() = default;
    virtual void on_progress() { }
    virtual void on_end() { }
    virtual void on_reverse() { }

    EffectNode* next_node() const { return next_; }
    EffectNode* previous_node() const { return previous_; }

protected:
    EffectNode() = default;
    EffectNode(const EffectNode&) = delete;
    EffectNode& operator=(const EffectNode&) = delete;

private:
    friend class BattleEffect;
    friend class EffectWaiter;
    EffectNode* next_ = nullptr;
    EffectNode* previous_ = nullptr;
    // The effect whose chain holds the node, or none.
    BattleEffect* chain_ = nullptr;
};

// Something that waits for an effect: it joins the chain right behind the effect's own node.
// The base ignores every notification.
class EffectWaiter : public EffectNode {
public:
    ~EffectWaiter() override { leave(); }

    // In a chain; a waiter is in none when it has no previous node.
    bool is_waiting() const { return previous_node() != nullptr; }
    BattleEffect* waited_effect() const;
    // Joins the effect's chain unless the waiter is already in one.
    void join(BattleEffect& effect);
    // Leaves its chain, joining its neighbours; nothing when it is in none.
    void leave();
};

// An animation step of a battle stage: it is started, runs for a while and finishes or is
// cancelled, telling its status chain each time.
class BattleEffect {
public:
    BattleEffect();
    virtual ~BattleEffect();
    BattleEffect(const BattleEffect&) = delete;
    BattleEffect& operator=(const BattleEffect&) = delete;

    // True once finished or cancelled.
    virtual bool is_finished() const;
    virtual void on_start() { }
    // Tells the chain on_progress, then on_start.
    virtual void start();
    virtual void on_finish() { }
    // Tells the chain on_end, then on_finish.
    virtual void finish();
    virtual void on_cancel() { }
    // Tells each node on_reverse and on_end in turn, then on_finish and on_cancel.
    virtual void cancel();
    // Back to idle, telling nobody.
    virtual void reset();
    // One tick.
    virtual void advance() = 0;

    EffectState state() const { return status_.state; }
    int32_t state_value() const { return static_cast<int32_t>(status_.state); }
    // Whether anything waits in the status chain.
    bool has_waiters() const { return status_.next_node() != nullptr; }
    int waiter_count() const;

private:
    friend class EffectWaiter;

    // The effect's own node: it keeps the state, so the state has changed before any waiter
    // is told.
    class Status : public EffectNode {
    public:
        void on_progress() override { state = EffectState::running; }
        void on_end() override { state = EffectState::finished; }
        void on_reverse() override { state = EffectState::cancelled; }
        EffectState state = EffectState::idle;
    };

    using Notification = void (EffectNode::*)();
    void notify(Notification first, Notification second);

    Status status_;
};

// An effect that runs in a drawable's list of running effects (the list's sentinel and the
// chains). The list is linked through the effects; linking allocates nothing.
class LinkedEffect : public BattleEffect {
public:
    ~LinkedEffect() override { unlink(); }

    void on_start() override { on_linked_start(); }
    // The linked hook, then the effect leaves its list.
    void on_finish() override;
    virtual void on_linked_start() { }
    virtual void on_linked_finish() { }

    bool is_linked() const { return next_effect_ != nullptr || previous_effect_ != nullptr; }
    LinkedEffect* next_effect() const { return next_effect_; }
    // Leaves the list, joining its neighbours; nothing when unlinked.
    void unlink();

private:
    friend class EffectList;
    LinkedEffect* next_effect_ = nullptr;
    LinkedEffect* previous_effect_ = nullptr;
};

// The sentinel that heads a drawable's running effects; advancing it advances each of them
// in list order.
class EffectList : public LinkedEffect {
public:
    ~EffectList() override { unlink_all(); }

    // Links the effect right behind the sentinel unless it is linked already, then starts
    // it either way.
    void run(LinkedEffect& effect);
    void advance() override;
    bool is_empty() const { return next_effect() == nullptr; }
    bool contains(const LinkedEffect& effect) const;
    int count() const;
    // Takes every effect off the list without telling them.
    void unlink_all();
};
