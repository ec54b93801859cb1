#include "engine/backend/FrameFingerprint.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kOffset = 1469598103934665603ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

enum class Op : std::uint8_t { Quad = 1, Triangles, PushClip, PopClip, Stencil, StencilContent, EndStencil, Sampling, Target, EndTarget };

}  // namespace

void FrameFingerprint::mix(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t i = 0;
    // Eight bytes a step (a frame sums up every quad it draws), then the
    // rest a byte a step. Each step maps the sum one to one, for a given
    // input and for a given sum: frames that differ in one value never sum
    // up alike.
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        _hash = (_hash ^ word) * kPrime;
        _hash ^= _hash >> 29;
    }
    for (; i < size; ++i) {
        _hash ^= bytes[i];
        _hash *= kPrime;
    }
}

void FrameFingerprint::mixRect(const Rect& r) {
    const float v[4] = {r.origin.x, r.origin.y, r.size.width, r.size.height};
    mix(v, sizeof v);
}

void FrameFingerprint::mixTransform(const AffineTransform& t) {
    const float v[6] = {t.a, t.b, t.c, t.d, t.tx, t.ty};
    mix(v, sizeof v);
}

void FrameFingerprint::mixColor(Color4B c) {
    const std::uint8_t v[4] = {c.r, c.g, c.b, c.a};
    mix(v, sizeof v);
}

void FrameFingerprint::mixProgram(ProgramId program, const std::vector<ProgramUniform>* uniforms) {
    // Ids are this renderer's own (nodes register their programs with the renderer they draw into).
    const std::string_view name = programName(program);
    mixValue(name.size());
    mix(name.data(), name.size());
    if (!name.empty() && _real.programReadsTime(_real.registerProgram(name))) _animated = true;
    if (!uniforms) return;
    for (const auto& u : *uniforms) {
        mix(u.name.data(), u.name.size());
        mixValue(u.kind);
        mix(u.value.data(), sizeof(float) * u.value.size());
        mixValue(u.texture);
    }
}

void FrameFingerprint::beginFrame(const FrameInfo& info) {
    _hash = kOffset;
    _animated = false;
    // The running time and the frame number are left out: they move every frame.
    const float v[10] = {info.frameSize.width,     info.frameSize.height,     info.designSize.width,
                         info.designSize.height,   info.viewport.origin.x,    info.viewport.origin.y,
                         info.viewport.size.width, info.viewport.size.height, info.scaleX,
                         info.scaleY};
    mix(v, sizeof v);
    const float clear[4] = {info.clearColor.r, info.clearColor.g, info.clearColor.b, info.clearColor.a};
    mix(clear, sizeof clear);
}

void FrameFingerprint::drawQuad(const QuadCommand& quad) {
    mixValue(Op::Quad);
    mixValue(quad.texture);
    mixRect(quad.source);
    const bool flags[3] = {quad.sourceRotated, quad.flipX, quad.flipY};
    mix(flags, sizeof flags);
    mixRect(quad.rect);
    mixTransform(quad.transform);
    mixColor(quad.color);
    mixValue(quad.blend);
    mixProgram(quad.program, quad.uniforms);
}

void FrameFingerprint::drawTriangles(const TrianglesCommand& triangles) {
    Renderer::drawTriangles(triangles);
    mixValue(Op::Triangles);
    mixValue(triangles.texture);
    for (const auto& vertex : triangles.vertices) {
        const float v[4] = {vertex.position.x, vertex.position.y, vertex.texCoord.x, vertex.texCoord.y};
        mix(v, sizeof v);
        mixColor(vertex.color);
    }
    if (!triangles.indices.empty()) mix(triangles.indices.data(), triangles.indices.size() * sizeof(std::uint16_t));
    mixTransform(triangles.transform);
    mixValue(triangles.blend);
    mixProgram(triangles.program, triangles.uniforms);
}

void FrameFingerprint::pushClip(const Rect& designRect) {
    mixValue(Op::PushClip);
    mixRect(designRect);
}

void FrameFingerprint::popClip() {
    mixValue(Op::PopClip);
}

bool FrameFingerprint::beginStencil(const Rect& bounds, float alphaThreshold, const AffineTransform& placement) {
    // The same scene asks for the same shapes whatever the answer; every quad is summed.
    mixValue(Op::Stencil);
    mixRect(bounds);
    mixValue(alphaThreshold);
    mixTransform(placement);
    return true;
}

void FrameFingerprint::beginStencilContent() {
    mixValue(Op::StencilContent);
}

void FrameFingerprint::endStencil() {
    mixValue(Op::EndStencil);
}

void FrameFingerprint::setTextureSampling(TextureId id, bool linear, bool repeat) {
    mixValue(Op::Sampling);
    mixValue(id);
    const bool flags[2] = {linear, repeat};
    mix(flags, sizeof flags);
}

void FrameFingerprint::beginRenderTarget(TextureId target, const Rect& designArea, Color4B clear, bool doClear) {
    Renderer::beginRenderTarget(target, designArea, clear, doClear);
    mixValue(Op::Target);
    mixValue(target);
    mixRect(designArea);
    mixColor(clear);
    mixValue(doClear);
}

void FrameFingerprint::endRenderTarget() {
    Renderer::endRenderTarget();
    mixValue(Op::EndTarget);
}

}  // namespace engine
