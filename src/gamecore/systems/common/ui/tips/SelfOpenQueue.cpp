#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <utility>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "gamecore/systems/loading/LoadingWin.h"

static_assert(SelfOpenQueue::kPromptZOrder > UIManager::kMainZOrder &&
                  SelfOpenQueue::kPromptZOrder < UIManager::kWindowZOrder,
              "the prompts lie above the HUD and under the windows");

namespace {

struct Waiting {
    std::string name;
    SelfOpenQueue::Opener open;
    bool prompt = false;
    // Set for a tip that is not a window.
    SelfOpenQueue::Shown shown;
};

struct State {
    std::deque<Waiting> waiting;
    std::optional<Waiting> current;
    std::shared_ptr<Timer> timer;
    EventListenerHandle sceneFinish;
};

State& state() {
    static State s;
    return s;
}

bool isOpen(const Waiting& w) {
    if (w.shown) return w.shown();
    return UIManager::instance().find_window(w.name) != nullptr;
}

// Runs the opener; for a prompt, its window then lies on the prompt layer.
bool run(const Waiting& w) {
    bool opened = false;
    try {
        opened = w.open && w.open();
    } catch (const std::exception& e) {
        Log::print("SelfOpenQueue: opening", w.name, "failed:", e.what());
        opened = false;
    }
    if (w.shown) return opened && w.shown();
    auto window = UIManager::instance().find_window(w.name);
    if (!opened || !window) return false;
    if (w.prompt && window->windowView) {
        if (auto* parent = window->windowView->getParent()) {
            parent->reorderChild(window->windowView.get(), SelfOpenQueue::kPromptZOrder);
        }
    }
    return true;
}

void listen() {
    auto& s = state();
    if (!s.sceneFinish.isListening()) {
        s.sceneFinish = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish,
                                                       [](engine::EventCustom*) { SelfOpenQueue::pump(); });
    }
}

void watch() {
    auto& s = state();
    if (s.waiting.empty()) {
        if (s.timer) s.timer->stop();
        return;
    }
    if (!s.timer) s.timer = Timer::create();
    if (s.timer->isIdle()) s.timer->start_global(0.0f, [](float) { SelfOpenQueue::pump(); });
}

void offerWaiting(Waiting w) {
    listen();
    auto& s = state();
    if (s.current && s.current->name == w.name && isOpen(*s.current)) {
        s.current = std::move(w);
        run(*s.current);
        return;
    }
    const auto it = std::find_if(s.waiting.begin(), s.waiting.end(), [&](const Waiting& x) { return x.name == w.name; });
    if (it != s.waiting.end()) {
        *it = std::move(w);
    } else {
        s.waiting.push_back(std::move(w));
    }
    SelfOpenQueue::pump();
}

}  // namespace

void SelfOpenQueue::offer(std::string_view name, Opener open) {
    offerWaiting(Waiting{std::string(name), std::move(open), false, {}});
}

void SelfOpenQueue::offer(std::string_view name) {
    std::string n(name);
    offer(name, [n] { return UIManager::instance().showWindow(n) != nullptr; });
}

void SelfOpenQueue::offerPrompt(std::string_view name, Opener open) {
    offerWaiting(Waiting{std::string(name), std::move(open), true, {}});
}

void SelfOpenQueue::offerTip(std::string_view key, Opener open, Shown shown) {
    offerWaiting(Waiting{std::string(key), std::move(open), false, std::move(shown)});
}

std::optional<std::string> SelfOpenQueue::showing() {
    auto& s = state();
    if (s.current && isOpen(*s.current)) return s.current->name;
    return std::nullopt;
}

std::vector<std::string> SelfOpenQueue::waiting() {
    std::vector<std::string> names;
    for (const auto& w : state().waiting) names.push_back(w.name);
    return names;
}

bool SelfOpenQueue::sceneShows() {
    return UIManager::instance().find_window(LoadingWin::kWindowName) == nullptr;
}

void SelfOpenQueue::clear() {
    auto& s = state();
    s.waiting.clear();
    s.current.reset();
    if (s.timer) s.timer->stop();
    // The next game may run under another director: its frame timer and its
    // scene-entry listener are made anew at the next offer.
    s.timer.reset();
    s.sceneFinish.reset();
}

void SelfOpenQueue::pump() {
    auto& s = state();
    while (!s.waiting.empty() && !showing() && sceneShows()) {
        Waiting next = std::move(s.waiting.front());
        s.waiting.pop_front();
        if (run(next)) {
            s.current = std::move(next);
        } else {
            s.current.reset();
            Log::print("SelfOpenQueue:", next.name, "did not open; the next one's turn");
        }
    }
    watch();
}
