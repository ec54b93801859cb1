/*
 * Connects a platform backend to the director and keeps track of which text field receives typing.
 * Services are handed over together and taken back one by one, each only if the director still
 * holds that same object. The focus is a single weak reference shared by the whole program, so it
 * doesn't keep a field alive.
 */
#include "engine/backend/Backend.h"

#include <chrono>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/TextService.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
std::weak_ptr<TextInputDelegate>& focusSlot() {
    static std::weak_ptr<TextInputDelegate> slot;
    return slot;
}
}  // namespace

void TextInputFocus::attach(std::weak_ptr<TextInputDelegate> delegate) {
    focusSlot() = std::move(delegate);
}

// Also clears a reference whose delegate has expired. A different live delegate keeps its focus,
// so a field that detaches late can't take it from its successor.
void TextInputFocus::detach(const TextInputDelegate* delegate) {
    auto now = focusSlot().lock();
    if (!now || now.get() == delegate) focusSlot().reset();
}

std::shared_ptr<TextInputDelegate> TextInputFocus::current() {
    return focusSlot().lock();
}

std::optional<RendererChoice> parseRendererChoice(std::string_view name) {
    if (name == "sdl") return RendererChoice::Sdl;
    if (name == "gles2") return RendererChoice::Gles2;
    return std::nullopt;
}

std::string_view rendererChoiceName(RendererChoice choice) {
    return choice == RendererChoice::Gles2 ? "gles2" : "sdl";
}

void Backend::runFrame(float dt) {
    // Polled first, so input that has arrived is handled before this frame's scheduler and
    // drawing.
    pollEvents();
    Director::instance().mainLoop(dt);
}

void Backend::attachToDirector(const std::shared_ptr<Renderer>& renderer, const std::shared_ptr<AudioEngine>& audio,
                               const std::shared_ptr<TextService>& text, Size frameSize) {
    Director& d = Director::instance();
    d.setFrameSize(frameSize);
    d.setRenderer(renderer);
    d.setAudioEngine(audio);
    d.setTextService(text);
}

void Backend::detachFromDirector(const Renderer* renderer, const AudioEngine* audio, const TextService* text) {
    // current() may return null, in which case there is nothing to take back.
    Director* d = Director::current();
    if (!d) return;
    if (d->getRenderer() == renderer) d->setRenderer(nullptr);
    if (&d->getAudioEngine() == audio) d->setAudioEngine(nullptr);
    if (d->getTextService() == text) d->setTextService(nullptr);
}

void Backend::waitForEvents(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine
