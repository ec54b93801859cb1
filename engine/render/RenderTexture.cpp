/*
 * Lets nodes be drawn into a texture that is then shown as a sprite. init() asks the Director's
 * renderer for a target and wraps that renderer in a proxy; drawing between begin() and end() goes
 * through the proxy, which translates program ids and records quads. visit() either redraws the
 * children into the target and shows the result, or shows the sprite with the children drawn
 * normally after it. The proxy exists only after a successful init(), and the drawing calls test
 * for it.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Swallows drawing: the renderer of a render texture that has no target.
class NullRenderer : public Renderer {
public:
    void beginFrame(const FrameInfo&) override {}
    void endFrame() override {}
    void drawQuad(const QuadCommand&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    TextureInfo loadTexture(const std::string&) override { return {}; }
    TextureInfo createTexture(int, int, std::span<const std::uint8_t>) override { return {}; }
    void releaseTexture(TextureId) override {}
};

}  // namespace

// Passes drawing on to the real renderer and keeps a copy of each quad.
// Program ids are translated, since names are registered per renderer.
class RenderTexture::TargetRenderer : public Renderer {
public:
    // Both objects are held by reference and must outlive this proxy.
    TargetRenderer(RenderTexture& owner, Renderer& real) : _owner(owner), _real(real) {}

    // Frames belong to the real renderer, so their start and end are not passed on.
    void beginFrame(const FrameInfo&) override {}
    void endFrame() override {}
    void drawQuad(const QuadCommand& quad) override {
        QuadCommand q = quad;
        q.program = translate(quad.program);
        // The recorded copy already carries the real renderer's program id.
        _owner._quads.push_back(q);
        q.uniforms = quad.uniforms;
        _real.drawQuad(q);
    }
    // Triangles are passed on but not recorded, so _quads does not tell of everything drawn.
    void drawTriangles(const TrianglesCommand& t) override {
        TrianglesCommand copy = t;
        copy.program = translate(t.program);
        _real.drawTriangles(copy);
    }
    void pushClip(const Rect& r) override { _real.pushClip(r); }
    void popClip() override { _real.popClip(); }
    bool beginStencil(const Rect& bounds, float threshold, const AffineTransform& placement) override {
        return _real.beginStencil(bounds, threshold, placement);
    }
    void beginStencilContent() override { _real.beginStencilContent(); }
    void endStencil() override { _real.endStencil(); }
    void setTextureSampling(TextureId id, bool linear, bool repeat) override {
        _real.setTextureSampling(id, linear, repeat);
    }
    TextureInfo loadTexture(const std::string& path) override { return _real.loadTexture(path); }
    TextureInfo createTexture(int w, int h, std::span<const std::uint8_t> rgba) override {
        return _real.createTexture(w, h, rgba);
    }
    void releaseTexture(TextureId id) override { _real.releaseTexture(id); }
    Renderer& real() { return _real; }

private:
    // Each id's counterpart is looked up by name once.
    ProgramId translate(ProgramId id) {
        // The standard program has the same id in every renderer and needs no lookup.
        if (id == kStandardProgram) return id;
        if (id >= _translated.size()) {
            if (programName(id).empty()) return kStandardProgram;  // never registered here
            // kStandardProgram doubles as the mark for "not looked up yet" in the new slots.
            _translated.resize(id + 1, kStandardProgram);
        }
        ProgramId& real = _translated[id];
        if (real == kStandardProgram) real = _real.registerProgram(programName(id));
        return real;
    }
    RenderTexture& _owner;
    Renderer& _real;
    std::vector<ProgramId> _translated;  // by this renderer's id
};

// Defined here because destroying the proxy needs the complete TargetRenderer type.
RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    auto rt = std::make_shared<RenderTexture>();
    if (!rt->init(width, height)) return nullptr;
    return rt;
}

// Needs a current Director that has a renderer, and sides of 1 to 8192. Every failure returns
// before the members are set, so the object stays without a proxy.
bool RenderTexture::init(int width, int height) {
    Director* d = Director::current();
    Renderer* r = d ? d->getRenderer() : nullptr;
    if (!r) {
        logError("RenderTexture: no renderer");
        return false;
    }
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        logError("RenderTexture: {}x{} is not a valid size", width, height);
        return false;
    }
    TextureInfo info = r->createRenderTarget(width, height);
    if (!info.valid()) {
        logError("RenderTexture: the renderer made no {}x{} target", width, height);
        return false;
    }
    _texture = std::make_shared<Texture2D>(r, info, std::string{});
    _sprite = Sprite::createWithTexture(_texture);
    // Texture rows run top to bottom, as the target's do: no flip needed.
    _proxy = std::make_unique<TargetRenderer>(*this, *r);
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    return true;
}

void RenderTexture::begin() {
    startDrawing(_clearColor, false);
}

void RenderTexture::beginWithClear(Color4B clear) {
    startDrawing(clear, true);
}

// Clearing _quads limits the record to the latest pass. A nested begin is refused with a warning
// and the running pass goes on, so the first end() closes it.
void RenderTexture::startDrawing(Color4B clear, bool clearFirst) {
    if (!_proxy) return;
    if (_drawing) {
        logWarning("RenderTexture: begin while drawing");
        return;
    }
    _drawing = true;
    _quads.clear();
    const Size s = getContentSize();
    _proxy->real().beginRenderTarget(_texture->getName(), {0, 0, s.width, s.height}, clear, clearFirst);
}

// An end() without a begin is ignored, which keeps the calls to the real renderer paired.
void RenderTexture::end() {
    if (!_drawing || !_proxy) return;
    _drawing = false;
    _proxy->real().endRenderTarget();
}

// Callers can draw without checking init(): lacking a proxy, they get one shared sink that
// discards everything.
Renderer& RenderTexture::renderer() {
    if (!_proxy) {
        static NullRenderer sink;
        return sink;
    }
    return *_proxy;
}

// Without a clear colour the target is opened with clearFirst false.
void RenderTexture::drawNode(Node& node, std::optional<Color4B> clear) {
    if (clear)
        beginWithClear(*clear);
    else
        begin();
    node.visit(renderer());
    end();
}

// The pass into the target must be closed before the sprite is drawn, since the sprite shows that
// very texture. With auto-draw off, the children go straight to the given renderer, over the
// sprite.
void RenderTexture::visit(Renderer& renderer) {
    if (!isVisible()) return;
    if (_autoDraw && _proxy) {
        beginWithClear(_clearColor);
        for (const auto& child : getChildren()) child->visit(*_proxy);
        end();
    }
    if (_sprite) {
        // The sprite is drawn directly, not visited as a child, so the transform, colour and
        // opacity are handed to it here on each visit.
        const AffineTransform toWorld = getNodeToWorldTransform();
        _sprite->setColor(getDisplayedColor());
        _sprite->setOpacity(getDisplayedOpacity());
        _sprite->draw(renderer, toWorld);
    }
    if (!_autoDraw) {
        for (const auto& child : getChildren()) child->visit(renderer);
    }
}

}  // namespace engine
