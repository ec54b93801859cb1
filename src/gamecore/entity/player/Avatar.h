// A player figure: another player (type 0), and the base of the hero
// (PlayerAvatar, -1), of mirrors (PlayerMirror, 14) and of display figures
// (ShowAvatar, 15).
//
// A figure is composed of separately loaded parts, each with the model id the
// server sends:
//   part          parent            z   load delay     file (frame_res/csb/player/...)
//   body          modelRoot         0   1.5 s (hero 0) human/<id>/act_all.csb
//   weapon        modelRoot         2   2 s            weapon/<id>/act_all.csb
//   wing          modelRoot      5/-1   3.5 s          wing/<id>/act_all.csb
//   mount         root             -5   1 s            mount/<id>/act_all.csb
//   mount mask    root              5   with the mount mount/<id>_1/act_all.csb
//   flying mount  root             -1   none           flyingmount/<id>/act_all.csb
//   fabao         entity layer      -   3 s            fabao/<id>/act_all.csb
//   lingqi        entity layer      -   1 s            pet/<model>/act_all.csb
//   jianqiao      entity layer      -   3 s            jianqiao/<id>/act_all.csb
//   zhanqi        modelRoot         0   none (fresh)   zhanqi/<id>/act_all.csb
// A delayed part keeps one pending load: a newer id restarts the delay, so a
// burst of changes loads only the last id. Riding and flying raise modelRoot,
// so the body and what it wears rise while the mounts on root stay.
//
// The figure's looks are parts, each holding its own state and a reference
// back to its figure (this folder):
//   AvatarWear            body, weapon and wing: ids, models, pending loads,
//                         completions, the model visibility, the weapon's
//                         and the wing's animation;
//   AvatarMounts          mount, mask and flying mount: ids, models, loads,
//                         animation, fades and the body's heights on them;
//   AvatarRiding          the state word, the mount state and the ride
//                         transitions between on foot, riding and flying;
//   AvatarTransformation  the transformation's body and skills, the return
//                         to the own body and the god state;
//   AvatarNames           the name colour, the two titles and the
//                         boss-killer mark over the head;
//   AvatarCompanions      the treasure, the vessel and the sheath that follow
//                         the figure;
//   AvatarAuras           the battle aura and the walking trail.
// The figure itself keeps the core (the load mechanics the parts share,
// display caps, death and destruction; Avatar.cpp), the animation by action
// names (AvatarAnimation.cpp), the property table (AvatarProps.cpp) and the
// plain attributes below. The operations of the parts stay here as
// forwarders (defined beside each part), so callers never name a part; an
// operation that kinds redefine stays virtual here and forwards into its
// part. The parts are friends of Avatar and work on its state directly.
//
// Lifetime: the registry owns figures. Every pending load, callback and
// completion holds the figure weakly and ends with destroy(): nothing loads
// into, or completes on, a destroyed figure. Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/Callback.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class AvatarAuras;
class AvatarCompanions;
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
    static constexpr float kBodyLoadDelay = 1.5f;
    static constexpr float kWeaponLoadDelay = 2.0f;
    static constexpr float kWingLoadDelay = 3.5f;
    static constexpr float kMountLoadDelay = 1.0f;
    static constexpr float kFabaoLoadDelay = 3.0f;
    static constexpr float kLingqiLoadDelay = 1.0f;
    static constexpr float kJianqiaoLoadDelay = 3.0f;
    // The looks of the hidden-identity scene.
    static constexpr int kHiddenBodyModel = 10000;
    static constexpr int kHiddenWeaponModel = 1001;
    // Body ids from here on are transformation models.
    static constexpr int kTransformModelMin = 3000;
    // Seconds after a transformation ends before the own body loads again.
    static constexpr float kTransformReturnDelay = 1.0f;
    // The wing's fades.
    static constexpr float kWingFadeSeconds = 0.3f;
    // The ride jump: its arc height and the heights it starts from.
    static constexpr float kRideJumpHeight = 130.0f;
    static constexpr float kRideJumpMountLift = 50.0f;
    static constexpr float kRideJumpFlyingDrop = 70.0f;
    static constexpr int kDefaultFlyingBottomY = 40;
    // Head titles and the boss-killer mark stand this far apart.
    static constexpr float kTitleSpacing = 75.0f;
    static constexpr float kBossKillerAloneY = 140.0f;
    static constexpr float kTitleScale = 0.7f;

    Avatar(std::int64_t handle, int entityType);
    ~Avatar() override;

    // The scene hides identities (other figures wear body 10000, every
    // figure weapon 1001): the scene manager's answer for the current dungeon.
    static bool needHideIdentity();
    // "frame_res/csb/player/<folder>/<id>/act_all.csb".
    static std::string partPath(std::string_view folder, int id);

    // ======== the property table (AvatarProps.cpp) ========

    // The property rows of other players and mirrors, in the server's order
    // (gamecore/struct/PlayerPropertyRows.h); each setter calls the figure's
    // own and does nothing on an entity that is no player figure.
    static const std::vector<PropertyRow>& PLAYER_PROPERTYS();
    // The row of a row number (wire index + 1), or none.
    static const PropertyRow* playerPropertyRow(int rowNumber);

    // ======== body, weapon and wing (AvatarWear) ========

    // Body. Other figures than the hero wear 10000 in the hidden-identity
    // scene. A new id above 0 loads; 0 or less removes nothing.
    void setModelID(int id) override;
    // The hero loads at once (the id goes along for the staleness check);
    // any other figure (re)starts the 1.5 s pending load.
    void createModel(int modelId, bool immediately = false) override;
    // Every figure wears 1001 in the hidden-identity scene.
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
    // Loaded parts handed over directly, as their completions take them
    // (windows that build a figure from models they hold).
    void setWeaponModel(std::shared_ptr<CsbFileAction> model, std::optional<float> scale = std::nullopt);
    void setWingModel(std::shared_ptr<CsbFileAction> model, std::optional<float> originScaleX = std::nullopt);
    // Whether the body's pending load waits (tests and the registry's caps).
    bool isModelLoadPending() const;
    // The body's completion: `modelId` comes with the hero's loads; a load
    // whose id is no longer the figure's is stale and removed.
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) override;
    virtual void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model, std::optional<int> modelId);
    // Hides the models only (the head labels stay).
    void setModelVisible(bool visible);
    bool getModelVisible() const;
    virtual void doWeaponAction(std::string_view name);
    // The wing rule: an action of the wing set plays the timeline and, when
    // the wing is not opaque, fades it in 2 s later; any other action fades it
    // out at once.
    virtual void doWingAction(std::string_view action, std::string_view name);
    void resetWeaponAction(std::string_view action, bool isMount);
    bool isWingShowPending() const;

    // ======== mounts (AvatarMounts) ========

    // 0 or less: ignored (id and model stay).
    void setMountModelId(int id);
    int getMountModelId() const;
    // 0 or less: ignored. Loads at once.
    void setFaqiModelId(int id);
    int getFaqiId() const;
    std::shared_ptr<CsbFileAction> getMountModel() const override;
    std::shared_ptr<CsbFileAction> getMountMaskModel() const override;
    std::shared_ptr<CsbFileAction> getFlyingMountModel() const override;
    std::shared_ptr<CsbFileAction> getFlyingMount() const;
    std::optional<float> getMountModelScale() const override;
    void doMountAction(std::string_view action);
    void doMountMaskAction(std::string_view action);
    void doFlyingMountAction(std::string_view action);
    void updateMountOffset();
    void mountFadeOut(std::optional<float> seconds = std::nullopt);
    void mountFadeIn();
    void flyingmountFadeOut(std::optional<float> seconds = std::nullopt);
    void flyingmountFadeIn(std::optional<float> seconds = std::nullopt);
    void setMountBottomY();
    int getMountBottomY() const;
    int getFlyingBottomY() const;

    // ======== state word and riding (AvatarRiding) ========

    static int calMountState(std::uint32_t state);
    void setState(std::uint32_t state) override;
    int getMountState() const;
    // Sets the mount state without a transition.
    void setMountState(int state);
    bool isRiding() const override;
    bool isFlying() const;
    bool canDoRideAction() const { return doingAction_ == "idle" || doingAction_ == "run"; }
    // The transition between two mount states; an absent flag counts as true.
    void ride(std::optional<bool> needAction, std::optional<bool> needJumpAction, std::optional<int> oldMountState,
              int toMountState);
    // A jump is about to start: the ride jump stops where it is.
    void stopRideAction();
    virtual bool getStateByIndex(int index) const;
    bool isDoingRideAction() const;

    // ======== transformation (AvatarTransformation) ========

    void setTransformId(int id);
    int getTransformId() const override;
    void setIsTransformState(bool transformed);
    bool getIsTransformState() const;
    void checkGodState();
    // The god state: weapon, wing, fabao and lingqi shown (as far as the
    // visibility rules allow) or hidden.
    void setModleOnTransform(bool show);
    void execTransform(bool isNeedTransform, bool needAction) {}
    // The figure's own body: the last id below 3000 set while not transformed.
    int getModelID() const override;
    const std::optional<int>& getOrignModelID() const;
    bool isTransformReturnPending() const;

    // ======== name colour, titles and the boss-killer mark (AvatarNames) ========

    void updateNameColor();
    bool canAttackPlayer() const;
    void setBossKiller(bool killer);
    const std::shared_ptr<engine::Sprite>& getBossKiller() const;
    void setChenghaoId(int id);
    void setSpecialChenghaoId(int id);
    std::optional<int> getChenghaoId() const;
    std::optional<int> getSpecialChenghaoId() const;
    void updateChenghao(std::optional<int> id);
    void updateSpecialChenghao(std::optional<int> id);
    void updateChenghaoPos() override;
    void updateSpecialChenghaoPos();
    void updateBossKillerPosition();
    const std::shared_ptr<CsbFileEffect>& getChenghaoview() const;
    const std::shared_ptr<CsbFileEffect>& getSpecialChenghaoview() const;
    void onCreateFinish() override;

    // ======== companions (AvatarCompanions) and auras (AvatarAuras) ========

    // The value carries model and quality: model floor((v - 1000) / 6) + 1000,
    // quality (v - 1000) mod 6 + 1. Exactly 0 removes the treasure.
    void setFabaoModelID(int value);
    int getFabaoModelID() const;
    int getFabaoQuality() const;
    // The guard-equipment item; its model comes from the equipment table.
    // Exactly 0 removes the vessel.
    void setLingqiId(int id);
    int getLingqiId() const;
    // Below 0 counts as 0, which removes the sheath.
    void setJianqiaoModelId(int id);
    int getJianqiaoModelId() const;
    const std::shared_ptr<Fabao>& getFabaoModel() const;
    const std::shared_ptr<Lingqi>& getLingqiModel() const;
    const std::shared_ptr<Jianqiao>& getJianqiaoModel() const;
    // The treasure takes its master's current quality look.
    void updateFabaoQuality();
    // Loaded at once, never from the layout cache; 0 removes nothing.
    void setZhanqiModelID(int id);
    int getZhanqiModelID() const;
    void setYingjiModelID(int id);
    int getYingjiModelID() const;
    const std::shared_ptr<Zhanqi>& getZhanqiModel() const;
    const std::shared_ptr<Yingji>& getYingjiModel() const;

    // ======== display caps, death and destruction ========

    // The root node of the pet or child whose master this figure is, or none.
    std::shared_ptr<engine::Node> getPetModel() const;
    std::shared_ptr<engine::Node> getChildModel() const;
    // The whole figure (the display cap); the companions, pet and child too,
    // which stay hidden either way while the hide-exterior setting is on.
    void setHideAll(bool hide) override;
    // Mounts hidden, looks reset, dying, and the registry frees a place.
    void startDead() override;
    // Pending loads and callbacks stopped, companions and parts removed,
    // then the actor's teardown.
    void destroy() override;

    // ======== animation (AvatarAnimation.cpp) ========

    // Plays the action on every part: body and weapon "<action>_<dir>"
    // ("mount_<action>_<mount dir>" while riding, "attack6_1" for attack6),
    // mount and mask "<action>_<mount dir>", and the wing rule. While a ride
    // transition runs only the name is recorded.
    bool doAction(std::string_view action) override;
    // Restarts the action on body and weapon (not during a ride transition
    // or a jump).
    void resetAction(std::string_view action);
    // The doing action, "mount_" first while riding.
    std::string getDoingActionName() const;
    void resetModelAction(std::string_view action, bool isMount);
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

    // ======== sect line, team and attributes ========

    void setGuildId(std::int64_t id);
    std::optional<std::int64_t> getGuildId() const { return guildId_; }
    virtual void setTeamId(std::int64_t id);
    std::optional<std::int64_t> getTeamId() const { return teamId_; }
    virtual void setPKMode(int mode);
    std::optional<int> getPKMode() const { return pkMode_; }
    void setLevel(int level) override;
    void setFubenCamp(int camp) override;
    virtual void setGuildName(std::string name);
    const std::string& getGuildName() const { return guildName_; }
    void setGuildTitle(std::string title) { guildTitle_ = std::move(title); }
    const std::string& getGuildTitle() const { return guildTitle_; }
    void setGuildCamp(int camp) { guildCamp_ = camp; }
    int getGuildCamp() const { return guildCamp_; }
    void setHeadTitle(int level) { headTitle_ = level; }
    std::optional<int> getHeadTitle() const { return headTitle_; }
    void setJingjie(int level) { jingjie_ = level; }
    std::optional<int> getJingjie() const { return jingjie_; }
    // 0 male, 1 female; male until the server says.
    int getSex() const { return sex_.value_or(SEX::MALE); }
    bool hasSex() const { return sex_.has_value(); }
    virtual void setSex(int sex) { sex_ = sex; }
    void setJob(int job) { job_ = job; }
    std::optional<int> getJob() const { return job_; }
    void setSocial(int social) { social_ = social; }
    std::optional<int> getSocial() const { return social_; }
    virtual void setIconID(int id) { setIconId(id); }
    std::optional<std::int32_t> getIconID() const { return getIconId(); }
    void setBubbleId(int id) { bubbleId_ = id; }
    int getBubbleId() const { return bubbleId_.value_or(0); }
    void setIconFrameId(int id) { iconFrameId_ = id; }
    int getIconFrameId() const { return iconFrameId_.value_or(0); }
    virtual void setFightValue(std::int64_t value) { fightValue_ = value; }
    std::optional<std::int64_t> getFightValue() const { return fightValue_; }
    virtual void setVIP(int vip) { vip_ = vip; }
    std::optional<int> getVIP() const { return vip_; }
    int getPlatformId() const { return platformId_; }
    void setPlatformId(int id) { platformId_ = id; }
    int getServerId() const { return serverId_; }
    void setServerId(int id) { serverId_ = id; }
    void setjingPo(std::int64_t v) { jingPo_ = v; }
    std::optional<std::int64_t> getjingPo() const { return jingPo_; }
    void setCampVocation(int v) { campVocation_ = v; }
    std::optional<int> getCampVocation() const { return campVocation_; }
    void setCampScore(std::int64_t v) { campScore_ = v; }
    std::optional<std::int64_t> getCampScore() const { return campScore_; }
    void setCampCoin(std::int64_t v) { campCoin_ = v; }
    std::optional<std::int64_t> getCampCoin() const { return campCoin_; }
    void setZhuanshengLevel(int v) { zhuanshengLevel_ = v; }
    std::optional<int> getZhuanshengLevel() const { return zhuanshengLevel_; }
    void setYuLingLevel(int v) { yuLingLevel_ = v; }
    std::optional<int> getYuLingLevel() const { return yuLingLevel_; }
    void setYuLingPetLevel(int v) { yuLingPetLevel_ = v; }
    std::optional<int> getYuLingPetLevel() const { return yuLingPetLevel_; }
    void setJieZhiLevel(int v) { jiezhiLevel_ = v; }
    std::optional<int> getJieZhiLevel() const { return jiezhiLevel_; }
    void setCriticalStrikeDamage(std::int64_t v) { criticalStrikeDamage_ = v; }
    std::optional<std::int64_t> getCriticalStrikeDamage() const { return criticalStrikeDamage_; }
    void setCriticalDamageReduce(std::int64_t v) { criticalDamageReduce_ = v; }
    std::optional<std::int64_t> getCriticalDamageReduce() const { return criticalDamageReduce_; }
    // Rates arrive in hundredths: 1234 is 12.34.
    void setaCriteRate(std::int64_t v) { aCriteRate_ = hundredths(v); }
    std::optional<double> getaCriteRate() const { return aCriteRate_; }
    void setaTenacityRate(std::int64_t v) { aTenacityRate_ = hundredths(v); }
    std::optional<double> getaTenacityRate() const { return aTenacityRate_; }
    void setaDogeRate(std::int64_t v) { aDogeRate_ = hundredths(v); }
    std::optional<double> getaDogeRate() const { return aDogeRate_; }
    void setaHitRate(std::int64_t v) { aHitRate_ = hundredths(v); }
    std::optional<double> getaHitRate() const { return aHitRate_; }
    // Dragon-soul values arrive in hundredths and count whole, rounded up.
    void setaDragonSoulAttack(std::int64_t v) { aDragonSoulAttack_ = ceilHundredths(v); }
    std::optional<std::int64_t> getaDragonSoulAttack() const { return aDragonSoulAttack_; }
    void setaDragonSoulDefence(std::int64_t v) { aDragonSoulDefence_ = ceilHundredths(v); }
    std::optional<std::int64_t> getaDragonSoulDefence() const { return aDragonSoulDefence_; }
    void setHunRenDamage(std::int64_t v) { hunRenDamage_ = v; }
    std::optional<std::int64_t> getHunRenDamage() const { return hunRenDamage_; }
    void setLingDunDamage(std::int64_t v) { lingDunDamage_ = v; }
    std::optional<std::int64_t> getLingDunDamage() const { return lingDunDamage_; }
    void setBaoJiFixedDamageAdd(std::int32_t value) override { baoJiFixedDamageAdd_ = value; }
    void setFixedDamageDec(std::int32_t value) override { fixedDamageDec_ = value; }
    std::optional<std::int32_t> getBaoJiFixedDamageAdd() const { return baoJiFixedDamageAdd_; }
    std::optional<std::int32_t> getFixedDamageDec() const { return fixedDamageDec_; }
    // The middle points of a jump-point route; the getter answers them once.
    void setJumpPointArgs(std::vector<engine::Vec2> points) { jumpPointArgs_ = std::move(points); }
    std::optional<std::vector<engine::Vec2>> getJumpPointArgs();
    // The normal-attack combo runs 1, 2, 3, 4, 1, ...
    int getNormalAttackIndex() const { return normalAttackIndex_; }
    void addNormalAttackIndex() { normalAttackIndex_ = normalAttackIndex_ % 4 + 1; }
    void resetNormalAttackIndex() { normalAttackIndex_ = 1; }

protected:
    std::shared_ptr<Avatar> sharedAvatar();

    // The completion of one part's load.
    using PartDone = void (*)(Avatar& figure, const std::shared_ptr<CsbFileAction>& model, std::optional<int> modelId);
    enum class Part { Body, Weapon, Wing, Mount, Mask, FlyingMount, Fabao, Lingqi, Jianqiao, Zhanqi };
    // Starts the asynchronous load under the parent; the completion runs on
    // the figure while it lives and is valid, else the model is removed.
    void loadPart(Part part, engine::Node* parent, const std::string& path, PartDone done, bool fresh = false,
                  std::optional<int> modelId = std::nullopt);
    // Starts the pending load of a part: the delay restarts on every call.
    void startPending(Callback& timer, float delay, Part part, std::string path, PartDone done);
    // Cancels loads of the part still in flight.
    void cancelLoads(Part part);

private:
    friend class AvatarAuras;
    friend class AvatarCompanions;
    friend class AvatarMounts;
    friend class AvatarNames;
    friend class AvatarRiding;
    friend class AvatarTransformation;
    friend class AvatarWear;

    struct Loading {
        Part part;
        std::shared_ptr<CsbFileAction> file;
    };

    void forgetLoad(const std::shared_ptr<CsbFileAction>& file);
    // The scale of a worn part from the entity-size table, 1 without a row.
    static float upstepScale(int type, int modelId);
    static double hundredths(std::int64_t v) { return static_cast<double>(v) / 100.0; }
    static std::int64_t ceilHundredths(std::int64_t v) { return v >= 0 ? (v + 99) / 100 : -((-v) / 100); }

    // The parts; made by the constructor, each with this figure as its own.
    std::unique_ptr<AvatarWear> wear_;
    std::unique_ptr<AvatarMounts> mounts_;
    std::unique_ptr<AvatarRiding> riding_;
    std::unique_ptr<AvatarTransformation> transformation_;
    std::unique_ptr<AvatarNames> names_;
    std::unique_ptr<AvatarCompanions> companions_;
    std::unique_ptr<AvatarAuras> auras_;
    // The loads in flight of every part.
    std::vector<Loading> loading_;
    int footaperture_ = 0;

    // Sect line and team.
    std::optional<std::int64_t> guildId_;
    std::optional<std::int64_t> teamId_;
    std::optional<int> pkMode_;
    std::string guildName_;
    std::string guildTitle_;
    int guildCamp_ = 0;
    std::optional<int> headTitle_;
    std::optional<int> jingjie_;

    // Attributes.
    std::optional<int> sex_;
    std::optional<int> job_;
    std::optional<int> social_;
    std::optional<int> bubbleId_;
    std::optional<int> iconFrameId_;
    std::optional<std::int64_t> fightValue_;
    std::optional<int> vip_;
    int platformId_ = 0;
    int serverId_ = 0;
    std::optional<std::int64_t> jingPo_;
    std::optional<int> campVocation_;
    std::optional<std::int64_t> campScore_;
    std::optional<std::int64_t> campCoin_;
    std::optional<int> zhuanshengLevel_;
    std::optional<int> yuLingLevel_;
    std::optional<int> yuLingPetLevel_;
    std::optional<int> jiezhiLevel_;
    std::optional<std::int64_t> criticalStrikeDamage_;
    std::optional<std::int64_t> criticalDamageReduce_;
    std::optional<double> aCriteRate_;
    std::optional<double> aTenacityRate_;
    std::optional<double> aDogeRate_;
    std::optional<double> aHitRate_;
    std::optional<std::int64_t> aDragonSoulAttack_;
    std::optional<std::int64_t> aDragonSoulDefence_;
    std::optional<std::int64_t> hunRenDamage_;
    std::optional<std::int64_t> lingDunDamage_;
    std::optional<std::int32_t> baoJiFixedDamageAdd_;
    std::optional<std::int32_t> fixedDamageDec_;
    std::optional<std::vector<engine::Vec2>> jumpPointArgs_;
    int normalAttackIndex_ = 1;
};
