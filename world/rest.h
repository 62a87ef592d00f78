#pragma once

#include "state/hero_state.h"

// Records a rest of the given kind (the time and the kind; the place and the effects of the
// other kinds come with the world screen).
void rest_and_save(RestKind kind);

// The inn rule run when the hero wakes at the stored rest place: after more than 40 hours, a
// rent of 20 gold per full day that the gold does not cover moves the rest place of the two
// paid inns (kinds 2 and 4) outside.
void rent_due_since_last_sleep();
