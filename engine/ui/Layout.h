// A panel: a widget that holds other widgets, with an optional background
// (solid colour, a two-colour gradient, an image), optional clipping of its
// children to its box, and a layout type that places its widget children:
// absolute (they keep their positions), vertical or horizontal (stacked with
// margins and gravity from their layout parameters) or relative (aligned to
// the panel's edges or to named siblings).
//
// Layout passes are deferred and merged: a change that needs one (a child
// added, removed or resized, a new type, a new size) only marks the panel,
// and one pass runs before the panel is next drawn, however many changes came
// before. forceDoLayout() runs a pending pass at once. disableLayoutUpdates()
// and enableLayoutUpdates() keep a counter that holds passes back, for
// instance while a window is being built; a change made during a pass is laid
// out by a later one.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/UiImage.h"
#include "engine/ui/Widget.h"

namespace engine {

class Layout : public Widget {
public:
    enum class Type { Absolute, Vertical, Horizontal, Relative };
    enum class BackGroundColorType { None, Solid, Gradient };

    Layout();
    ~Layout() override;
    static std::shared_ptr<Layout> create() { return std::make_shared<Layout>(); }

    void setLayoutType(Type type);
    Type getLayoutType() const { return _type; }

    // Children (and the panel's own background) are cut to the panel's box;
    // touches outside it do not reach them.
    virtual void setClippingEnabled(bool enabled) { _clipping = enabled; }
    bool isClippingEnabled() const { return _clipping; }

    void setBackGroundColorType(BackGroundColorType type) { _colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    void setBackGroundColor(Color3B color) { _color = color; }
    // The gradient runs from `start` to `end` along the colour vector.
    void setBackGroundColor(Color3B start, Color3B end);
    Color3B getBackGroundColor() const { return _color; }
    Color3B getBackGroundStartColor() const { return _startColor; }
    Color3B getBackGroundEndColor() const { return _endColor; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { _colorOpacity = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return _colorOpacity; }
    // Direction of the gradient; (0, -1), top to bottom, by default.
    void setBackGroundColorVector(Vec2 vector) { _colorVector = vector; }
    Vec2 getBackGroundColorVector() const { return _colorVector; }

    void setBackGroundImage(std::string path, TextureResType type = TextureResType::File);
    const std::string& getBackGroundImageFile() const { return _background.path(); }
    void removeBackGroundImage() { _background.clear(); }
    void setBackGroundImageScale9Enabled(bool enabled) { _backgroundScale9 = enabled; }
    bool isBackGroundImageScale9Enabled() const { return _backgroundScale9; }
    void setBackGroundImageCapInsets(Rect insets) { _backgroundCaps = insets; }
    Rect getBackGroundImageCapInsets() const { return _backgroundCaps; }
    Size getBackGroundImageTextureSize() const { return _background.size(); }

    // ---- layout passes ----

    virtual void requestDoLayout();
    void forceDoLayout();
    bool isLayoutDirty() const { return _layoutDirty; }
    void disableLayoutUpdates() { ++_layoutHold; }
    void enableLayoutUpdates();
    // Passes run so far (diagnostics).
    std::uint64_t getLayoutPassCount() const { return _layoutPasses; }

    void onEnter() override;
    void visit(Renderer& renderer) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    // One layout pass over the children; subclasses with their own placement override it.
    virtual void doLayout();
    void onSizeChanged() override;
    void prepareToDraw() override;
    WidgetPtr createCloneInstance() const override { return Layout::create(); }
    void copySpecialProperties(const Widget& model) override;
    // Visits the children (negative z first, then this node's draw, then the
    // rest) inside the clip when clipping is on.
    void visitChildren(Renderer& renderer);

private:
    void layoutLinear(bool vertical);
    void layoutRelative();

    UiImage _background;
    Rect _backgroundCaps;
    Color3B _color = Color3B::WHITE;
    Color3B _startColor = Color3B::WHITE;
    Color3B _endColor = Color3B::WHITE;
    Vec2 _colorVector{0.0f, -1.0f};
    std::uint64_t _layoutPasses = 0;
    int _layoutHold = 0;
    Type _type = Type::Absolute;
    BackGroundColorType _colorType = BackGroundColorType::None;
    std::uint8_t _colorOpacity = 255;
    bool _clipping = false;
    bool _backgroundScale9 = false;
    bool _layoutDirty = false;
    bool _inLayout = false;
    bool _warnedCycle = false;
};

}  // namespace engine
