#pragma once

#include "shell/screens/modal_screen.h"

class WorldScreen;

// Whom a script node resumes when it has finished. A window's completion callback is one, so a
// node can wait on the window it opened; the source (the closed window, or null when a node
// finished) is not read by anything the story builds.
class ScriptContinuation : public CompletionCallback {
protected:
    ~ScriptContinuation() = default;
};

// What a map object does when the hero meets it: a node of an event script, run with the world
// as its context. Scripts run in continuation style: a node started with a continuation does its
// work, possibly over many frames by opening windows, and then resumes that continuation once.
// Objects run their top node with run, without a continuation. Story content builds the scripts;
// an object only points at its own, which the object owns, so nothing is deleted through this
// base.
class ScriptAction : public ScriptContinuation {
public:
    // A window or a child that calls back ends the node.
    void resume(Screen*) override { finish(); }
    // The node's own work.
    virtual void run(WorldScreen& context) = 0;
    virtual void start(WorldScreen& context, ScriptContinuation* then)
    {
        continuation = then;
        run(context);
    }
    // Resumes the continuation once and forgets it; a second finish without a new start does
    // nothing.
    virtual void finish()
    {
        ScriptContinuation* const then = continuation;
        continuation = nullptr;
        if (then)
            then->resume(nullptr);
    }

    // Whom to resume when this node finishes; null while idle or when run without one.
    ScriptContinuation* continuation = nullptr;

protected:
    ~ScriptAction() = default;
};
