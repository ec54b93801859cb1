// The camp screens: the boss hall's post page (tab 4) and top-players page
// (tab 5), the camp rank window "RankLayer", the award preview
// "AwardPreview" and the top-players list "ShenMoRankLayer".
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/campvocation/model/CampViews.h"
#include "gamecore/systems/shenjiefenghuo/view/HallPage.h"

namespace engine {
class Button;
class TableView;
class ListView;
}  // namespace engine
class CsbFileEffect;
class BagSlot;

// The award slots of the rows of a table, by row widget: a recycled row
// keeps the slots of the index it shows now.
using CampRowSlots = std::map<const engine::Widget*, std::vector<std::shared_ptr<BagSlot>>>;

// The post page "神魔爵位".
class CampLayer : public HallPage {
public:
    static constexpr const char* kLayout = "csd/campvocation/CampLayer";
    CampLayer();
    engine::WidgetPtr getView() const override { return view_; }
    void update() override;
    void onHide() override;
    const engine::WidgetPtr& root() const { return view_; }

private:
    void restartEmblem(int iconId);
    void showAttributes(int row);

    engine::WidgetPtr view_;
    engine::WidgetPtr effectPanel_;
    engine::Vec2 effectHome_;
    std::shared_ptr<CsbFileEffect> effect_;
    std::shared_ptr<engine::Button> upBtn_;
    // The promotion award of the next post.
    std::vector<std::shared_ptr<BagSlot>> awardSlots_;
};

// The top-players page "神魔录".
class ShenMoLu : public HallPage {
public:
    static constexpr const char* kLayout = "csd/campvocation/ShenMoLu";
    static constexpr const char* kItem = "csd/campvocation/ShenMoLu_Item";
    ShenMoLu();
    engine::WidgetPtr getView() const override { return view_; }
    void update() override;
    // The camp ranking changed: redraws the shown camp.
    void updateInfo();
    void changeMode(int camp);
    std::optional<int> camp() const { return camp_; }
    // The title effect of a place (1 to 5) in a camp (1 or 2).
    static int titleId(int camp, int place);

private:
    engine::WidgetPtr view_;
    std::optional<int> camp_;
};

class RankLayer : public GUIWindow, public CampRankView {
public:
    static constexpr const char* kLayout = "campvocation/RankLayer";
    static constexpr const char* kRow = "csd/campvocation/camprank_item";
    static constexpr const char* kAwardRow = "csd/campvocation/rankAward_item";
    RankLayer(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);
    ~RankLayer() override;
    void updateRankItems(const std::vector<CampRankEntry>& list) override;
    void selectTab(int tab);
    int tab() const { return tab_; }
    engine::TableView* rankTable() const { return rankTable_.get(); }
    engine::TableView* awardTable() const { return awardTable_.get(); }

private:
    void markTab(int tab);
    int tab_ = 0;
    int awardCamp_ = 0;
    // Where the award column of the award tab starts (row space).
    float awardColumn_ = 0.0f;
    std::vector<CampRankEntry> list_;
    std::shared_ptr<engine::TableView> rankTable_;
    std::shared_ptr<engine::TableView> awardTable_;
    CampRowSlots awardSlots_;
    std::unique_ptr<class Callback> remark_;
};

class AwardPreview : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::AwardPreview;
    static constexpr const char* kLayout = "campvocation/AwardPreview";
    static constexpr const char* kRow = "csd/campvocation/preview_item";
    AwardPreview(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    engine::TableView* table() const { return table_.get(); }

private:
    std::shared_ptr<engine::TableView> table_;
    CampRowSlots awardSlots_;
};

class ShenMoRankLayer : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ShenMoRankLayer;
    static constexpr const char* kLayout = "campvocation/ShenMoRankLayer";
    static constexpr const char* kRow = "csd/campvocation/rankItem";
    ShenMoRankLayer(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    void showRankView();
    const std::vector<engine::WidgetPtr>& rows() const;

private:
    std::shared_ptr<engine::ListView> list_;
};
