/*
 * Keeps what a sprite shows and turns it into one quad per draw. Textures and sprite frames alike
 * go through setTextureRect, which stores the rectangle, the content size and the centring offset.
 * getQuadRect combines that offset with the frame's own offset and the flips, and quadFor adds
 * texture, colour, blend mode and program for the renderer. Setters that change the quad's
 * geometry call drawingChanged, and drawBox reports the same rectangle that draw hands on.
 */
#include "engine/render/Sprite.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create() {
    return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(std::string_view file) {
    auto s = std::make_shared<Sprite>();
    s->setTexture(file);
    return s;
}

std::shared_ptr<Sprite> Sprite::create(std::string_view file, const Rect& rect) {
    auto s = std::make_shared<Sprite>();
    // The texture is stored directly because setTexture would first select the whole image, only
    // for the next line to replace that rectangle.
    s->_texture = TextureCache::getInstance().addImage(file);
    s->setTextureRect(rect);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(Texture2DPtr texture) {
    auto s = std::make_shared<Sprite>();
    s->setTexture(std::move(texture));
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(Texture2DPtr texture, const Rect& rect, bool rotated) {
    auto s = std::make_shared<Sprite>();
    s->_texture = std::move(texture);
    s->setTextureRect(rect, rotated);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(SpriteFramePtr frame) {
    auto s = std::make_shared<Sprite>();
    if (frame) {
        s->setSpriteFrame(frame);
    } else {
        logError("Sprite: no sprite frame given");
    }
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(std::string_view name) {
    auto s = std::make_shared<Sprite>();
    auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (frame) {
        s->setSpriteFrame(frame);
        // Stored after setSpriteFrame, which clears the name. The fallback branch below has the
        // same order, because setTexture clears it too.
        s->_frameName = std::string(name);
    } else {
        // Frame names are image paths: a loose image of that name stands in,
        // or the missing-image placeholder.
        logWarning("Sprite: no sprite frame named '{}'", name);
        s->setTexture(name);
        s->_frameName = std::string(name);
    }
    return s;
}

void Sprite::setTexture(Texture2DPtr texture) {
    _texture = std::move(texture);
    // A plain texture ends the link to any earlier frame, so isFrameDisplayed turns false. With a
    // null texture the size becomes zero as well, and draw then emits nothing.
    _frame.reset();
    _frameName.clear();
    const Size size = _texture ? _texture->getContentSize() : Size{};
    setTextureRect({0, 0, size.width, size.height});
}

void Sprite::setTexture(std::string_view file) {
    setTexture(TextureCache::getInstance().addImage(file));
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    drawingChanged();
    _rect = rect;
    _rectRotated = rotated;
    // Any frame offset is dropped here, so a caller that has one must set it after this call.
    _frameOffset = {};
    const Size content = untrimmedSize.empty() ? rect.size : untrimmedSize;
    setContentSize(content);
    // Centres the trimmed rectangle in the content: a 60 x 40 rect in a 100 x 80 untrimmed size
    // starts at (20, 20). The size is not swapped for a rotated rect, so rect.size is the size as
    // shown.
    _unflippedOffset = {(content.width - rect.size.width) * 0.5f, (content.height - rect.size.height) * 0.5f};
}

void Sprite::setSpriteFrame(const SpriteFramePtr& frame) {
    if (!frame) return;
    _frame = frame;
    _frameName.clear();
    _texture = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Must follow setTextureRect, which resets the offset to zero. The second drawingChanged
    // covers this later move of the quad.
    _frameOffset = frame->getOffset();
    drawingChanged();
}

void Sprite::setSpriteFrame(std::string_view frameName) {
    auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        logWarning("Sprite: no sprite frame named '{}'", frameName);
        return;
    }
    setSpriteFrame(frame);
    _frameName = std::string(frameName);
}

void Sprite::setFlippedX(bool flipped) {
    if (_flipX == flipped) return;
    _flipX = flipped;
    drawingChanged();
}

void Sprite::setFlippedY(bool flipped) {
    if (_flipY == flipped) return;
    _flipY = flipped;
    drawingChanged();
}

void Sprite::setGLProgramState(GLProgramStatePtr state) {
    _programState = std::move(state);
    Director* d = Director::current();
    // Without a director or renderer the id is not resolved yet; quadFor asks for it again at each
    // draw.
    if (_programState && d && d->getRenderer()) _programState->programIdFor(*d->getRenderer());
}

Rect Sprite::getQuadRect() const {
    Vec2 offset = _frameOffset;
    // The centring offset is symmetric, so only the frame's offset changes sign. With content 100
    // wide, a rect 60 wide and offset 10, the quad starts at 20 + 10 = 30; flipped it starts at 20
    // - 10 = 10, which swaps the left and right margins.
    if (_flipX) offset.x = -offset.x;
    if (_flipY) offset.y = -offset.y;
    return {_unflippedOffset + offset, _rect.size};
}

[[gnu::always_inline]] inline QuadCommand Sprite::quadFor(Renderer& renderer, const AffineTransform& toWorld) const {
    QuadCommand q;
    q.texture = _texture ? _texture->getName() : kNoTexture;
    q.source = _rect;
    q.sourceRotated = _rectRotated;
    q.flipX = _flipX;
    q.flipY = _flipY;
    q.rect = getQuadRect();
    q.transform = toWorld;
    q.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    q.blend = _blend;
    if (_programState) [[unlikely]] {
        q.program = _programState->programIdFor(renderer);
        // The command holds a pointer to the state's uniforms, not a copy, so the program state
        // must stay alive for as long as the command is used.
        if (!_programState->getUniforms().empty()) q.uniforms = &_programState->getUniforms();
    }
    return q;
}

QuadCommand Sprite::makeQuad(Renderer& renderer, const AffineTransform& toWorld) {
    return quadFor(renderer, toWorld);
}

Node::DrawBox Sprite::drawBox() const {
    // The test is for the exact type: a subclass may override draw, so this rectangle might not
    // cover what it paints. It gets the default DrawBox unless it overrides this method.
    if (typeid(*this) != typeid(Sprite)) return {};
    if (getContentSize().empty() || !_texture) return {DrawBox::Kind::Nothing, {}};
    return {DrawBox::Kind::Box, getQuadRect()};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld) {
    // These two conditions match the Nothing case in drawBox. Change them together, or the
    // reported box and the drawn quad will disagree.
    if (getContentSize().empty()) return;
    if (!_texture) return;
    renderer.drawQuad(quadFor(renderer, toWorld));
}

// ---- SpriteBatchNode ----

std::shared_ptr<SpriteBatchNode> SpriteBatchNode::create(std::string_view file, int capacity) {
    return createWithTexture(TextureCache::getInstance().addImage(file), capacity);
}

// The capacity is accepted but not used: nothing is reserved, and it sets no limit on the
// children.
std::shared_ptr<SpriteBatchNode> SpriteBatchNode::createWithTexture(Texture2DPtr texture, int) {
    auto node = std::make_shared<SpriteBatchNode>();
    node->_texture = std::move(texture);
    return node;
}

}  // namespace engine
