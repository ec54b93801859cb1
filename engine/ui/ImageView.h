// An image widget: one image, drawn stretched over the widget's box or as a
// nine-slice with cap insets. While it adapts to its content (the default)
// the widget takes the image's size whenever that is known.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    ImageView();
    static std::shared_ptr<ImageView> create() { return std::make_shared<ImageView>(); }
    static std::shared_ptr<ImageView> create(std::string path, TextureResType type = TextureResType::File);

    void loadTexture(std::string path, TextureResType type = TextureResType::File);
    const std::string& getRenderFile() const { return _image.path(); }
    TextureResType getRenderFileType() const { return _image.type(); }

    // Nine-slice drawing; switching it on stops the size following the image.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(Rect insets) { _capInsets = insets; }
    Rect getCapInsets() const { return _capInsets; }
    void setBlendMode(BlendMode mode) { _blend = mode; }
    BlendMode getBlendMode() const { return _blend; }

    Size getVirtualRendererSize() const override { return _image.size(); }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    void prepareToDraw() override;
    WidgetPtr createCloneInstance() const override { return ImageView::create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    UiImage _image;
    Rect _capInsets;
    BlendMode _blend = BlendMode::Normal;
    bool _scale9 = false;
};

}  // namespace engine
