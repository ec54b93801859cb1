// The features that answer the world's figures and fights.
#include "application/ports/PortImpls.h"
#include "gamecore/entity/FeatureAnswers.h"
#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/fuben/config/FuBenConfig.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"

namespace assembly {

namespace {

// Lets the world ask the feature models and tables without knowing them. Most questions are
// answered with an optional, where nullopt means that the feature has no answer, which is not the
// same as a zero or an empty text. Two calls go the other way and ask a model to act: the child's
// skill and the release of the sanjie buff.
class FeatureModelAnswers final : public FeatureAnswers {
public:
    std::optional<std::string> childTalk() const override { return BringUpConfig::getChildTalkStr(); }
    std::optional<int> childAttackSkill() const override { return BringUpConfig::getNormalAttackId(); }
    std::optional<int> childTogetherSkill() const override { return BringUpConfig::getTogetherSkillId(); }
    void childUseSkill(int skillId, std::int64_t targetHandle, int mapX, int mapY, int dir) override {
        BringUpModel::instance().requestUseSkill(skillId, targetHandle, mapX, mapY, dir);
    }
    std::optional<int> sanjieBuff() const override { return SanjieConfig::getBuffid(); }
    std::optional<int> sanjieScene() const override { return SanjieConfig::getSceneId(); }
    void releaseSanjieBuff(std::int64_t playerId, std::int32_t buffId, std::int32_t buffLevel) override {
        SanjieModel::instance().reqRemoveBuff(playerId, buffId, buffLevel);
    }
    std::optional<int> treasureMajorSkill() const override { return FabaoModel::instance().getMajorSkillId(); }
    bool keepsFightersInPlace(int fubenId) const override {
        // True when the dungeon belongs to either of the two models, whose ids are read afresh
        // each time. If they hold 12 and 30, then fubenId 12 and 30 give true and 13 gives false.
        return fubenId == shoulingjingdimodel::instance().getFubenId() || fubenId == LingdiModel::instance().getFbId();
    }
    std::optional<int> forbiddenLandFuben() const override { return shoulingjingdimodel::instance().getFubenId(); }
    std::optional<std::string> dungeonName(int fubenId) const override {
        // A null row means the id is not in the table, and the answer is then nullopt. The name is
        // returned by value, so the caller holds no pointer into the table.
        if (const FuBenRow* row = FuBenConfig::getRow(fubenId)) return row->fbname;
        return std::nullopt;
    }
    std::optional<std::string> dungeonDesc(int fubenId) const override {
        if (const FuBenRow* row = FuBenConfig::getRow(fubenId)) return row->fbDesc;
        return std::nullopt;
    }
    std::optional<std::string> loginServerId() const override {
        const auto login = RoleModel::instance().getLoginInfo();
        // Without log-in info there is no server id to give, and login may be dereferenced only
        // past this check.
        if (!login) return std::nullopt;
        return login->serverID;
    }
};

}  // namespace

void installFeatureAnswers() {
    static FeatureModelAnswers answers;
    FeatureAnswers::port.install(answers);
}

}  // namespace assembly
