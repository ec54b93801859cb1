// The red-envelope page "天降红包" (three tiers to send, the recharge
// button, the countdown and the envelope wall of 25 rows at most), the
// envelope rain, and the two small windows: "RobeRedEnvelopeWin" (opening
// one envelope) and "SearchRedEnvelopeWin" (one envelope's takers).
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/festivalActivity/model/FestivalFallRedEnvelopeModel.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"

template <typename T>
class GUIListView;
class BagSlot;
namespace engine {
class Sprite;
}

class FestivalRedEnvelopeLayer : public EventPage, public RedEnvelopePageView {
public:
    static constexpr const char* kLayout = "csd/festivalActivity/festivalRedEnvelope";
    static constexpr const char* kRowLayout = "csd/festivalActivity/redEnvelopeListItem";
    static constexpr std::size_t kMaxRows = 25;

    explicit FestivalRedEnvelopeLayer(const EventPageArgs& args);
    ~FestivalRedEnvelopeLayer() override;
    static void registerPage();

    void update(int curIndex) override;
    void updateRedEnvelopeState(const std::vector<RedEnvelopeState>* states = nullptr) override;
    void updateRedEnvelopeList(const std::vector<RedEnvelope>* list = nullptr) override;
    // Tier button i (1 to 3).
    void clickSend(int tier);
    // The rob button of wall row `row` (from 1).
    void clickRob(std::size_t row);

    std::size_t rows() const;
    engine::WidgetPtr row(std::size_t index) const;

private:
    std::vector<RedEnvelope> shown_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

// The rain of envelopes over the screen; one at a time.
class RedEnvelopeRain {
public:
    static constexpr int kImages = 10;
    static constexpr float kSpeed = 400.0f;
    static constexpr int kLift[kImages] = {580, 50, 350, 25, 250, 650, 100, 500, 200, 550};
    static constexpr const char* kFrame = "ui/festivalActivity/bag.png";

    static RedEnvelopeRain& instance();
    void playRain();
    // Back to the program's start: a falling rain is removed.
    void reset();
    bool falling() const { return falling_; }
    std::size_t images() const { return images_.size(); }
    // The fall time of image i (1 to 10) in a window of height h.
    static float fallTime(int i, float h) { return (h + static_cast<float>(kLift[i - 1])) / kSpeed; }

private:
    bool falling_ = false;
    int landed_ = 0;
    std::vector<std::shared_ptr<engine::Sprite>> images_;
};

class RobeRedEnvelopeWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::RobeRedEnvelopeWin;
    static constexpr const char* kLayout = "festivalActivity/RobeRedEnvelopeWin";
    RobeRedEnvelopeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    void updateViewData(const RedEnvelope& mark);
    void clickOpen();
    void closeWindow();

private:
    std::int32_t id_ = 0;
};

class SearchRedEnvelopeWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::SearchRedEnvelopeWin;
    static constexpr const char* kLayout = "festivalActivity/SearchRedEnvelopeWin";
    SearchRedEnvelopeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param);
    ~SearchRedEnvelopeWin() override;
    static std::shared_ptr<SearchRedEnvelopeWin> find();
    void updateList(const RedEnvelope& mark);
    void closeWindow();
    std::size_t rows() const;
    engine::WidgetPtr row(std::size_t index) const;

private:
    std::unique_ptr<GUIListView<RedEnvelopeTaker>> list_;
    RedEnvelope mark_;
};
