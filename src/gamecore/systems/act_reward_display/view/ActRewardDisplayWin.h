// The shared draw-result window "ActRewardDisplayWin". For now it holds the
// least its callers need: it opens as an empty window under its name and
// keeps what SetData was given (the bought item, the prizes, the price, the
// again caption and description, the again action); its again and OK
// operations run the given actions. The lottery feature completes it.
// Game thread only.
// stand-in: 38
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "common/utils/AwardRecord.h"

class ActRewardDisplayWin {
public:
    static constexpr const char* kWindowName = "ActRewardDisplayWin";

    struct Shown {
        AwardRecord buyItem;
        std::vector<AwardRecord> rewards;
        int moneyType = 0;
        long long moneyValue = 0;
        std::string againCaption;
        std::string desc;
        std::function<void()> again;
        std::function<void()> ok;
    };

    static void open() { StandInWin::show(kWindowName); }
    static void SetData(AwardRecord buyItem, std::vector<AwardRecord> rewards, int moneyType, long long moneyValue,
                        std::string againCaption, std::string desc, std::function<void()> again,
                        std::function<void()> ok = {}) {
        shown() = Shown{std::move(buyItem), std::move(rewards), moneyType,      moneyValue,
                        std::move(againCaption), std::move(desc), std::move(again), std::move(ok)};
    }
    // What the last SetData gave; none before it.
    static std::optional<Shown>& shown() {
        static std::optional<Shown> last;
        return last;
    }
    // The again button and the OK button.
    static void clickAgain() {
        if (shown() && shown()->again) shown()->again();
    }
    static void clickOk() {
        auto ok = shown() ? shown()->ok : std::function<void()>{};
        UIManager::instance().hide_window(kWindowName);
        if (ok) ok();
    }
};
