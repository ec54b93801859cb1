// A texture that nodes can be drawn into, shown by its own sprite.
//
//   rt->beginWithClear(Color4B::TRANSPARENT);
//   node->visit(rt->renderer());
//   rt->end();
//
// or with auto-draw on, the render texture's children are drawn into it each
// frame before its sprite shows the result. The target covers design space
// (0, 0) to (width, height): a node drawn at design point (x, y) lands at
// texel (x, height - y). Headless, nothing reaches the texture, but every
// quad drawn into it is recorded (lastQuads()).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTexture : public Node {
public:
    RenderTexture() = default;
    ~RenderTexture() override;
    // nullptr (logged) when no renderer is attached or the size is not valid.
    static std::shared_ptr<RenderTexture> create(int width, int height);

    void begin();
    void beginWithClear(Color4B clear);
    void end();
    // begin(), the node's subtree, end().
    void drawNode(Node& node, std::optional<Color4B> clear = std::nullopt);
    // The renderer to visit nodes with between begin() and end().
    Renderer& renderer();

    void setAutoDraw(bool autoDraw) { _autoDraw = autoDraw; }
    bool isAutoDraw() const { return _autoDraw; }
    void setClearColor(Color4B color) { _clearColor = color; }

    const SpritePtr& getSprite() const { return _sprite; }
    const Texture2DPtr& getTexture() const { return _texture; }
    // The quads drawn into the texture between the last begin() and end().
    const std::vector<QuadCommand>& lastQuads() const { return _quads; }
    bool isDrawing() const { return _drawing; }

    void visit(Renderer& renderer) override;

private:
    void startDrawing(Color4B clear, bool clearFirst);
    class TargetRenderer;
    bool init(int width, int height);

    Texture2DPtr _texture;
    SpritePtr _sprite;
    std::unique_ptr<TargetRenderer> _proxy;
    std::vector<QuadCommand> _quads;
    Color4B _clearColor = Color4B::TRANSPARENT;
    bool _autoDraw = false;
    bool _drawing = false;
};

}  // namespace engine
