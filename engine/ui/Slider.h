// A slider: a bar, the progress part of it up to the ball, and a ball the
// player drags. Its percent runs from 0 to the maximum (100 by default); a
// touch on the bar or the ball moves the ball to the touch.
//
// Events: OnSlideBallDown when a touch begins, OnPercentChanged whenever the
// percent changes by touch, OnSlideBallUp when the touch ends,
// OnSlideBallCancel when it is cancelled. setPercent itself sends nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Slider : public Widget {
public:
    enum class EventType { OnPercentChanged, OnSlideBallDown, OnSlideBallUp, OnSlideBallCancel };
    using Callback = std::function<void(Slider* sender, EventType type)>;

    Slider();
    static std::shared_ptr<Slider> create() { return std::make_shared<Slider>(); }

    void loadBarTexture(std::string path, TextureResType type = TextureResType::File);
    void loadProgressBarTexture(std::string path, TextureResType type = TextureResType::File);
    void loadSlidBallTextures(std::string normal, std::string pressed = {}, std::string disabled = {},
                              TextureResType type = TextureResType::File);
    void loadSlidBallTextureNormal(std::string path, TextureResType type = TextureResType::File);
    void loadSlidBallTexturePressed(std::string path, TextureResType type = TextureResType::File);
    void loadSlidBallTextureDisabled(std::string path, TextureResType type = TextureResType::File);

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(Rect insets) { _capInsets = insets; }

    void setPercent(int percent);
    int getPercent() const { return _percent; }
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return _maxPercent; }

    void addEventListener(Callback callback) { _callback = std::move(callback); }
    void releaseListeners() override {
        Widget::releaseListeners();
        _callback = nullptr;
    }

    // The bar's box and the ball's box both take touches.
    bool hitTest(Vec2 worldPoint) const override;
    bool onTouchBegan(Touch* touch, EventTouch* event) override;
    void onTouchMoved(Touch* touch, EventTouch* event) override;
    void onTouchEnded(Touch* touch, EventTouch* event) override;
    void onTouchCancelled(Touch* touch, EventTouch* event) override;

    Size getVirtualRendererSize() const override { return _bar.size(); }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    void prepareToDraw() override;
    WidgetPtr createCloneInstance() const override { return Slider::create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    Size ballSize() const;
    Rect ballRect() const;
    int percentAt(Vec2 worldPoint) const;
    void dispatch(EventType type);

    UiImage _bar;
    UiImage _progress;
    UiImage _ballNormal;
    UiImage _ballPressed;
    UiImage _ballDisabled;
    Rect _capInsets;
    Callback _callback;
    int _percent = 0;
    int _maxPercent = 100;
    bool _scale9 = false;
};

}  // namespace engine
