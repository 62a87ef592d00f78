#pragma once

#include <unistd.h>

// Ends the test process (SIGALRM) when the code under test blocks for longer than the given
// seconds, so a test of something that must never block fails instead of hanging.
class BlockingGuard {
public:
    explicit BlockingGuard(unsigned seconds) { alarm(seconds); }
    ~BlockingGuard() { alarm(0); }
    BlockingGuard(const BlockingGuard&) = delete;
    BlockingGuard& operator=(const BlockingGuard&) = delete;
};
