// The backend without a window, for tests, benchmarks and machines without a
// display. Tests drive frames with a fixed step (step(n, dt)) and inject input
// through input(); what would have been drawn is recorded by RecordingRenderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/TextService.h"

namespace engine {

// Records the quads of each frame instead of drawing them.
class RecordingRenderer : public Renderer {
public:
    struct DrawnQuad {
        QuadCommand quad;
        bool clipped = false;
        Rect clip;  // the active clip in design space, when clipped
    };

    void beginFrame(const FrameInfo& info) override;
    void endFrame() override;
    void drawQuad(const QuadCommand& quad) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    // Reads the pixel size from the header of a PNG file when there is one.
    TextureInfo loadTexture(const std::string& path) override;
    TextureInfo createTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void releaseTexture(TextureId id) override;

    // Off: frames are counted but quads are not kept (benchmarks).
    void setRecordQuads(bool record) { _record = record; }
    std::uint64_t framesDrawn() const { return _frames; }
    // The quads of the last finished frame, in drawing order.
    const std::vector<DrawnQuad>& lastFrame() const { return _lastFrame; }
    std::size_t quadCountLastFrame() const { return _lastCount; }
    const FrameInfo& lastFrameInfo() const { return _info; }
    std::size_t clipDepth() const { return _clips.size(); }
    // Clip pops without a push, and pushes left open at the end of a frame.
    std::size_t unbalancedClips() const { return _unbalanced; }
    // Every path given to loadTexture, and those whose file was not there.
    const std::vector<std::string>& requestedTextures() const { return _requested; }
    const std::vector<std::string>& missingTextures() const { return _missing; }
    std::size_t liveTextureCount() const { return _live.size(); }

private:
    TextureId nextId();

    bool _record = true;
    bool _inFrame = false;
    std::uint64_t _frames = 0;
    FrameInfo _info;
    std::vector<DrawnQuad> _current;
    std::vector<DrawnQuad> _lastFrame;
    std::size_t _currentCount = 0;
    std::size_t _lastCount = 0;
    std::vector<Rect> _clips;
    std::size_t _unbalanced = 0;
    std::vector<std::string> _requested;
    std::vector<std::string> _missing;
    std::vector<TextureId> _live;
    TextureId _next = 1;
};

// Measures text with fixed advances: half the font size for ASCII, the full
// size for other characters; lines are 1.25 font sizes high.
class HeadlessTextService : public TextService {
public:
    explicit HeadlessTextService(std::shared_ptr<Renderer> renderer) : _renderer(std::move(renderer)) {}
    Size measureText(std::string_view utf8, const TextStyle& style) override;
    TextImage renderText(std::string_view utf8, const TextStyle& style) override;

private:
    std::shared_ptr<Renderer> _renderer;
};

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    bool open(const BackendConfig& config = {}) override;
    void close() override;
    void pollEvents() override {}
    bool isQuitRequested() const override { return _quit; }
    void requestQuit() { _quit = true; }

    Renderer& renderer() override { return *_renderer; }
    AudioEngine& audio() override { return *_audio; }
    TextService& text() override { return *_text; }
    RecordingRenderer& recordingRenderer() { return *_renderer; }
    RecordingAudio& recordingAudio() { return *_audio; }

    // Runs `frames` frames of `dt` seconds each.
    void step(int frames = 1, float dt = 1.0f / 60.0f);

private:
    std::shared_ptr<RecordingRenderer> _renderer;
    std::shared_ptr<RecordingAudio> _audio;
    std::shared_ptr<HeadlessTextService> _text;
    bool _open = false;
    bool _quit = false;
};

}  // namespace engine
