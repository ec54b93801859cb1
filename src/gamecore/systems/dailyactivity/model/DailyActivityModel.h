// The daily operational-activity container (每日活动): twelve possible pages,
// each open while its stored times hold the server time (both ends
// included) and its condition allows; the open step once the hero has
// feature 175's level, which asks for the cumulative-recharge and
// consumption-wheel data and adds the button on the HUD's second row; the
// window "dailyActivityWin", whose pages get their day index (day 1 for the
// first 24 hours after the start) and their configuration id.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventContainerModel.h"

struct DisplayEntry;

class DailyActivityModel : public EventContainerModel, public ModelSingleton<DailyActivityModel> {
public:
    static constexpr const char* kWindowName = winnames::dailyActivityWin;
    static constexpr engine::Vec2 kButtonDotPos{46.0f, 46.0f};
    // Row ids the pages name.
    struct MenuType {
        static constexpr int happyRecharge = 1;
        static constexpr int upstepReturn = 2;
        static constexpr int yiYuan = 3;
    };

    // The open step: once between two resets.
    void checkIsOpen();
    // The HUD-button step: the first time only.
    void onGetOpenServerDay();
    void openDailyActivityWin(std::optional<int> index = std::nullopt) { openYunYingWin(index); }
    // The day index of row `id`; none (logged) for a row without times.
    std::optional<int> getConfigIndex(int id) const;
    // The end of the row whose setting id is `activityId`.
    std::optional<double> getActivityEndTime(int activityId) const;
    // The advancement-return caption of a day index.
    static const char* upstepReturnText(std::optional<int> day);

    void checkShowRedPoint() override;
    // The advancement-return claim states as the server-opening rank model
    // receives them: to the shown page that takes them, then every red dot.
    void setUpstepDate(const std::vector<int>& states);
    // The day ranking's leading players: to the shown page that takes them.
    void updateDisplay(const std::vector<DisplayEntry>& list);
    void onNextDay(const std::shared_ptr<engine::Text>& label, int menuType) override;
    std::optional<int> pageDay(int id) const override { return getConfigIndex(id); }
    void onWindowDestroyed() override;
    void fini() override;
    // The window is being built: row 2's caption follows its day.
    void beforeWindowBuilt() override;

    bool openStepDone() const { return opened_; }

    static EventContainerParams instanceParams();

private:
    friend ModelSingleton;
    DailyActivityModel();
    void afterTimes() override { checkIsOpen(); }

    bool firstIn_ = false;
    bool opened_ = false;
};
