// A player figure: another player (type 0), and the base of the hero
// (PlayerAvatar, -1), of mirrors (PlayerMirror, 14) and of display figures
// (ShowAvatar, 15). It holds its parts (this folder), each owning its state
// and documenting its operations: the loads of the separately loaded models
// (AvatarLoads, with their parents and delays), body, weapon and wing
// (AvatarWear), the mounts (AvatarMounts), the state word and the ride
// transitions (AvatarRiding), the transformation (AvatarTransformation), the
// name colour, titles and boss-killer mark (AvatarNames), the companions
// (AvatarCompanions), the aura and trail (AvatarAuras) and the values the
// server sends (AvatarAttributes, AvatarCombatValues). The names callers use
// stay here and forward into the parts; the parts reach each other through
// the accessors. The figure keeps its body (the entity's model), display caps,
// death and destruction (Avatar.cpp), the animation (AvatarAnimation.cpp) and
// the property table (AvatarProps.cpp). The registry owns figures; every
// pending load, callback and completion holds the figure weakly and ends with
// destroy(). Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/player/AvatarAttributes.h"
#include "gamecore/entity/player/AvatarCombatValues.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class AvatarAuras;
class AvatarCompanions;
class AvatarLoads;
class AvatarMounts;
class AvatarNames;
class AvatarRiding;
class AvatarTransformation;
class AvatarWear;
class CsbFile;
class CsbFileEffect;
class Fabao;
class Jianqiao;
class Lingqi;
class Yingji;
class Zhanqi;

// A row of a figure's property table (gamecore/struct/PlayerPropertyRows.h):
// the setter runs on figures of that class and does nothing on any other
// entity.
#define FIGURE_PROPERTY_ROW(Figure, field, wire, setter)                  \
    {#field, #wire, [](Actor& a, Actor::PropertyValue v) {                \
         if (auto* figure = dynamic_cast<Figure*>(&a)) figure->setter(v); \
     }},

class Avatar : public Actor {
public:
    // Load delays of the parts, in seconds.
    static constexpr float kBodyLoadDelay = 1.5f, kWeaponLoadDelay = 2.0f, kWingLoadDelay = 3.5f,
                           kMountLoadDelay = 1.0f, kFabaoLoadDelay = 3.0f, kLingqiLoadDelay = 1.0f,
                           kJianqiaoLoadDelay = 3.0f;
    // The looks of the hidden-identity scene.
    static constexpr int kHiddenBodyModel = 10000, kHiddenWeaponModel = 1001;
    // Body ids from here on are transformation models.
    static constexpr int kTransformModelMin = 3000;
    // Seconds after a transformation ends before the own body loads again; the wing's fades.
    static constexpr float kTransformReturnDelay = 1.0f, kWingFadeSeconds = 0.3f;
    // The ride jump: its arc height and the heights it starts from.
    static constexpr float kRideJumpHeight = 130.0f, kRideJumpMountLift = 50.0f, kRideJumpFlyingDrop = 70.0f;
    static constexpr int kDefaultFlyingBottomY = 40;
    // Head titles and the boss-killer mark stand this far apart.
    static constexpr float kTitleSpacing = 75.0f, kBossKillerAloneY = 140.0f, kTitleScale = 0.7f;

    Avatar(std::int64_t handle, int entityType);
    ~Avatar() override;

    // The current dungeon hides identities (other figures wear body 10000, every figure weapon 1001).
    static bool needHideIdentity();
    // "frame_res/csb/player/<folder>/<id>/act_all.csb".
    static std::string partPath(std::string_view folder, int id);
    std::shared_ptr<Avatar> sharedAvatar();

    // ---- the parts, made by the constructor ----
    AvatarLoads& loads() const { return *loads_; }
    AvatarWear& wear() const { return *wear_; }
    AvatarMounts& mounts() const { return *mounts_; }
    AvatarRiding& riding() const { return *riding_; }
    AvatarTransformation& transformation() const { return *transformation_; }
    AvatarNames& names() const { return *names_; }
    AvatarCompanions& companions() const { return *companions_; }
    AvatarAuras& auras() const { return *auras_; }

    // ---- the property table (AvatarProps.cpp): rows in the server's order; a row by its number ----
    static const std::vector<PropertyRow>& PLAYER_PROPERTYS();
    static const PropertyRow* playerPropertyRow(int rowNumber);

    // ---- the body (Avatar.cpp), weapon and wing (AvatarWear) ----
    // Another figure than the hero wears 10000 where identities hide. A new id above 0 loads.
    void setModelID(int id) override;
    // The hero loads at once; any other figure (re)starts the pending load.
    void createModel(int modelId, bool immediately = false) override;
    virtual void setWeaponModelId(int id);
    int getWeaponModelId() const;
    void setWingModelId(int id);
    int getWingModelId() const;
    // Stored only: nothing shows it.
    void setFootaperture(int id) { footaperture_ = id; }
    int getFootaperture() const { return footaperture_; }
    std::shared_ptr<CsbFile> getWingModel() const override;
    std::shared_ptr<CsbFileAction> getWingModelAction() const;
    std::shared_ptr<CsbFileAction> getWeaponModel() const override;
    std::optional<float> getWeaponModelScale() const override;
    std::optional<float> getWingOriginScaleX() const override;
    bool isModelLoadPending() const;
    // The body's completion (`modelId` with the hero's loads); a stale load is removed.
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) override;
    virtual void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model, std::optional<int> modelId);
    virtual void doWeaponAction(std::string_view name);
    virtual void doWingAction(std::string_view action, std::string_view name);

    // ---- mounts (AvatarMounts) ----
    void setMountModelId(int id);
    int getMountModelId() const;
    void setFaqiModelId(int id);
    std::shared_ptr<CsbFileAction> getMountModel() const override;
    std::shared_ptr<CsbFileAction> getMountMaskModel() const override;
    std::shared_ptr<CsbFileAction> getFlyingMountModel() const override;
    std::shared_ptr<CsbFileAction> getFlyingMount() const;
    std::optional<float> getMountModelScale() const override;
    void doMountAction(std::string_view action);
    void doMountMaskAction(std::string_view action);
    void updateMountOffset();
    void mountFadeOut(std::optional<float> seconds = std::nullopt);
    void mountFadeIn();
    void flyingmountFadeOut(std::optional<float> seconds = std::nullopt);
    void flyingmountFadeIn(std::optional<float> seconds = std::nullopt);

    // ---- state word and riding (AvatarRiding) ----
    void setState(std::uint32_t state) override;
    int getMountState() const;
    // Sets the mount state without a transition.
    void setMountState(int state);
    bool isRiding() const override;
    bool isFlying() const;
    void ride(std::optional<bool> needAction, std::optional<bool> needJumpAction, std::optional<int> oldMountState,
              int toMountState);
    void stopRideAction();
    virtual bool getStateByIndex(int index) const;
    bool isDoingRideAction() const;

    // ---- transformation (AvatarTransformation) ----
    void setTransformId(int id);
    int getTransformId() const override;
    void checkGodState();
    // The figure's own body: the last id below 3000 set while not transformed.
    int getModelID() const override;

    // ---- name colour, titles and the boss-killer mark (AvatarNames) ----
    void updateNameColor();
    bool canAttackPlayer() const;
    void setChenghaoId(int id);
    void setSpecialChenghaoId(int id);
    void updateChenghaoPos() override;
    const std::shared_ptr<CsbFileEffect>& getChenghaoview() const;
    const std::shared_ptr<CsbFileEffect>& getSpecialChenghaoview() const;
    void onCreateFinish() override;

    // ---- companions (AvatarCompanions) and auras (AvatarAuras) ----
    void setFabaoModelID(int value);
    int getFabaoQuality() const;
    void setLingqiId(int id);
    void setJianqiaoModelId(int id);
    const std::shared_ptr<Fabao>& getFabaoModel() const;
    const std::shared_ptr<Lingqi>& getLingqiModel() const;
    const std::shared_ptr<Jianqiao>& getJianqiaoModel() const;
    void updateFabaoQuality();
    void setZhanqiModelID(int id);
    void setYingjiModelID(int id);

    // ---- display caps, death and destruction (Avatar.cpp) ----
    std::shared_ptr<engine::Node> getPetModel() const;  // the root node of its pet or child
    std::shared_ptr<engine::Node> getChildModel() const;
    // The display cap hides the whole figure, its companions, pet and child too (which stay hidden
    // either way while the hide-exterior setting is on).
    void setHideAll(bool hide) override;
    // Mounts hidden, looks reset, dying, and the registry frees a place.
    void startDead() override;
    // Loads and every part's pending work stopped, parts removed, then the actor's teardown.
    void destroy() override;

    // ---- animation (AvatarAnimation.cpp) ----
    // Plays the action on every part: body and weapon "<action>_<dir>" ("mount_<action>_<mount dir>"
    // while riding, "attack6_1" for attack6), mount and mask "<action>_<mount dir>", and the wing
    // rule. While a ride transition runs only the name is recorded.
    bool doAction(std::string_view action) override;
    // Restarts the action on body and weapon (not during a ride transition or a jump).
    void resetAction(std::string_view action);
    // The doing action, "mount_" first while riding.
    std::string getDoingActionName() const;
    void start_move(float mapX, float mapY, std::optional<float> seconds = std::nullopt) override;
    // Turns on the spot to the joystick direction (1 to 8); not while riding.
    void doRunActionNotMove(int joystickDir);
    void onSkillDone(int skillId) override;
    void resetPos(float mapX, float mapY, bool keepActions = false) override;
    // Player figures are never knocked back.
    bool canHitBack() const override { return false; }
    // The current action, or with none the first waiting one, is a jump.
    bool isJumping() const;
    void show();

    // ---- the values the server sends (AvatarAttributes); a change of the sect, team, pk mode,
    // level, dungeon camp or sect name recolours the name ----
    void setGuildId(std::int64_t id);
    std::optional<std::int64_t> getGuildId() const { return attributes_.guildId(); }
    virtual void setTeamId(std::int64_t id);
    std::optional<std::int64_t> getTeamId() const { return attributes_.teamId(); }
    virtual void setPKMode(int mode);
    std::optional<int> getPKMode() const { return attributes_.pkMode(); }
    void setLevel(int level) override;
    void setFubenCamp(int camp) override;
    virtual void setGuildName(std::string name);
    const std::string& getGuildName() const { return attributes_.guildName(); }
    void setGuildTitle(std::string title) { attributes_.setGuildTitle(std::move(title)); }
    const std::string& getGuildTitle() const { return attributes_.guildTitle(); }
    void setGuildCamp(int camp) { attributes_.setGuildCamp(camp); }
    int getGuildCamp() const { return attributes_.guildCamp(); }
    void setHeadTitle(int level) { attributes_.setHeadTitle(level); }
    std::optional<int> getHeadTitle() const { return attributes_.headTitle(); }
    void setJingjie(int level) { attributes_.setJingjie(level); }
    std::optional<int> getJingjie() const { return attributes_.jingjie(); }
    // 0 male, 1 female; male until the server says.
    int getSex() const { return attributes_.sex().value_or(SEX::MALE); }
    bool hasSex() const { return attributes_.sex().has_value(); }
    virtual void setSex(int sex) { attributes_.setSex(sex); }
    void setJob(int job) { attributes_.setJob(job); }
    std::optional<int> getJob() const { return attributes_.job(); }
    void setSocial(int social) { attributes_.setSocial(social); }
    std::optional<int> getSocial() const { return attributes_.social(); }
    virtual void setIconID(int id) { setIconId(id); }
    std::optional<std::int32_t> getIconID() const { return getIconId(); }
    void setBubbleId(int id) { attributes_.setBubbleId(id); }
    int getBubbleId() const { return attributes_.bubbleId(); }
    void setIconFrameId(int id) { attributes_.setIconFrameId(id); }
    int getIconFrameId() const { return attributes_.iconFrameId(); }
    virtual void setFightValue(std::int64_t value) { attributes_.setFightValue(value); }
    std::optional<std::int64_t> getFightValue() const { return attributes_.fightValue(); }
    virtual void setVIP(int vip) { attributes_.setVIP(vip); }
    std::optional<int> getVIP() const { return attributes_.vip(); }
    int getPlatformId() const { return attributes_.platformId(); }
    void setPlatformId(int id) { attributes_.setPlatformId(id); }
    int getServerId() const { return attributes_.serverId(); }
    void setServerId(int id) { attributes_.setServerId(id); }
    void setjingPo(std::int64_t v) { attributes_.setJingPo(v); }
    std::optional<std::int64_t> getjingPo() const { return attributes_.jingPo(); }
    void setCampVocation(int v) { attributes_.setCampVocation(v); }
    std::optional<int> getCampVocation() const { return attributes_.campVocation(); }
    void setCampScore(std::int64_t v) { attributes_.setCampScore(v); }
    std::optional<std::int64_t> getCampScore() const { return attributes_.campScore(); }
    void setCampCoin(std::int64_t v) { attributes_.setCampCoin(v); }
    std::optional<std::int64_t> getCampCoin() const { return attributes_.campCoin(); }
    void setZhuanshengLevel(int v) { attributes_.setZhuanshengLevel(v); }
    std::optional<int> getZhuanshengLevel() const { return attributes_.zhuanshengLevel(); }
    void setJieZhiLevel(int v) { attributes_.setJieZhiLevel(v); }
    std::optional<int> getJieZhiLevel() const { return attributes_.jieZhiLevel(); }
    // The combat values the server sends (AvatarCombatValues); the table's rows set these four.
    AvatarCombatValues& combatValues() { return combatValues_; }
    const AvatarCombatValues& combatValues() const { return combatValues_; }
    void setHunRenDamage(std::int64_t v) { combatValues_.setHunRenDamage(v); }
    void setLingDunDamage(std::int64_t v) { combatValues_.setLingDunDamage(v); }
    void setBaoJiFixedDamageAdd(std::int32_t value) override { combatValues_.setBaoJiFixedDamageAdd(value); }
    void setFixedDamageDec(std::int32_t value) override { combatValues_.setFixedDamageDec(value); }

    // ---- the middle points of a jump-point route (answered once); the combo runs 1, 2, 3, 4, 1, ... ----
    void setJumpPointArgs(std::vector<engine::Vec2> points) { jumpPointArgs_ = std::move(points); }
    std::optional<std::vector<engine::Vec2>> getJumpPointArgs();
    int getNormalAttackIndex() const { return normalAttackIndex_; }
    void addNormalAttackIndex() { normalAttackIndex_ = normalAttackIndex_ % 4 + 1; }
    void resetNormalAttackIndex() { normalAttackIndex_ = 1; }

private:
    std::unique_ptr<AvatarLoads> loads_;
    std::unique_ptr<AvatarWear> wear_;
    std::unique_ptr<AvatarMounts> mounts_;
    std::unique_ptr<AvatarRiding> riding_;
    std::unique_ptr<AvatarTransformation> transformation_;
    std::unique_ptr<AvatarNames> names_;
    std::unique_ptr<AvatarCompanions> companions_;
    std::unique_ptr<AvatarAuras> auras_;
    AvatarAttributes attributes_;
    AvatarCombatValues combatValues_;
    int footaperture_ = 0;
    std::optional<std::vector<engine::Vec2>> jumpPointArgs_;
    int normalAttackIndex_ = 1;

    void resetModelAction(std::string_view action, bool isMount);
};
