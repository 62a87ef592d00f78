#pragma once

#include "story/story_windows.h"

// The two speeches that no map builds: the world opens them over itself after its first two
// scripted warps. Both are chained speeches without a follow-up, built once for the whole run.

// The king's thanks for the rescue, which knights the hero: at every opening it asks the world it
// opens over for the outfit change.
class KnightingSpeech : public ScriptedSpeech {
public:
    KnightingSpeech();
    void open_over(Screen* below) override;
    void make_text() override;
};

// Waking in bed after a death: "What a strange dream!". Every opening moves all gold to the
// lost-gold store, leaves 1 health, clears the day's meals, brings the boat home and restores the
// maximum health.
class WakingSpeech : public ScriptedSpeech {
public:
    WakingSpeech();
    void make_text() override;
};

extern KnightingSpeech knighting_speech;
extern WakingSpeech waking_speech;
