#pragma once

#include "battle/battle_participant.h"
#include "battle/participant_tasks.h"

#include <cstdint>

class Battle;
class HeroActor;
class QuestionLink;
class SlimeParticipant;

// The hero in a battle: his health, the slime he has selected to come forward and faces, the
// question link of his target, and his four tasks. He is idle while he has neither a
// selected slime nor a target; the model then picks his next target.
class HeroParticipant : public BattleParticipant {
public:
    static constexpr int32_t low_health = 25;

    // The pose of this frame: dizzy while retyping, ready while a slime comes forward,
    // triumphant once the battle is won, beaten at the end.
    void choose_pose();
    // Counts ticks and carries out an answer that waited for the animations.
    void tick() override;

    // The slime he faces while it is active.
    SlimeParticipant* engaged_slime() const;
    QuestionLink* target_link() const;
    // Faces the slime and takes its question: it is launched and awaits the answer.
    void set_target(SlimeParticipant& slime);
    void drop_engagement() { engagement_link_.relink(nullptr); }
    bool is_idle() const { return !selection_link_.is_linked() && !target_link_.is_linked(); }
    // The slime comes forward as his target.
    void select(SlimeParticipant& slime);
    void drop_selection() { selection_link_.relink(nullptr); }
    bool has_selection() const { return selection_link_.is_linked(); }
    HeroActor* actor() const;
    void swing_at(SlimeParticipant& slime);
    void swing_ineffective(SlimeParticipant& slime);
    bool can_hurt(const SlimeParticipant& slime) const;
    void answer_right(SlimeParticipant& slime);
    void answer_wrong(SlimeParticipant& slime, int32_t damage);
    // The number shows now; the health drops when the hurt motion ends.
    void take_damage(int32_t amount, int32_t delay);
    // At the begin of every battle: his group, his health, no links, idle tasks.
    void reset(BattleGroup* group, int32_t health);
    bool is_beaten() const { return health_ <= 0; }
    // The health at the bottom right of the frame, blinking red when low; a negative health
    // is stored as 0 first.
    void draw_health();

    int32_t health() const { return health_; }
    void set_health(int32_t health) { health_ = health; }
    int32_t tick_count() const { return tick_counter_; }
    Battle* battle() const;
    // The colour of the health digits now (0xAARRGGBB).
    uint32_t health_colour() const;

private:
    int32_t health_ = 0;
    int32_t tick_counter_ = 0;
    ListLink<BattleParticipant> engagement_link_;
    ListLink<QuestionLink> target_link_;
    ListLink<BattleParticipant> selection_link_;
    SwingTask swing_task_;
    MissTask miss_task_;
    DeflectTask deflect_task_;
    DamageTask damage_task_;
};
