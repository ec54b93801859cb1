// The sword sheath window "JianqiaoWin": one page per reached stage (and a
// preview of the next) with the stage's look, the look change, the attribute
// lines with the gain of the next attempt or breakthrough, the blessing bar,
// the material, the two advance buttons (once, and automatic every 0.4 s) and
// the two pills. Everything it shows comes from JianqiaoModel and
// JianqiaoConfig; the model calls its refreshes when replies arrive. The
// automatic advance belongs to the window and ends with it.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class CheckBox;
class ImageView;
class Layout;
class LoadingBar;
class PageView;
class Text;
class Widget;
}  // namespace engine

class BagSlot;

class JianqiaoWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::JianqiaoWin;
    static constexpr const char* kLayoutPath = "jianqiao/JianqiaoWin";
    static constexpr float kAutoInterval = 0.4f;
    static constexpr int kShowKind = 8;

    JianqiaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    static JianqiaoWin* find();

    void active() override;
    void destroy() override;

    void updateModelView(bool isSuccessUpState = false);
    void setPageViewShowByPageIndex(std::optional<int> pageIndex = std::nullopt);
    void updateProgress();
    void updateNeedInfo();
    void updateAttInfo();
    void udpateLindanMedicine();
    void udpateXiandanMedicine();
    void stopAuto();

    // The controls' actions.
    void onChangeLook();
    void onUpStep();
    void onAutoUpStep();
    void onLingdan();
    void onXiandan();
    void turnPage(int delta);

    // Stage numerals "一" to "十五" and "阶".
    static std::string stageText(int stage);

    bool autoRunning() const { return !autoBuyTimer_.isIdle(); }
    int shownPage() const;
    const std::vector<int>& pages() const { return showModelList_; }
    // True once the page has its look (looks are made lazily).
    bool pageHasLook(int page) const;

private:
    struct Pill {
        std::shared_ptr<engine::Widget> root;
        std::shared_ptr<engine::ImageView> sprite;
        std::shared_ptr<engine::Text> used, open, owned;
    };
    void updateButtons();
    bool tryUpStep();
    void updatePill(bool xian);

    std::vector<int> showModelList_;
    int curShowModelId_ = 0;
    Timer autoBuyTimer_;
    int totalJinjieNum_ = 0;
    int needJinjieNum_ = 0;
    int lingdanCount_ = 0;
    int xiandanCount_ = 0;

    std::shared_ptr<engine::PageView> pageView_;
    std::shared_ptr<engine::Widget> leftArrow_, rightArrow_, notActive_, needSolt_;
    std::shared_ptr<engine::Button> changeBtn_, startBtn_, autoBtn_;
    std::shared_ptr<engine::Text> stageNum_, avatarName_, fightValue_, fightAdd_, currentNum_, allNum_, needNum_;
    std::shared_ptr<engine::Widget> fightUp_;
    std::vector<std::shared_ptr<engine::Text>> attName_, attValue_, nextValue_;
    std::vector<std::shared_ptr<engine::Widget>> upFlag_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<engine::CheckBox> autoBuy_;
    std::shared_ptr<BagSlot> slot_;
    Pill ling_, xian_;
};
