#pragma once

#include "world/script_action.h"

// Counts how often a script step it waits on tells it that the step finished.
class CountingContinuation : public ScriptContinuation {
public:
    void resume(Screen*) override { ++resumes; }
    int resumes = 0;
};
