#pragma once

#include "battle/list_link.h"
#include "battle/question_presenter.h"

#include <cstdint>

class HeroParticipant;
class QuestionEntry;
class SlimeParticipant;

// What an answer has left to do once the hero and the slime are free.
enum class PendingOutcome : int32_t { none = 0, right = 1, other = 2, wrong = 3 };

// The bridge between one slime's question and the hero: it launches the question into its
// presenter, and turns the presenter's reports into hits, misses and reactions. The hero's
// target link is in its list while the slime is the target. An outcome waits while the hero
// or the slime still runs an animation, and the hero's tick tries it again.
class QuestionLink : public QuestionOwner {
public:
    // one_attempt: the encounter slimes' link, whose questions get one attempt without hints
    // and lose the target right after a miss.
    QuestionLink(SlimeParticipant& slime, bool one_attempt);

    void on_right() override;
    void on_wrong() override;
    // Releases the target; a miss still waiting is carried out first.
    void on_retyped() override;
    void on_other() override;
    // The battle's after-answer hook.
    void after_answer() override;

    // The trainer screen of the entry's class.
    virtual QuestionPresenter* presenter();
    bool is_awaiting() const { return awaiting_ != 0; }
    virtual void await_answer(HeroParticipant& hero);
    // No answer expected any more; the hero's target link leaves.
    void clear();
    void process_pending() { process(); }
    // The question goes into its presenter, reporting to this link.
    virtual void launch();
    virtual void hit();
    virtual void react();
    virtual void miss();
    void process();
    // Back to unlinked, nothing pending; for a slime that joins a new battle.
    void reset();

    HeroParticipant* hero() const;
    SlimeParticipant& slime() const { return slime_; }
    ListHead<QuestionLink>& list() { return list_; }
    QuestionEntry* entry() const { return entry_; }
    void set_entry(QuestionEntry* entry) { entry_ = entry; }
    PendingOutcome pending() const { return outcome_; }
    bool is_one_attempt() const { return one_attempt_; }

private:
    ListHead<QuestionLink> list_ { this };
    int32_t awaiting_ = 0;
    SlimeParticipant& slime_;
    QuestionEntry* entry_ = nullptr;
    PendingOutcome outcome_ = PendingOutcome::none;
    // Set when the right answer was retyped before the miss could be carried out.
    int32_t release_when_done_ = 0;
    bool one_attempt_;
};
