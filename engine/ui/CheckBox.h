// Two-state buttons: a background (with selected and disabled forms) and a
// cross drawn over it while selected. A CheckBox toggles on every click; a
// RadioButton only selects (see RadioButton.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class AbstractCheckButton : public Widget {
public:
    void loadTextures(std::string background, std::string backgroundSelected, std::string cross,
                      std::string backgroundDisabled, std::string crossDisabled,
                      TextureResType type = TextureResType::File);
    void loadTextureBackGround(std::string path, TextureResType type = TextureResType::File);
    void loadTextureBackGroundSelected(std::string path, TextureResType type = TextureResType::File);
    void loadTextureFrontCross(std::string path, TextureResType type = TextureResType::File);
    void loadTextureBackGroundDisabled(std::string path, TextureResType type = TextureResType::File);
    void loadTextureFrontCrossDisabled(std::string path, TextureResType type = TextureResType::File);

    // Changes the state without any event.
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    // The zoom of the images while pressed (0: none).
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }

    Size getVirtualRendererSize() const override { return _background.size(); }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    AbstractCheckButton();
    void prepareToDraw() override;
    void copySpecialProperties(const Widget& model) override;

    bool _selected = false;

private:
    UiImage _background;
    UiImage _backgroundSelected;
    UiImage _cross;
    UiImage _backgroundDisabled;
    UiImage _crossDisabled;
    float _zoomScale = 0.0f;
};

class CheckBox : public AbstractCheckButton {
public:
    enum class EventType { Selected, Unselected };
    using Callback = std::function<void(CheckBox* sender, EventType type)>;

    CheckBox();
    static std::shared_ptr<CheckBox> create() { return std::make_shared<CheckBox>(); }
    static std::shared_ptr<CheckBox> create(std::string background, std::string cross,
                                            TextureResType type = TextureResType::File);

    // Called after a click has changed the state.
    void addEventListener(Callback callback) { _callback = std::move(callback); }
    void releaseListeners() override {
        AbstractCheckButton::releaseListeners();
        _callback = nullptr;
    }

protected:
    void onReleasedInside() override;
    WidgetPtr createCloneInstance() const override { return CheckBox::create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    Callback _callback;
};

}  // namespace engine
