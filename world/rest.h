#pragma once

#include "state/hero_state.h"

class ChainedMessageBox;

// Records where and when the hero lay down (hero state words 10 to 14), then acts on the kind:
// every kind but the quicksave's writes the full save; most then say goodbye and end the
// session, the camp asks whether to quit, and the closing rest gives the egg away and opens the
// closing scene. A save that cannot be written shows the write-error box instead, and play goes
// on.
void rest_and_save(RestKind kind);

// The quicksave of every warp: the hero's place is recorded as a rest of kind 9, then the
// quicksave of the running game is written; false when nothing was written.
[[nodiscard]] bool quicksave_at_hero_place();

// A paid inn (kind 2 or 4): with 20 gold or more, takes 20 and rests; false (nothing changed)
// when the hero cannot pay, and the inn's refusal follows.
[[nodiscard]] bool rest_at_inn(RestKind kind);

// The inn rule run when the hero wakes at the stored rest place: after more than 40 hours, a
// rent of 20 gold per full day that the gold does not cover moves the rest place of the two
// paid inns (kinds 2 and 4) outside.
void rent_due_since_last_sleep();

// The waking rules, run once the hero lies at the rest place again: the real time since the
// rest decides healing, inn charges and thefts; a chain of messages headed by "Good morning!"
// tells the outcome. After a quicksave (kind 9) nothing at all happens.
void wake_up();

// The wake-up chain: "Good morning!" alone, and a message added at its end.
void reset_wake_chain();
void append_wake_message(ChainedMessageBox& box);
// The chain's first box, "Good morning!".
ChainedMessageBox& good_morning_box();
// Opens the chain's first box over the current screen.
void good_morning_window();
