// The ride prompt "rideLayer": a hand slides across the screen, a text
// explains, and a vertical swipe of 100 px or more over the swipe area (or
// the end of the count-down) mounts the hero; a successful ride request
// calls the completion function (the guide hides the prompt and goes on).
// A request while the hero cannot ride, or while no mount feature is open,
// changes nothing and keeps the prompt open.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Text.h"

class RideLayer : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::rideLayer;
    static constexpr const char* kLayout = "csd/instruction/ride_layer";
    static constexpr float kSwipeDistance = 100.0f;

    RideLayer(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    void setData(const std::string& text, int timeCount, std::function<void()> callback);
    void runAction();
    // True when the request went out.
    bool requestRide();
    void listenDropEvent();
    // The mount state a ride request sends from state s, or nothing while
    // no mount feature is open.
    static std::optional<int> nextMountState(int s);

    const std::shared_ptr<engine::Widget>& swipeArea() const { return panelMain_; }
    const std::shared_ptr<engine::Widget>& hand() const { return hand_; }
    const std::shared_ptr<engine::Widget>& textPanel() const { return textPanel_; }
    const std::shared_ptr<engine::Text>& countLabel() const { return countLabel_; }

private:
    std::shared_ptr<engine::Widget> panelMain_;
    std::shared_ptr<engine::Widget> hand_;
    std::shared_ptr<engine::Widget> textPanel_;
    std::shared_ptr<engine::Text> countLabel_;
    std::function<void()> callback_;
    Timer* countDown_ = nullptr;
    engine::Vec2 touchDown_;
};
