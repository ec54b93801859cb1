// A renderer that draws nothing and sums up what it is asked to draw: every
// quad, triangle list, clip, shape clip and render target of one visit of the
// scene goes into one 64-bit value. Two visits that ask for the same drawing
// give the same value, so a frame whose value equals the last one drawn can
// be left undrawn (the window still shows it).
//
// Textures are made and released on the real renderer (nodes reach it through
// the director); a texture id is only a name, so the director also compares
// the real renderer's texture generation (Renderer::textureGeneration). A program that reads the running time (eng_Time) makes
// every frame differ: such a frame is marked `animated`.
#pragma once

#include <cstdint>

#include "engine/backend/Renderer.h"

namespace engine {

class FrameFingerprint : public Renderer {
public:
    // `real` answers which programs read the running time.
    explicit FrameFingerprint(Renderer& real) : _real(real) {}

    void beginFrame(const FrameInfo& info) override;
    void endFrame() override {}
    void drawQuad(const QuadCommand& quad) override;
    void drawTriangles(const TrianglesCommand& triangles) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    bool beginStencil(const Rect& bounds, float alphaThreshold, const AffineTransform& placement) override;
    void beginStencilContent() override;
    void endStencil() override;
    void setTextureSampling(TextureId id, bool linear, bool repeat) override;
    // Textures never come from here (see above); asked anyway, it makes none.
    TextureInfo loadTexture(const std::string&) override { return {}; }
    TextureInfo createTexture(int, int, std::span<const std::uint8_t>) override { return {}; }
    void releaseTexture(TextureId) override {}
    TextureInfo createRenderTarget(int, int) override { return {}; }
    void beginRenderTarget(TextureId target, const Rect& designArea, Color4B clear, bool doClear) override;
    void endRenderTarget() override;

    std::uint64_t value() const { return _hash; }
    // A program of this frame reads the running time: the picture moves every frame.
    bool animated() const { return _animated; }

private:
    void mix(const void* data, std::size_t size);
    template <typename T>
    void mixValue(const T& value) {
        mix(&value, sizeof value);
    }
    void mixRect(const Rect& r);
    void mixTransform(const AffineTransform& t);
    void mixColor(Color4B c);
    void mixProgram(ProgramId program, const std::vector<ProgramUniform>* uniforms);

    Renderer& _real;
    std::uint64_t _hash = 0;
    bool _animated = false;
};

}  // namespace engine
