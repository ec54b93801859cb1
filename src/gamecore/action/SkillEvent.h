// A skill event: one record of the skill-event tables (the frame events of a
// skill's animation, the start events of a cast and the passive events of a
// hit) and of the effect records built in code (a buff's looping effect).
// Every field but the type is optional; each kind reads its own (the actor's
// frame events, the effect objects).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

struct SkillEvent {
    std::string type;
    // The skill whose hit records the event acts on, instead of the cast's.
    std::optional<int> otherSkillId;
    // The effect or ballistic id.
    std::optional<int> id;
    std::optional<double> time;
    std::optional<double> endTime;
    std::optional<double> delay;
    // Seconds a start event waits before it shows (the shake of a
    // transformation skill).
    std::optional<double> delayShow;
    std::optional<double> range;
    std::optional<double> height;
    std::optional<double> scale;
    std::optional<double> moveSpeed;
    std::optional<double> moveDistance;
    std::optional<double> ypos;
    std::optional<double> rangea;
    std::optional<double> rangeb;
    // The effect's animation speed (1 when absent).
    std::optional<double> timeSpeed;
    std::optional<int> dir;
    // The placement: a number (3 half height, 5 above the head) or a word
    // ("target"), as the record gives it.
    std::optional<int> posType;
    std::optional<std::string> posTypeName;
    std::optional<std::string> rotateType;
    std::optional<std::string> effectType;
    // The ghost of a "shadow" event: degrees added to the cast's bearing, the
    // distance in pixels, whether it starts at the caster, and its frames
    // (the action folder, the first frame number, the frame count).
    std::optional<double> rotate;
    std::optional<double> distance;
    std::optional<bool> isLocate;
    struct FrameList {
        std::string folder;
        int first = 0;
        int count = 0;
    };
    std::optional<FrameList> frameList;
    std::optional<engine::Color3B> startColor;
    std::optional<engine::Color3B> endColor;
};

using SkillEventList = std::vector<SkillEvent>;

// The events of one skill in the action-event table: the lists of the
// animation's "event" frames by their number from 1, and the start events.
struct ActionEventEntry {
    std::map<int, SkillEventList> frames;
    SkillEventList startEvent;
    bool isGodSkill = false;
};
