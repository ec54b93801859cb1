// The four pages of the marriage window: the partner (PartnerLayer), the bond
// (QingYuanLayer), the couple trial (MarryShiLianLayer) and the ring
// (JieZhiLayer). Each asks for its data in `update` and is refreshed by the
// marriage model's replies while it is on display.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "config/AttributeType.h"
#include "gamecore/systems/marry/view/MarryPage.h"

struct MarryPartnerRecord;
class BagSlot;
class Timer;
namespace engine {
class Button;
class Text;
class LoadingBar;
class ListView;
}  // namespace engine

// A ring model id as the hero sees it: the id for a male hero, the id + 1000 for a female one.
int marryRingLook(int modelId);
// The skill tip of a ring skill at a level; the level the ring's level row gives a skill (1 when none).
void marrySkillTip(int skillId, int level);
int marrySkillLevel(int skillId);

class PartnerLayer : public MarryPage {
public:
    static constexpr const char* kLayout = "csd/marry/partner_layer";
    static constexpr const char* kFind = "寻找月老";
    static constexpr const char* kBreak = "断绝关系";
    static constexpr const char* kChooseFirst = "请先选择合适的仙侣";
    static constexpr const char* kLeaveTeam = "请先解散队伍";
    static constexpr int kLockFrom = 11;

    explicit PartnerLayer(std::string windowName);
    ~PartnerLayer() override;
    void update() override;
    void destroy() override;
    void initTipDesc();
    void initMyRolePanel();
    void updatePartnerData(int partnerFlag, const MarryPartnerRecord& partnerData, std::int32_t jieZhiId);
    void onMainButton();
    void requestDivorce();
    void requestProposal();
    void gotoYueLaoCountDown();
    bool countingDown() const { return timer_ && !timer_->isIdle(); }

private:
    std::shared_ptr<engine::Button> mainBtn_;
    std::unique_ptr<Timer> timer_;
    int count_ = 0;
};

class QingYuanLayer : public MarryPage {
public:
    static constexpr const char* kLayout = "csd/marry/qing_yuan_layer";
    static constexpr const char* kTop = "已达到最高级";
    static constexpr int kAttrSlots = 4;

    explicit QingYuanLayer(std::string windowName);
    void update() override;
    void updateQingYuanData(std::int64_t friendLy);
    void refreshAttrPanel(const AttributeList* curAttrs, const AttributeList* nextAttrs);
    void refreshChengHaoPanel(std::optional<int> curChengHaoId, std::optional<int> nextChenghaoId);
    int curGrade() const { return curGrade_; }

private:
    void fillAttrs(const char* panel, const char* fight, const AttributeList* attrs);
    int curGrade_ = 0;
};

class JieZhiLayer : public MarryPage {
public:
    static constexpr const char* kLayout = "csd/marry/jie_zhi_layer";
    static constexpr const char* kUpgrade = "戒指升级";
    static constexpr const char* kFull = "已满级";
    static constexpr const char* kEvolve = "戒指进化";
    static constexpr const char* kNoItem = "道具不足";
    static constexpr int kIconsPerPage = 5;

    explicit JieZhiLayer(std::string windowName);
    void update() override;
    void updateWinData();
    void updateJieZhiLevelData(std::optional<int> level, int curHuanxingId);
    void updateActivateSkill(const std::vector<std::int32_t>& list);
    // The feeding spark: its particles and its flight's seconds.
    static constexpr int kSpotParticles = 100;
    static constexpr float kSpotFlight = 2.0f;
    void updateAddEffect(int index);
    void updatejinJIeRedPoint();
    void updateHxRedPoint();
    void refreshExps();
    void refreshItem();
    void refreshJieZhiModel();
    void toNextPage(bool isNext);
    bool isHaveItem() const { return isHaveItem_; }
    int shownLevel() const { return curLevel_; }

private:
    void initNoMarryWin();
    void initSkillPanel();
    void initCommon();
    void initAllExpPanel();
    void openSkillTip(int skillId);
    int hxCount_ = 0;
    int curLevel_ = 0;
    int curHuanxingId_ = 0;
    bool page_ = false;
    bool isHaveItem_ = false;
    std::shared_ptr<BagSlot> slot_;
    std::shared_ptr<engine::Text> slotCount_;
    std::vector<std::shared_ptr<BagSlot>> previewSlots_;
};

class MarryShiLianLayer : public MarryPage {
public:
    static constexpr const char* kLayout = "csd/marry/partner_shilian_layer";
    static constexpr const char* kFriendItem = "csd/marry/friend_item";

    explicit MarryShiLianLayer(std::string windowName);
    void update() override;
    void onHide() override;
    void initView();
    void updateView();
    void resetPlayer(std::int64_t id, const std::optional<std::string>& name = std::nullopt);
    void hidePlayer();
    void showFriendView();
    void updateReward();
    void onEnter();
    void onLeft();
    void onRight();
    void onLeave();
    int nandu() const { return nandu_; }

private:
    engine::WidgetPtr createItem(std::int64_t id);
    void fillAwards(const char* panel, int stars);
    std::int64_t heroFight() const;
    int nandu_ = 1;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
