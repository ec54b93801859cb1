// The soul-blade and spirit-shield offers (activities 68 and 69): an
// activation gift that activates the line, an advancement gift bought a
// limited number of times, a reward per listed stage reached, a reward per
// threshold of the offer's stone consumed, and a final reward once every
// stage reward is taken. The two offers are two records of one shape
// (`SoulOffer`) over two rows of `SoulOfferLine`; the model keeps the last
// state the server sent of each, owns their HUD buttons with the red-dot
// rule, sends the requests and opens or redraws the window "hunRenTeHui" on
// the offer's page.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"

namespace native {
class NetPacket;
}

// What one of the two offers differs in.
struct SoulOfferLine {
    int actId = 0;
    int featureId = 0;
    int hudKey = 0;
    const char* caption = "";
    const char* tableFile = "";
    // The window's page of this offer (`isShowType`).
    int pageType = 0;
    // The sub ids of system 151.
    int stateSub = 0, activateSub = 0, buySub = 0, advanceClaimSub = 0, consumeClaimSub = 0, finalClaimSub = 0;
    // true: the soul blade's stage; false: the spirit shield's.
    bool hunRen = true;
};

// The first row of a variant of an offer's table.
struct SoulOfferConf {
    struct Advance {
        int hunrenLv = 0;
        std::vector<AwardRecord> awards;
    };
    struct Consume {
        int minStoneNumber = 0;
        std::vector<AwardRecord> rewards;
    };
    int stoneId = 0;
    int activeConsumeCount = 0;
    std::vector<AwardRecord> activeRewards;
    int advancedConsumeCount = 0;
    std::vector<AwardRecord> advancedConsumeRewards;
    std::vector<Advance> advancedGiftRewards;
    std::vector<Consume> consumeStoneRewards;
    std::vector<AwardRecord> ultimateRewards;
};

// What the model asks of the offer window.
class SoulOfferView {
public:
    virtual ~SoulOfferView() = default;
    virtual int isShowType() const = 0;
    virtual void updateReward() = 0;
    // Sets the window up once on a page (1 soul blade, 2 spirit shield).
    virtual void setUpPage(int pageType) = 0;
};

// One offer's state and rules.
class SoulOffer {
public:
    struct JinJie {
        int isget = 0;
        int jieshu = 0;
    };

    explicit SoulOffer(const SoulOfferLine& line);
    const SoulOfferLine& line() const { return line_; }

    void checkIsOpen();
    void addBtn();
    void removeBtn();
    void checkRed();
    const EventHudButton& button() const { return btn_; }

    void requestData();
    void requestBuyJiHuo();
    void requestBuyJinJie();
    void requestGetJinJieReward(int index);
    void requestGetXiaoHaoReward(int index);
    void requestGetLastReward();

    // The line's stage (0 while not activated).
    int stage() const;
    // The first row of the variant in use, or nothing when the table lacks it.
    const SoulOfferConf* conf() const;
    int confIndex() const { return confIndex_.value_or(1); }

    int getNextGrade() const;
    int getMinGrade() const;
    // The position of the entry needing `grade`, 1 when none does.
    int jinJieIndex(int grade) const;
    // The position the consumption claim claims (0 for an empty list), and the one shown.
    int nextXiaoHaoIndex() const;
    int xiaoHaoIndex() const;
    bool isJinJieEnd(int grade) const;
    bool isXiaoHaoEnd() const;
    // An advancement reward is claimable; the final reward is claimable.
    bool jinjieRed() const;
    bool lastRewardRed() const;
    bool redPoint() const;

    bool isbuy() const { return isbuy_.value_or(0) == 1; }
    int cishu() const { return cishu_.value_or(0); }
    const std::optional<std::vector<JinJie>>& jinJieData() const { return jinJieData_; }
    const std::optional<std::vector<int>>& xiaoHaoData() const { return xiaoHaoData_; }
    int xiaoHaoNumber() const { return xiaoHaoNumber_.value_or(0); }
    int isGetLastReWard() const { return isGetLastReWard_.value_or(0); }
    bool xiaoHaoRed() const { return xiaoHaoRed_; }
    bool mySend() const { return mySend_; }

    void receiveState(native::NetPacket& p);
    void fini();
    // Forgets the table: the next lookup reads it again.
    void reloadTable() { tableRead_ = false; }

private:
    // The advancement list when it holds entries (an empty one counts as none).
    const std::vector<JinJie>* list() const;
    const std::vector<SoulOfferConf>& table() const;

    const SoulOfferLine& line_;
    EventHudButton btn_;
    std::optional<int> confIndex_;
    std::optional<int> isbuy_, cishu_, xiaoHaoNumber_, isGetLastReWard_;
    std::optional<std::vector<JinJie>> jinJieData_;
    std::optional<std::vector<int>> xiaoHaoData_;
    bool xiaoHaoRed_ = false;
    bool mySend_ = false;
    mutable bool tableRead_ = false;
    mutable std::vector<SoulOfferConf> rows_;
};

class huiRenTeHuiModel : public ModelSingleton<huiRenTeHuiModel> {
public:
    static const SoulOfferLine kHunRen;
    static const SoulOfferLine kLingDun;

    // Registers the handlers of the two state messages.
    void initZhiZunBaoXiangProtocol();
    // Removes both buttons and forgets both offers' data.
    void fini();

    SoulOffer& hunRen() { return hunRen_; }
    SoulOffer& lingDun() { return lingDun_; }
    // The offer of a page type: 1 the soul blade, any other the spirit shield.
    SoulOffer& byPage(int pageType) { return pageType == 1 ? hunRen_ : lingDun_; }

    void checkHunRenTeHuiIsOpen() { hunRen_.checkIsOpen(); }
    void checkLingDunTeHuiIsOpen() { lingDun_.checkIsOpen(); }
    void addHunRenTeHuiBtn() { hunRen_.addBtn(); }
    void addLingDunTeHuiBtn() { lingDun_.addBtn(); }
    void removeHunRenTeHuiBtn() { hunRen_.removeBtn(); }
    void removeLingDunTeHuiBtn() { lingDun_.removeBtn(); }
    void checkHRTeHuiRed() { hunRen_.checkRed(); }
    void checkLDTeHuiRed() { lingDun_.checkRed(); }
    void requestHunRenTehuiData() { hunRen_.requestData(); }
    void requestLingDunTehuiData() { lingDun_.requestData(); }
    // The property hook: the soul blade's damage changed (or the shield's life).
    void onHunRenDamageChange();
    void onLingDunDamageChange();

private:
    friend ModelSingleton;
    huiRenTeHuiModel();

    SoulOffer hunRen_;
    SoulOffer lingDun_;
};
