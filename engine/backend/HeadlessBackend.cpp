/*
 * Stands in for a window, a GPU and a font engine with plain bookkeeping. The renderer collects
 * quads between beginFrame and endFrame, then hands them over as the last finished frame; textures
 * are ids with a size and no kept pixels. The text service lays text out by arithmetic and asks
 * the same renderer for a blank texture of that size. The backend owns these services and attaches
 * them to the director in open, which has to come before step for frames to reach them.
 */
#include "engine/backend/HeadlessBackend.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/base/LineBreak.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kMaxTextureSide = 16384;

// Width and height from a PNG file's header; false when it is not a PNG.
bool readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then 4
    // each of width and height.
    std::array<unsigned char, 24> h{};
    in.read(reinterpret_cast<char*>(h.data()), static_cast<std::streamsize>(h.size()));
    if (in.gcount() != static_cast<std::streamsize>(h.size())) return false;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (!std::equal(kSignature.begin(), kSignature.end(), h.begin())) return false;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
    // PNG stores numbers with the high byte first: 00 00 01 00 gives 256.
    auto be32 = [&](std::size_t i) {
        return (std::uint32_t{h[i]} << 24) | (std::uint32_t{h[i + 1]} << 16) | (std::uint32_t{h[i + 2]} << 8) |
               std::uint32_t{h[i + 3]};
    };
    const std::uint32_t w = be32(16);
    const std::uint32_t hh = be32(20);
    // Tested while still unsigned, so a huge value cannot turn negative in the cast to int. On
    // every failure the caller's width and height stay untouched.
    if (w == 0 || hh == 0 || w > kMaxTextureSide || hh > kMaxTextureSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(hh);
    return true;
}

bool fileExists(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

}  // namespace

// ---- RecordingRenderer ----

TextureId RecordingRenderer::nextId() {
    const TextureId id = _next++;
    // When the counter wraps it skips 0, which means no texture.
    if (_next == kNoTexture) _next = 1;
    _live.push_back(id);
    return id;
}

void RecordingRenderer::beginFrame(const FrameInfo& info) {
    if (_inFrame) logWarning("RecordingRenderer: a frame began before the last one ended");
    _inFrame = true;
    _info = info;
    _current.clear();
    _currentCount = 0;
    _clips.clear();
}

void RecordingRenderer::endFrame() {
    // Clips still open here were pushed without a pop; they are counted, then dropped so they
    // cannot leak into the next frame.
    _unbalanced += _clips.size();
    _clips.clear();
    _inFrame = false;
    ++_frames;
    _lastCount = _currentCount;
    // Swapping reuses both buffers' storage. With recording off the finished list is empty, while
    // the count still holds the number of quads.
    _lastFrame.swap(_current);
    _current.clear();
}

void RecordingRenderer::drawQuad(const QuadCommand& quad) {
    ++_currentCount;
    if (!_record) return;
    DrawnQuad d{quad, !_clips.empty(), _clips.empty() ? Rect{} : _clips.back()};
    _current.push_back(d);
}

void RecordingRenderer::pushClip(const Rect& designRect) {
    // Each entry is already cut down by those around it, so the top of the stack alone is the
    // effective clip and a pop brings back the outer one.
    _clips.push_back(_clips.empty() ? designRect : _clips.back().intersection(designRect));
}

void RecordingRenderer::popClip() {
    if (_clips.empty()) {
        ++_unbalanced;
        return;
    }
    _clips.pop_back();
}

TextureInfo RecordingRenderer::loadTexture(const std::string& path) {
    noteTexturesChanged();
    _requested.push_back(path);
    TextureInfo info;
    // The id is given out before the file is looked at, so a missing file also gets a usable one.
    info.id = nextId();
    int w = 0;
    int h = 0;
    if (readPngSize(path, w, h)) {
        info.width = w;
        info.height = h;
        info.found = true;
    } else if (fileExists(path)) {
        info.found = true;  // not a PNG: size unknown headless
    } else {
        _missing.push_back(path);
    }
    return info;
}

TextureInfo RecordingRenderer::createTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    noteTexturesChanged();
    // The signs are tested first, since a negative side would become huge as size_t. Four bytes
    // per pixel: a 2x2 image needs at least 16, and a longer span is accepted.
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        logError("RecordingRenderer::createTexture: {}x{} with {} bytes is not a valid image", width, height,
                 rgba.size());
        return {};
    }
    TextureInfo info;
    info.id = nextId();
    info.width = width;
    info.height = height;
    info.found = true;
    return info;
}

void RecordingRenderer::releaseTexture(TextureId id) {
    noteTexturesChanged();
    std::erase(_live, id);
}

// ---- HeadlessTextService ----

Size HeadlessTextService::measureText(std::string_view utf8, const TextStyle& style) {
    std::string text;
    // The unchecked decoder below needs valid UTF-8, which this replacement provides.
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(text));
    const float size = style.size > 0.0f ? style.size : 0.0f;
    float widest = 0.0f;
    float line = 0.0f;
    float previous = 0.0f;  // the advance of the line's last character
    int lines = text.empty() ? 0 : 1;
    for (auto it = text.begin(); it != text.end();) {
        const auto cp = utf8::unchecked::next(it);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        const float advance = cp < 0x80 ? size * 0.5f : size;
        // With size 20 and maxWidth 25, "abc" advances by 10 each: c would reach 30, so it wraps
        // and the result is 20 wide and 50 high. A character wider than maxWidth stays on an empty
        // line, as wrapping it would only add a blank one.
        if (style.maxWidth > 0.0f && line > 0.0f && line + advance > style.maxWidth) {
            // Only a line of two or more characters can give one up; otherwise an empty line would
            // be left behind.
            if (mayNotBeginLine(cp) && line > previous) {
                // The mark does not begin the next line: the character before it goes with it.
                widest = std::max(widest, line - previous);
                // The new line starts with the width of the character that moved down.
                line = previous;
            } else {
                widest = std::max(widest, line);
                line = 0.0f;
            }
            ++lines;
        }
        line += advance;
        previous = advance;
    }
    widest = std::max(widest, line);
    return {widest, static_cast<float>(lines) * size * 1.25f};
}

TextImage HeadlessTextService::renderText(std::string_view utf8, const TextStyle& style) {
    TextImage image;
    image.size = measureText(utf8, style);
    // Without a renderer the size is still reported, just with no texture.
    if (image.size.empty() || !_renderer) return image;
    // Rounded up so that a fraction keeps its texel: 12.5 gives 13.
    const int w = std::max(1, static_cast<int>(std::ceil(image.size.width)));
    const int h = std::max(1, static_cast<int>(std::ceil(image.size.height)));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u, 0);
    image.texture = _renderer->createTexture(w, h, pixels);
    return image;
}

// ---- HeadlessBackend ----

HeadlessBackend::HeadlessBackend()
    : _renderer(std::make_shared<RecordingRenderer>()),
      _audio(std::make_shared<RecordingAudio>()),
      _text(std::make_shared<HeadlessTextService>(_renderer)) {}

HeadlessBackend::~HeadlessBackend() {
    close();
}

bool HeadlessBackend::open(const BackendConfig& config) {
    if (!(config.frameSize.width > 0 && config.frameSize.height > 0)) {
        logError("HeadlessBackend: {}x{} is not a valid frame size", config.frameSize.width, config.frameSize.height);
        return false;
    }
    attachToDirector(_renderer, _audio, _text, config.frameSize);
    _open = true;
    _quit = false;
    return true;
}

void HeadlessBackend::close() {
    if (!_open) return;
    // Cleared first, so a second call returns at once, as when the destructor follows an explicit
    // close.
    _open = false;
    // Touches are cancelled before the director loses these services.
    _input.cancelAllTouches();
    detachFromDirector(_renderer.get(), _audio.get(), _text.get());
}

void HeadlessBackend::step(int frames, float dt) {
    // The end is checked before each frame, so a frame that ends the director is the last one run;
    // requestQuit does not stop this loop.
    for (int i = 0; i < frames && !Director::instance().isEnded(); ++i) runFrame(dt);
}

}  // namespace engine
