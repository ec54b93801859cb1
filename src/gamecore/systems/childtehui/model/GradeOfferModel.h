// The special offer that rewards advancing one line of the children feature
// while its operational activity runs: a big gift pack bought for gold a
// limited number of times, upstep gifts claimable from a line grade on, and
// consumption gifts claimable once enough of one item was consumed. The
// child offer and the rune offer are this one class over two rows of
// `GradeOfferLine` (ids, messages, key, names, grade rule, tab). The model
// keeps the last offer state and award lists the server sent, owns the HUD
// button with its red dot, sends the requests and refreshes the offer window
// "ChildTeHuiBaseWin" while it shows this offer.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"

namespace native {
class NetPacket;
}

// What one offer differs in.
struct GradeOfferLine {
    int actId = 0;
    int featureId = 0;
    int hudKey = 0;
    const char* caption = "";
    // The sub ids of system 151: offer state, buy, upstep claim, consumption claim, award lists.
    int stateSub = 0, buySub = 0, upStepSub = 0, consumeSub = 0, awardsSub = 0;
    const char* tableFile = "";
    // The line's name as the window shows it.
    const char* name = "";
    // true: the curse-seal grade, shown as ceil(g / 5); false: the child grade, shown by its stage.
    bool sealGrade = false;
    // The tab of "BringUpWin" the go-to button opens.
    int upStepTab = 1;
    // The window's texts of this offer: the go-to button's title, the background, the grade unit.
    const char* gotoTitle = "";
    const char* background = "";
    const char* unit = "";
};

// What the model asks of the offer window.
class GradeOfferView {
public:
    virtual ~GradeOfferView() = default;
    virtual int getCurActId() const = 0;
    virtual void updateWinData() = 0;
};

class GradeOfferModel {
public:
    static constexpr int kSys = 151;

    // Claim state of a gift: 0 not yet, 1 claimable, 2 claimed.
    struct GiftFlag {
        int index = 0;
        int flag = 0;
    };
    struct ActData {
        int giftCount = 0;
        std::vector<GiftFlag> upStepGiftData;
        int consumeItemCount = 0;
        std::vector<GiftFlag> consumeGiftData;
        int openUpStepGrade = 0;
    };
    struct GiftAwards {
        int index = 0;
        std::vector<AwardRecord> item;
    };
    struct AwardLists {
        std::vector<AwardRecord> buyGiftItemData;
        std::vector<GiftAwards> upStepGiftItemData;
        std::vector<GiftAwards> consumeGiftItemData;
    };
    // One variant of the offer's table.
    struct Variant {
        std::optional<int> stageOriginalPrice, stageConsumeCount, itemId;
        // `needLvIndex` of the upstep gifts, gift 1 first.
        std::vector<int> stageGiftConf;
        // `minItemNumber` of the consumption gifts, gift 1 first.
        std::vector<int> consumeItemGift;
    };

    explicit GradeOfferModel(const GradeOfferLine& line);
    virtual ~GradeOfferModel() = default;
    GradeOfferModel(const GradeOfferModel&) = delete;
    GradeOfferModel& operator=(const GradeOfferModel&) = delete;

    const GradeOfferLine& line() const { return line_; }
    int actId() const { return line_.actId; }

    // The model of an activity id (90 or 91); nothing for another id.
    static GradeOfferModel* byActId(int actId);

    // Registers the handlers of the offer state and the award lists.
    void initProtocol();
    // Forgets the offer state, the award lists and the button (the button went with the HUD).
    void fini();

    // The HUD button while the activity runs and the feature is enabled, and its red dot.
    void showActBtn();
    // Closes the window while it shows this offer and takes the button off the HUD.
    void hideActBtn();
    void checkBtnRedPoint();
    const EventHudButton& button() const { return btn_; }

    void requestWinData();
    void requestBuyGift();
    void requestGetUpStepAward(int index);
    void requestGetConsumeAward(int index);
    void requestAllAward();

    void setActData(ActData state) { actData_ = std::move(state); }
    const std::optional<ActData>& getActData() const { return actData_; }
    void setGiftAwardItemData(AwardLists lists) { awardItemData_ = std::move(lists); }
    const std::optional<AwardLists>& getGiftAwardItemData() const { return awardItemData_; }

    // The activity record's conf, 1 without one.
    int getConfIndex() const;
    // The table's row of that variant, or nothing.
    const Variant* getConfig() const;
    std::optional<int> getStageOriginalPrice() const;
    std::optional<int> getStageConsumeCount() const;
    std::optional<int> getConsumeItemId() const;
    const std::vector<int>& getStageGiftConf() const;
    const std::vector<int>& getConsumeItemGiftConf() const;

    std::string getName() const { return line_.name; }
    // A grade as players see it, and the line's current grade so (0 without one).
    int getShowGrade(int grade) const;
    int getCurGrade() const;
    // Opens "BringUpWin" on the line's tab.
    void goToUpStepWin() const;

    // Forgets the table: the next lookup reads it again.
    void reloadTable() { tableRead_ = false; }

private:
    void receiveState(native::NetPacket& p);
    void receiveAwards(native::NetPacket& p);
    GradeOfferView* openView() const;
    const std::vector<Variant>& table() const;

    const GradeOfferLine& line_;
    std::optional<ActData> actData_;
    std::optional<AwardLists> awardItemData_;
    EventHudButton btn_;
    mutable bool tableRead_ = false;
    mutable std::vector<Variant> rows_;
};
