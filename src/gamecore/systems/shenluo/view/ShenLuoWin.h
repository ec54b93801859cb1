// The divine web window "ShenLuoWin": a tab per line that is in the web, the
// line's look, its stage, eight star points, three attribute lines with the
// next star's (or stage's) gains, the progress, the cost, and the train,
// automatic and breakthrough buttons. At star 8 the next request is a
// breakthrough; at the line's last stage the train controls hide. The
// automatic mode sends the next star-up 0.5 s after each state and ends on a
// (19,201) answer, at star 8, on any button, and with the window; it survives
// a tab change.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/common/helpers/AutoTrainLoop.h"
#include "gamecore/systems/shenluo/model/ShenLuoModel.h"

namespace engine {
class Button;
class CheckBox;
class ImageView;
class ListView;
class LoadingBar;
class Text;
class Widget;
}  // namespace engine

class BagSlot;
class GroupButton;

class ShenLuoWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ShenLuoWin;
    static constexpr const char* kLayoutPath = "shenluo/ShenLuoWin";
    static constexpr float kNextDelay = 0.5f;
    static constexpr int kStarUp = 1;
    static constexpr int kBreak = 2;

    ShenLuoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    ~ShenLuoWin() override;
    static ShenLuoWin* find();

    void active() override;
    void destroy() override;
    void initView(int lineIndex);
    void updateView(const ShenLuoModel::LineState& state);
    void updateRed();
    void updateAvatarName();
    void endAuto() { loop_.stop(); }
    void createLeftList();
    void updateRightList(int lineIndex);

    // The buttons.
    void onTrain() { loop_.once(); }
    void onAuto() { loop_.toggle(); }

    int currentLine() const { return line_; }
    std::optional<int> kind() const { return kind_; }
    const std::vector<int>& listedLines() const { return listed_; }
    bool autoRunning() const { return loop_.running(); }

private:
    void send();
    int sysId() const;

    int line_ = 0;
    int openLine_ = 0;
    std::optional<ShenLuoModel::LineState> last_;
    std::optional<int> kind_;
    int needItem_ = 0;
    int need_ = 0;
    int owned_ = 0;
    std::array<int, 7> looks_{};
    std::vector<int> listed_;
    std::vector<std::shared_ptr<engine::ImageView>> tabDots_;
    std::unique_ptr<GroupButton> tabGroup_;

    std::shared_ptr<engine::ListView> tabList_;
    std::shared_ptr<engine::Widget> effect_, point_, panel16_, consume_, max_;
    std::shared_ptr<engine::Text> name_, stage_, current_, cost_, fight_, fightAdd_;
    std::shared_ptr<engine::Widget> fightUp_;
    std::array<std::shared_ptr<engine::ImageView>, 8> points_;
    std::array<std::shared_ptr<engine::Text>, 3> attrName_, attrValue_, attrAdd_;
    std::array<std::shared_ptr<engine::Widget>, 3> attrUp_;
    std::shared_ptr<engine::Button> tupo_, xiulian_, auto_;
    std::shared_ptr<engine::CheckBox> autoBuy_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<BagSlot> slot_;
    AutoTrainLoop loop_;
};
