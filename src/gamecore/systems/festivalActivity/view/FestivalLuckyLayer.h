// The lucky-number page "幸运数字" of the festival and the daily container:
// the lever (a drag up and to the right from inside its rectangle draws),
// the drum with its hint, the ball, the three slots, the reward and its
// claim button, the countdown by record 51's container.
// Game thread only.
#pragma once

#include <memory>
#include <optional>

#include "common/helpers/Callback.h"
#include "engine/base/Types.h"
#include "gamecore/systems/festivalActivity/model/FestivalLuckyModel.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"

namespace engine {
class EventListenerTouchOneByOne;
class ImageView;
class Sprite;
class TextAtlas;
}

class FestivalLuckyLayer : public EventPage, public LuckyPageView {
public:
    static constexpr const char* kLayout = "csd/openserver/lucky_layer";
    static constexpr const char* kDigits = "ui/openserver/lucky_number.png";
    static constexpr int kDigitWidth = 38, kDigitHeight = 53;
    // The lever's rectangle on the screen (origin at the lower left, bounds included).
    static constexpr float kLeverLeft = 250, kLeverRight = 550, kLeverBottom = 120, kLeverTop = 420;
    static constexpr float kPull = 20;
    static constexpr float kLeverRest = -25;

    explicit FestivalLuckyLayer(const EventPageArgs& args);
    ~FestivalLuckyLayer() override;
    static void registerPage();

    void update(int curIndex) override;
    void onHide() override { stopAll(); }
    void destroy() override { stopAll(); }
    void updateLuckyViewData(const LuckyData& data) override;
    void updateView() override;
    void returnLuckyNumber(int number) override;

    // The lever gesture, in screen coordinates; true when the touch may pull.
    bool touchBegan(engine::Vec2 at);
    void touchMoved(engine::Vec2 at);
    void touchEnded();
    void clickClaim();

    // What the page shows, for its callers.
    std::optional<int> slotNumber(int k) const;
    bool questionShown(int k) const;
    bool hintShown() const { return pointer_ != nullptr; }
    bool refreshPending() const { return !refresh_.isIdle(); }
    float leverRotation() const;
    const std::optional<LuckyData>& shown() const { return data_; }
    // A digit label of the number.
    static std::shared_ptr<engine::TextAtlas> digits(int number);

private:
    void showNumbers();
    void prepareHint();
    void stopAll();
    void levelSlots();
    void landNumber();
    std::shared_ptr<engine::ImageView> slot(int k) const;

    int curIndex_ = 0;
    std::optional<LuckyData> data_;
    int number_ = 0;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
    std::optional<engine::Vec2> touchStart_;
    bool pulled_ = false;
    std::shared_ptr<engine::Sprite> pointer_;
    std::shared_ptr<engine::Node> effect_;
    Callback refresh_;
};
