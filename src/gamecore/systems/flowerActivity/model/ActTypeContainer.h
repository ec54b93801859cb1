// The act-type containers (the flower container of record indexes 13 to 15
// and the group container of index 20): a tabbed event container whose look
// follows its current act type, the greatest record index passed to it
// since the last reset. The act type gives the HUD button its key, caption
// and icon, the window its background and title, and the tabs their
// renamed captions; a record that arrives while the window is open rebuilds
// its menu and selects the current tab again. Rows exist only once init()
// has built them.
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "gamecore/systems/festivalActivity/model/EventContainerModel.h"
#include "gamecore/systems/festivalActivity/view/EventContainerWin.h"

struct ActTypeCfg {
    int mainpanelIcon = 0;
    // The HUD caption; none when the name table has none.
    std::optional<std::string> iconName;
    std::string imgBg;
    std::optional<std::string> imgTitle;
    float imgTitlePosSize[4] = {0, 0, 0, 0};
    engine::Color3B colorFontNormal{0xcd, 0xd9, 0xe4};
    engine::Color3B colorFontSelect{0xf3, 0xd5, 0xd1};
    // Tab captions by row id.
    std::map<int, std::string> subActTitle;
};

class ActTypeContainerModel : public EventContainerModel {
public:
    static constexpr const char* kNothingOpen = "没有活动了";
    static constexpr const char* kEnded = "活动已结束";

    void setActivityTime(const YunyingRecord& data) override;
    bool isRowOpen(const EventMenuRow& row) const override;
    // Opens the window on the row `id` (the first open row without one or
    // when it is not open).
    void openYunYingWin(std::optional<int> id = std::nullopt);
    std::optional<int> GetCurActType() const { return curActType_; }
    const ActTypeCfg* GetCurActTypeCfg() const;
    // The open window's title, background, menu and captions.
    void updateView();
    void fini() override;
    bool built() const { return built_; }
    // A row's caption, kept on the row until the next init.
    void renameRow(int id, std::string text) { setRowText(id, std::move(text)); }

    // The window looks the act-type containers share: the tall menu with its
    // second backgrounds and colours, items overlapping by 18, the close
    // button raised and no question button.
    static void applyLooks(EventContainerParams& p);

protected:
    ActTypeContainerModel(EventContainerParams params, int firstIndex, int lastIndex);
    // Builds the rows and the act-type table anew (the times are lost, the act type stays).
    void buildTables(std::map<int, ActTypeCfg> cfg);
    void afterTimes() override;

    std::map<int, ActTypeCfg> actTypeCfg_;

private:
    int firstIndex_, lastIndex_;
    std::optional<int> curActType_;
    bool built_ = false;
};

// The window of an act-type container: the dimming backdrop, the title
// hidden without a title image, the act type's background on "image_bg".
class ActTypeContainerWin : public EventContainerWin {
public:
    ActTypeContainerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param, ActTypeContainerModel& model);

    // The row of that id (the first open row when it is not open), highlighted.
    void openTab(int id);
    // The menu of the rows open now, the captions, the current tab again.
    void updateMenuList();
    void updateTitleAndBg();
    void updateSubActTitleText();
    void setHideTitle(bool visible);

private:
    ActTypeContainerModel& act_;
};
