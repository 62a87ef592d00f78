#pragma once

class WorldScreen;

// What a map object does when the hero meets it: the top node of an event script, run with the
// world as its context. Story content builds the scripts; an object only points at its own,
// which is a member of the object, so nothing is ever deleted through this base.
class ScriptAction {
public:
    virtual void run(WorldScreen& context) = 0;

protected:
    ~ScriptAction() = default;
};
