// The divination page of "GossipCardWin": one position of the main or the
// vice deck at a time, its grade as a stage number with stars, the three
// attributes of the grade with the gain of the next one, an optional fourth
// line, the fight value, the success rate and the gualing against the cost
// of a try. A try is one press, or one every 0.3 s in automatic mode (the
// first 0.3 s after the press); the resolve button opens "ResolveGossipWin".
// The automatic timer belongs to the page: it stops on hiding and on destroy.
// Game thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/systems/gossipcard/view/GossipCardWinView.h"

namespace engine {
class Button;
class ImageView;
class Text;
}  // namespace engine

class Timer;

class DivinationLayer : public GossipCardPage, public GossipDivinationPage {
public:
    static constexpr const char* kLayout = "csd/gossipcard/divination_layer";
    static constexpr int GOSSIPCARD_POS_NUM = 8;
    static constexpr int ATTR_NUM = 3;
    static constexpr int SATR_NUM = 5;
    static constexpr float kAutoInterval = 0.3f;
    static constexpr float kDigitShift = 10.0f;
    static constexpr const char* kAutoOff = "自动卜卦";
    static constexpr const char* kAutoOn = "停止自动";

    explicit DivinationLayer(std::string winName);
    ~DivinationLayer() override;

    void update() override;
    void onHide() override;
    void destroy() override;
    void flushTrainPanel() override;
    void flushGuaLingValue() override;

    void menuClick(int deck);
    void flushTrainPanelBySelectIndex(int deck, int pos);
    void stopAutoBuGua();
    // The buttons and a click that began at the world point on the diagram.
    void pressBuGua();
    void pressAuto();
    void pressResolve();
    void touchSectors(engine::Vec2 worldPoint);
    void clickSector(int pos);

    // ---- what the page shows ----
    int deck() const { return deck_; }
    int position() const { return pos_; }
    bool autoOn() const { return auto_; }
    std::string text(const std::string& name) const;
    bool shown(const std::string& name) const;
    int litStars() const;
    // The digit images shown, left to right, with their x.
    std::vector<std::pair<std::string, float>> stageDigits() const;
    const std::shared_ptr<engine::ImageView>& sectorView(int pos) const { return sectors_[static_cast<std::size_t>(pos - 1)]; }
    static int stageOf(int grade) { return (grade + 5) / 6; }
    static int starsOf(int grade) { return grade % 6 - 1 < 0 ? 5 : grade % 6 - 1; }

private:
    void tryOnce();
    std::shared_ptr<engine::Widget> w(const std::string& name) const;

    std::string winName_;
    int deck_ = 0;
    int pos_ = 0;
    bool auto_ = false;
    std::shared_ptr<Timer> timer_;
    std::array<std::shared_ptr<engine::ImageView>, GOSSIPCARD_POS_NUM> sectors_;
    std::array<std::shared_ptr<engine::ImageView>, 3> digits_;
    std::array<float, 3> digitX_{};
    std::array<std::string, 3> digitPaths_;
    std::array<std::string, SATR_NUM> starPaths_;
    std::shared_ptr<engine::Widget> diagram_, marker_;
    std::shared_ptr<engine::Button> mainBtn_, viceBtn_, autoBtn_;
};
