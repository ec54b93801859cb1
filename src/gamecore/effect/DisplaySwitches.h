// The display switches of the settings as the world reads them: the skill
// effects of an entity, the screen shake and zoom, hidden monsters and
// appearance extras, the damage numbers, the auto fight's anger skill and
// preferred target, and the music. Every switch reads off (and the target
// nothing) before the settings have arrived.
//
// A port (docs/layering.md): the settings feature answers, installed at
// start-up.
#pragma once

#include <optional>

#include "common/Port.h"

class Entity;

class DisplaySwitches {
public:
    static inline Port<DisplaySwitches> port{"DisplaySwitches"};

    virtual bool showEffectOf(const Entity* entity) const = 0;
    virtual bool screenScale() const = 0;
    virtual bool hideMonsters() const = 0;
    virtual bool hideExterior() const = 0;
    virtual bool showHurtNumbers() const = 0;
    virtual bool autoUseAnger() const = 0;
    virtual std::optional<int> preferredTarget() const = 0;
    // False also while the settings feature has not started.
    virtual bool playMusic() const = 0;

protected:
    ~DisplaySwitches() = default;
};

// The switches most callers read, off without an answer.
inline bool showsEffectOf(const Entity* entity) {
    const auto* switches = DisplaySwitches::port.get();
    return switches && switches->showEffectOf(entity);
}
inline bool hidesMonsters() {
    const auto* switches = DisplaySwitches::port.get();
    return switches && switches->hideMonsters();
}
inline bool hidesExterior() {
    const auto* switches = DisplaySwitches::port.get();
    return switches && switches->hideExterior();
}
inline bool scalesScreen() {
    const auto* switches = DisplaySwitches::port.get();
    return switches && switches->screenScale();
}
