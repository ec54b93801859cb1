// A button: a normal, a pressed and a disabled image and an optional title.
// It takes touches from the start. While pressed it shows its pressed image,
// or its normal image zoomed when it has none; with the pressed action on,
// the whole button (images and title) is drawn zoomed while pressed. Not
// bright (setBright(false)) or not enabled (setEnabled(false): it takes no
// touch) shows the disabled image, or the normal one when it has none, drawn
// with the disabled look's program when the game has set one (a grey one,
// say): a button that cannot be pressed looks so.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/TextService.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
public:
    Button();
    static std::shared_ptr<Button> create() { return std::make_shared<Button>(); }
    static std::shared_ptr<Button> create(std::string normal, std::string pressed = {}, std::string disabled = {},
                                          TextureResType type = TextureResType::File);

    void loadTextures(std::string normal, std::string pressed, std::string disabled,
                      TextureResType type = TextureResType::File);
    void loadTextureNormal(std::string path, TextureResType type = TextureResType::File);
    void loadTexturePressed(std::string path, TextureResType type = TextureResType::File);
    void loadTextureDisabled(std::string path, TextureResType type = TextureResType::File);
    const std::string& getNormalFile() const { return _normal.path(); }
    const std::string& getPressedFile() const { return _pressed.path(); }
    const std::string& getDisabledFile() const { return _disabled.path(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(Rect insets) { _capInsets = insets; }
    Rect getCapInsets() const { return _capInsets; }

    // Scale-on-press of the whole button.
    void setPressedActionEnabled(bool enabled) { _pressedAction = enabled; }
    bool isPressedActionEnabled() const { return _pressedAction; }
    // The zoom while pressed: drawn at 1 + zoom scale (0.1 by default).
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }

    // ---- title ----

    void setTitleText(std::string text);
    const std::string& getTitleText() const { return _title.getString(); }
    void setTitleColor(Color3B color);
    Color3B getTitleColor() const { return _titleColor; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return _title.getStyle().size; }
    void setTitleFontName(std::string font);
    const std::string& getTitleFontName() const { return _title.getStyle().font; }
    void setTitleAlignment(TextAlign horizontal, TextVAlign vertical = TextVAlign::Center);
    void setTitleOutline(Color4B color, int size);
    Size getTitleSize() const { return _title.size(); }
    // The caption's style (font, size, outline) and its box in the button's
    // own space, where it is drawn (empty without a caption).
    const TextStyle& getTitleStyle() const { return _title.getStyle(); }
    Rect getTitleBox() const;

    Size getVirtualRendererSize() const override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

    // The named drawing program of a button that is not bright and has no
    // disabled image (empty, the default: its normal image as it is). A
    // button drawn with a program of its own keeps it.
    static void setDisabledLook(std::string programName);

protected:
    void prepareToDraw() override;
    WidgetPtr createCloneInstance() const override { return Button::create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    bool looksDisabled() const;
    const UiImage& currentImage() const;

    UiImage _normal;
    UiImage _pressed;
    UiImage _disabled;
    Rect _capInsets;
    TextRenderer _title;
    Color3B _titleColor = Color3B::WHITE;
    TextAlign _titleH = TextAlign::Center;
    TextVAlign _titleV = TextVAlign::Center;
    float _zoomScale = 0.1f;
    bool _scale9 = false;
    bool _pressedAction = false;
};

}  // namespace engine
