// A progress bar: the left (or right) percent of its image, 0 to 100. Values
// outside the range are clamped and a value that is not a number counts as 0.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/Widget.h"

namespace engine {

class GLProgramState;

class LoadingBar : public Widget {
public:
    enum class Direction { Left, Right };

    LoadingBar();
    static std::shared_ptr<LoadingBar> create() { return std::make_shared<LoadingBar>(); }
    static std::shared_ptr<LoadingBar> create(std::string texture, TextureResType type = TextureResType::File,
                                              float percent = 0.0f);

    void loadTexture(std::string path, TextureResType type = TextureResType::File);
    const std::string& getRenderFile() const { return _image.path(); }
    // Left: the bar grows from the left edge; Right: from the right edge.
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(Rect insets) { _capInsets = insets; }
    Rect getCapInsets() const { return _capInsets; }
    // Draws the bar through the state's program with its uniforms; none: the
    // widget's own program.
    void setGLProgramState(std::shared_ptr<GLProgramState> state) { _programState = std::move(state); }
    const std::shared_ptr<GLProgramState>& getGLProgramState() const { return _programState; }

    Size getVirtualRendererSize() const override { return _image.size(); }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    void prepareToDraw() override;
    WidgetPtr createCloneInstance() const override { return LoadingBar::create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    UiImage _image;
    Rect _capInsets;
    float _percent = 0.0f;
    Direction _direction = Direction::Left;
    bool _scale9 = false;
    std::shared_ptr<GLProgramState> _programState;
};

}  // namespace engine
