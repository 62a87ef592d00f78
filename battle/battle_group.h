#pragma once

#include <cstdint>

class Battle;
class SlimeParticipant;

// A container of slime slots or of further groups, belonging to one battle. A member is
// active while it takes part in the battle; the inactive ones are free slots. Members are
// embedded: nothing is allocated while a battle runs.
class BattleGroup {
public:
    BattleGroup() = default;
    virtual ~BattleGroup() = default;
    BattleGroup(const BattleGroup&) = delete;
    BattleGroup& operator=(const BattleGroup&) = delete;

    // Every member becomes a free slot of this group.
    virtual void set_owner(Battle* battle);
    virtual void step();
    // The lighter step while the battle runs under a window: no attacks, no refills.
    virtual void step_alt();
    virtual void before_draw() { }
    virtual void after_answer();
    virtual int count() const = 0;
    // Member i from 0; none past the end.
    virtual SlimeParticipant* member(int i) = 0;
    virtual void update() { }
    virtual void after_step_alt() { }
    virtual void tick_members();
    virtual void after_answer_tail() { }
    int count_active();
    SlimeParticipant* nth_active(int n);
    SlimeParticipant* random_active();
    int count_inactive();
    SlimeParticipant* nth_inactive(int n);
    SlimeParticipant* random_inactive();

    Battle* owner() const { return owner_; }

protected:
    Battle* owner_ = nullptr;
};

// Slots of one kind of slime, in slot order.
template <typename Slime, int Size> class SlotGroup : public BattleGroup {
public:
    static constexpr int size = Size;

    int count() const override { return Size; }
    SlimeParticipant* member(int i) override { return i >= 0 && i < Size ? &slots_[i] : nullptr; }
    Slime& slot(int i) { return slots_[i]; }

protected:
    Slime slots_[Size];
};

// A group of groups: counting and indexing walk the sub-groups in index order.
class CompositeGroup : public BattleGroup {
public:
    void set_owner(Battle* battle) override;
    void step() override;
    void step_alt() override;
    void after_answer() override;
    int count() const override;
    SlimeParticipant* member(int i) override;

    virtual int side_count() const = 0;
    virtual BattleGroup* side(int i) = 0;
    virtual const BattleGroup* side(int i) const = 0;
    virtual void step_sides();
    virtual void step_alt_sides();
};
