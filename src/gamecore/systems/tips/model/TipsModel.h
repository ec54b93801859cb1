// The item tips and item use. For now it holds the least the quick-use
// prompts and the item slots call: the use of an item by its link and the
// opening of an item's tooltip, both kept in order (the rules by link value
// and the tooltip windows come with the feature).
// Game thread only.
#pragma once

#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/tips/view/TipsWindow.h"

class TipsModel : public ModelSingleton<TipsModel> {
public:
    // Opens the tooltip of an owned item record (a worn piece with its
    // slot's upgrades); the series of the records are kept in order.
    void openTips(const UserItem& item) { openedRecords_.push_back(item.series); }
    const std::vector<std::int64_t>& openedRecordTips() const { return openedRecords_; }

    struct Use {
        int itemId = 0;
        int bindFlag = 0;
        int count = 0;
        bool operator==(const Use&) const = default;
    };

    // Uses `count` of the item of that bind flag.
    void onUse(int itemId, int bindFlag, int count) { uses_.push_back({itemId, bindFlag, count}); }
    const std::vector<Use>& uses() const { return uses_; }
    // Opens the tooltip of the item (with the legend and wash sections when
    // asked); the tooltip windows come with the feature, the requests are
    // kept in order.
    void openTipsByItemId(int itemId, bool isLegend = false, bool isWash = false) {
        opened_.push_back(itemId);
        openedFlags_.push_back({isLegend, isWash});
    }
    const std::vector<int>& openedTips() const { return opened_; }
    struct TipFlags {
        bool legend = false;
        bool wash = false;
        bool operator==(const TipFlags&) const = default;
    };
    const std::vector<TipFlags>& openedTipFlags() const { return openedFlags_; }
    // Opens the soul-stone tooltip of the record in that context.
    struct ArtifactTip {
        AwardRecord record;
        TipsStatus context = TipsStatus::NoButton;
    };
    void showArtifactTips(const AwardRecord& record, TipsStatus context) { artifactTips_.push_back({record, context}); }
    const std::vector<ArtifactTip>& artifactTips() const { return artifactTips_; }

    void fini() {
        openedRecords_.clear();
        uses_.clear();
        opened_.clear();
        openedFlags_.clear();
        artifactTips_.clear();
    }

    // ---- click routines of the new-player guide ----
    // The identify window's test click and the equipment tips' put-on button,
    // pressed by a guide step (counted until the tips windows are built).
    void clickInstructionJianDingButton() { ++guideClicks_.jianDing; }
    void clickInstructionZhuangBeiButton() { ++guideClicks_.zhuangBei; }
    struct GuideClicks {
        int jianDing = 0;
        int zhuangBei = 0;
    };
    const GuideClicks& guideClicks() const { return guideClicks_; }

private:
    friend ModelSingleton;
    TipsModel() = default;
    std::vector<std::int64_t> openedRecords_;
    std::vector<Use> uses_;
    std::vector<int> opened_;
    std::vector<TipFlags> openedFlags_;
    std::vector<ArtifactTip> artifactTips_;
    GuideClicks guideClicks_;
};
