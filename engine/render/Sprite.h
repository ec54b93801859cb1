// A node that draws a rectangle of a texture (a sprite frame), and the
// container that groups sprites of one texture.
//
// Content size: the frame's untrimmed size; the trimmed rectangle is drawn
// at its offset inside it. A sprite of a missing image draws the placeholder
// (desktop) of the frame's size, or of Texture2D::kPlaceholderSide when
// nobody knows the size.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/Renderer.h"
#include "engine/render/GLProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() = default;

    static std::shared_ptr<Sprite> create();
    // The whole image of a file (through the texture cache).
    static std::shared_ptr<Sprite> create(std::string_view file);
    static std::shared_ptr<Sprite> create(std::string_view file, const Rect& rect);
    static std::shared_ptr<Sprite> createWithTexture(Texture2DPtr texture);
    static std::shared_ptr<Sprite> createWithTexture(Texture2DPtr texture, const Rect& rect, bool rotated = false);
    static std::shared_ptr<Sprite> createWithSpriteFrame(SpriteFramePtr frame);
    // A frame of the sprite-frame cache. A name the cache lacks is logged and
    // loaded as an image file of that name (a placeholder when there is none);
    // never nullptr.
    static std::shared_ptr<Sprite> createWithSpriteFrameName(std::string_view name);

    // The whole texture; the content size becomes its size.
    void setTexture(Texture2DPtr texture);
    void setTexture(std::string_view file);
    const Texture2DPtr& getTexture() const { return _texture; }
    // A rectangle of the texture in texels; the content size becomes `untrimmedSize` (empty: the rect's size).
    void setTextureRect(const Rect& rect, bool rotated = false, Size untrimmedSize = {});
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    void setSpriteFrame(const SpriteFramePtr& frame);
    // A frame of the cache by name; a missing name is logged and changes nothing.
    void setSpriteFrame(std::string_view frameName);
    // The frame last set (nullptr when the sprite was made from a texture).
    const SpriteFramePtr& getSpriteFrame() const { return _frame; }
    bool isFrameDisplayed(const SpriteFramePtr& frame) const { return frame && frame == _frame; }
    // The name of the frame set by name (empty otherwise).
    const std::string& getSpriteFrameName() const { return _frameName; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }

    void setBlendMode(BlendMode mode) { _blend = mode; }
    BlendMode getBlendMode() const { return _blend; }

    // nullptr or the stock state draws with the standard program. The
    // program's id is resolved here, for the director's renderer; drawing
    // then passes the id (a renderer met later resolves it once too).
    void setGLProgramState(GLProgramStatePtr state);
    const GLProgramStatePtr& getGLProgramState() const { return _programState; }

    // Where the texture rectangle lands in node space (after trimming and flips).
    Rect getQuadRect() const;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    // The quad of a plain sprite (a subclass tells its own or stays unknown).
    DrawBox drawBox() const override;

protected:
    // Fills a quad command for the current frame (subclasses may adjust it).
    QuadCommand makeQuad(Renderer& renderer, const AffineTransform& toWorld);

private:
    // makeQuad, inline where the draw hands the quad on.
    QuadCommand quadFor(Renderer& renderer, const AffineTransform& toWorld) const;

    // What a draw reads first, on the lines after the node's.
    Texture2DPtr _texture;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffset;  // trimmed rect's lower-left corner inside the content, before flips
    Vec2 _frameOffset;
    bool _flipX = false;
    bool _flipY = false;
    BlendMode _blend = BlendMode::Normal;
    GLProgramStatePtr _programState;
    SpriteFramePtr _frame;
    std::string _frameName;
};

using SpritePtr = std::shared_ptr<Sprite>;

// A plain container of sprites that share a texture: it draws its children as
// any node does (the backends batch on their own where they can).
class SpriteBatchNode : public Node {
public:
    static std::shared_ptr<SpriteBatchNode> create(std::string_view file, int capacity = 29);
    static std::shared_ptr<SpriteBatchNode> createWithTexture(Texture2DPtr texture, int capacity = 29);
    const Texture2DPtr& getTexture() const { return _texture; }
    void setTexture(Texture2DPtr texture) { _texture = std::move(texture); }

private:
    Texture2DPtr _texture;
};

}  // namespace engine
