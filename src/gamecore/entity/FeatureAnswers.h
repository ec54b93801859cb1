// What the world's figures and fights ask the features: the hero's child
// (its talk, skills and skill request), the three-realm battle (its buff,
// scene and the buff release), the treasure's main skill, the dungeons whose
// fighters stay put or meet other servers, the dungeons' names, and the server
// the hero logged in.
//
// A port (docs/layering.md): the features answer, installed at start-up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/Port.h"

class FeatureAnswers {
public:
    static inline Port<FeatureAnswers> port{"FeatureAnswers"};

    virtual std::optional<std::string> childTalk() const = 0;
    virtual std::optional<int> childAttackSkill() const = 0;
    virtual std::optional<int> childTogetherSkill() const = 0;
    virtual void childUseSkill(int skillId, std::int64_t targetHandle, int mapX, int mapY, int dir) = 0;

    virtual std::optional<int> sanjieBuff() const = 0;
    virtual std::optional<int> sanjieScene() const = 0;
    virtual void releaseSanjieBuff(std::int64_t playerId, std::int32_t buffId, std::int32_t buffLevel) = 0;

    virtual std::optional<int> treasureMajorSkill() const = 0;
    // The forbidden land and the territory war: the auto fight searches no
    // next monster there.
    virtual bool keepsFightersInPlace(int fubenId) const = 0;
    // The forbidden land's dungeon id, none while unknown.
    virtual std::optional<int> forbiddenLandFuben() const = 0;
    // A dungeon's name and description from the dungeon table, none without a row.
    virtual std::optional<std::string> dungeonName(int fubenId) const = 0;
    virtual std::optional<std::string> dungeonDesc(int fubenId) const = 0;
    // The server id of the login record (a text), none before a login.
    virtual std::optional<std::string> loginServerId() const = 0;

protected:
    ~FeatureAnswers() = default;
};
