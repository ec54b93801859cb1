/*
 * Caches two results for one string and style: the measured size and the rendered texture. A
 * changed string or any call to editStyle discards both, and size() and draw() each rebuild their
 * own when next asked. The texture is tied to the director's renderer, which has to be the same
 * one when it is given back.
 */
#include "engine/ui/TextRenderer.h"

#include <utility>

#include "engine/scene/Director.h"

namespace engine {

TextRenderer::~TextRenderer() {
    release();
}

void TextRenderer::setString(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _measured = false;
    release();
}

void TextRenderer::setStyle(const TextStyle& style) {
    editStyle() = style;
}

// Discards the caches before handing out the reference, so edit at once: a change made through a
// reference kept past a later size() or draw() goes unnoticed.
TextStyle& TextRenderer::editStyle() {
    _measured = false;
    release();
    return _style;
}

Size TextRenderer::size() const {
    if (_measured) return _size;
    Director* d = Director::current();
    TextService* service = d ? d->getTextService() : nullptr;
    // Not marked as measured, so a later call tries again.
    if (!service) return {};
    _size = _text.empty() ? Size() : service->measureText(_text, _style);
    _measured = true;
    return _size;
}

void TextRenderer::draw(Renderer& renderer, Vec2 origin, const AffineTransform& toWorld, Color4B tint,
                        ProgramId program) {
    if (_text.empty()) return;
    // The text service makes the image on the director's renderer, whichever renderer this visit draws into
    // (a render target's, or the one that only sums a frame up).
    Director* d = Director::current();
    Renderer* owner = d ? d->getRenderer() : nullptr;
    if (_rendered && _imageRenderer != owner) release();
    if (!_rendered) {
        TextService* service = d ? d->getTextService() : nullptr;
        if (!service) return;
        _image = service->renderText(_text, _style);
        _imageRenderer = owner;
        // Set even when no valid texture came back, so a failed render is not repeated on each
        // draw.
        _rendered = true;
    }
    if (!_image.texture.valid() || _image.size.empty()) return;
    QuadCommand q;
    q.texture = _image.texture.id;
    q.rect = Rect(origin.x, origin.y, _image.size.width, _image.size.height);
    q.transform = toWorld;
    q.color = tint;
    q.program = program;
    renderer.drawQuad(q);
}

void TextRenderer::release() {
    if (!_rendered) return;
    Director* d = Director::current();
    // Compares pointers without touching the old renderer; if the director has another one by now,
    // the image is just forgotten.
    if (_image.texture.valid() && d && d->getRenderer() == _imageRenderer) {
        _imageRenderer->releaseTexture(_image.texture.id);
    }
    _image = {};
    _imageRenderer = nullptr;
    _rendered = false;
}

}  // namespace engine
