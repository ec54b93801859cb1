#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"

#include <algorithm>
#include <cstdint>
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
#include "common/ui/WindowNames.h"
#include "engine/scene/Director.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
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
    // Offered with offerFirst: it goes before every other.
    bool first = false;
    // A card over the whole screen.
    bool card = false;
};

struct State {
    std::deque<Waiting> waiting;
    // The window opened from the queue, and the corner tip: a tip holds back
    // the tips behind it, never a window.
    std::optional<Waiting> current;
    std::optional<Waiting> tip;
    // The windows open (and shown) beside the current one at the last look,
    // and the frame of that look (of which director).
    std::vector<std::string> openBefore;
    std::uint64_t lookedAt = 0;
    const engine::Director* lookedBy = nullptr;
    // The windows the player opened from a window of the queue (its own
    // button leads there): while one is open no window but a prompt opens.
    std::vector<std::string> players;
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

void watch();

void listen() {
    auto& s = state();
    if (!s.sceneFinish.isListening()) {
        s.sceneFinish = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, [](engine::EventCustom*) {
            // At the end of a new role's first entry the scene manager, which
            // hears the same end, starts the wait for the greeting: the queue
            // looks at the next frame, when the greeting is due.
            if (GameModel::instance().isFirstEnterGame()) {
                watch();
                return;
            }
            SelfOpenQueue::pump();
        });
    }
}

void watch() {
    auto& s = state();
    // Every frame while something waits, and while a window of the queue is
    // open (its end is noted at once: what the player opened from it). Each
    // look schedules the next one anew, on the scheduler that runs now.
    if (s.waiting.empty() && !s.current) {
        if (s.timer) s.timer->stop();
        return;
    }
    if (!s.timer) s.timer = Timer::create();
    s.timer->start_global(0.0f, [](float) { SelfOpenQueue::pump(); });
}

bool isTip(const Waiting& w) {
    return static_cast<bool>(w.shown);
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A window of the player's kind: a window or a dialog above the prompt layer,
// no part of the HUD.
bool playersKind(const std::string& name) {
    const auto window = UIManager::instance().find_window(name);
    return window && window->windowType != WINDOW_TYPE::MAIN && window->windowView &&
           window->windowView->getLocalZOrder() >= UIManager::kWindowZOrder;
}

void noteOpenBeside() {
    auto& s = state();
    auto& director = engine::Director::instance();
    s.openBefore = UIManager::instance().getCurAllActiveWinNameByOrder();
    s.lookedAt = director.getTotalFrames();
    s.lookedBy = &director;
}

// Looks at the current window once a frame. While it is open, what is open
// beside it is noted; once it has closed, the windows that opened since the
// look of the frame before (the frame of its closing: the tap on its own
// button that led the player there) hold the next window back until they
// close. A look longer ago tells nothing of where they came from.
void settleCurrent() {
    auto& s = state();
    if (!s.current) return;
    if (isOpen(*s.current)) {
        noteOpenBeside();
        return;
    }
    const auto& director = engine::Director::instance();
    if (s.lookedBy == &director && director.getTotalFrames() - s.lookedAt <= 1) {
        for (const auto& name : UIManager::instance().getCurAllActiveWinNameByOrder()) {
            if (name == s.current->name || contains(s.openBefore, name) || contains(s.players, name)) continue;
            if (playersKind(name)) s.players.push_back(name);
        }
    }
    s.current.reset();
    s.openBefore.clear();
}

// Whether a window the player opened is open: one he opened from a window
// of the queue, or any other he opened at his touch or key (the chat, the
// bag) and has not closed.
bool aPlayersWindowShows() {
    auto& s = state();
    auto& ui = UIManager::instance();
    // Hidden counts as closed: some windows only hide at their close button.
    std::erase_if(s.players, [&ui](const std::string& name) { return !ui.findVisibleView(name); });
    if (!s.players.empty()) return true;
    for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
        if (s.current && name == s.current->name) continue;
        if (ui.openedByPlayer(name) && playersKind(name)) return true;
    }
    return false;
}

// Whether the player is in a talk with an NPC (its lines, or the quest's
// dialog): a window of the queue would cover what the player reads.
bool aTalkShows() {
    auto& ui = UIManager::instance();
    for (const char* name : {winnames::talkDialogNpc, winnames::talkDialogSelf, winnames::npcDialog}) {
        if (ui.findVisibleView(name)) return true;
    }
    return false;
}

// Whether a window of the player's kind shows, whoever opened it: a card
// over the screen would cover it.
bool anyWindowShows() {
    auto& ui = UIManager::instance();
    for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
        if (ui.findVisibleView(name) && playersKind(name)) return true;
    }
    return false;
}

bool aWindowWaits() {
    const auto& w = state().waiting;
    return std::any_of(w.begin(), w.end(), [](const Waiting& x) { return !isTip(x); });
}

bool opens(const std::optional<Waiting>& w) {
    return w && isOpen(*w);
}

// Whether the window that goes before every other is still to come: a new
// role's greeting, due from the end of its first entry until it is offered,
// or one offered first that waits.
bool aFirstIsAhead() {
    const auto& w = state().waiting;
    return SceneManager::instance().greetingDue() ||
           std::any_of(w.begin(), w.end(), [](const Waiting& x) { return x.first; });
}

// Whether a guide has the screen: its mask takes every tap but its target's.
bool aGuideShows() {
    return Instruction::exists() && Instruction::instance().hasTheScreen();
}

// Takes the first of the waiting that is a tip (or a window) and opens it
// into `into`; false when none of that kind waits.
bool openFirst(bool tips, std::optional<Waiting>& into, bool promptsOnly = false, bool firstOnly = false) {
    auto& s = state();
    const bool covered = !tips && anyWindowShows();
    const auto it = std::find_if(s.waiting.begin(), s.waiting.end(), [tips, promptsOnly, firstOnly, covered](const Waiting& w) {
        return isTip(w) == tips && (!promptsOnly || w.prompt) && (!firstOnly || w.first) && !(w.card && covered);
    });
    if (it == s.waiting.end()) return false;
    Waiting next = std::move(*it);
    s.waiting.erase(it);
    if (!tips) noteOpenBeside();
    if (run(next)) {
        into = std::move(next);
    } else {
        into.reset();
        Log::print("SelfOpenQueue:", next.name, "did not open; the next one's turn");
    }
    return true;
}

void offerWaiting(Waiting w) {
    listen();
    auto& s = state();
    auto& open = isTip(w) ? s.tip : s.current;
    if (open && open->name == w.name && isOpen(*open)) {
        open = std::move(w);
        run(*open);
        return;
    }
    const auto it = std::find_if(s.waiting.begin(), s.waiting.end(), [&](const Waiting& x) { return x.name == w.name; });
    if (w.first) {
        if (it != s.waiting.end()) s.waiting.erase(it);
        s.waiting.push_front(std::move(w));
    } else if (it != s.waiting.end()) {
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

void SelfOpenQueue::offerFirst(std::string_view name) {
    std::string n(name);
    Waiting first{n, [n] { return UIManager::instance().showWindow(n) != nullptr; }, false, {}};
    first.first = true;
    offerWaiting(std::move(first));
}

void SelfOpenQueue::offerPrompt(std::string_view name, Opener open) {
    offerWaiting(Waiting{std::string(name), std::move(open), true, {}});
}

void SelfOpenQueue::offerCard(std::string_view name, Opener open) {
    Waiting card{std::string(name), std::move(open), false, {}};
    card.card = true;
    offerWaiting(std::move(card));
}

void SelfOpenQueue::offerTip(std::string_view key, Opener open, Shown shown) {
    offerWaiting(Waiting{std::string(key), std::move(open), false, std::move(shown)});
}

std::optional<std::string> SelfOpenQueue::showing() {
    auto& s = state();
    if (opens(s.current)) return s.current->name;
    if (opens(s.tip)) return s.tip->name;
    return std::nullopt;
}

bool SelfOpenQueue::aWindowShows() {
    return opens(state().current);
}

std::vector<std::string> SelfOpenQueue::waiting() {
    std::vector<std::string> names;
    for (const auto& w : state().waiting) names.push_back(w.name);
    return names;
}

bool SelfOpenQueue::sceneShows() {
    return UIManager::instance().find_window(LoadingWin::kWindowName) == nullptr;
}

void SelfOpenQueue::stepAside() {
    auto& s = state();
    if (s.current && isOpen(*s.current)) {
        Waiting back = std::move(*s.current);
        s.current.reset();
        s.openBefore.clear();
        UIManager::instance().closeWindow(back.name);
        s.waiting.push_front(std::move(back));
    }
    watch();
}

void SelfOpenQueue::clear() {
    auto& s = state();
    s.waiting.clear();
    s.current.reset();
    s.tip.reset();
    s.openBefore.clear();
    s.players.clear();
    if (s.timer) s.timer->stop();
    // The next game may run under another director: its frame timer and its
    // scene-entry listener are made anew at the next offer.
    s.timer.reset();
    s.sceneFinish.reset();
}

void SelfOpenQueue::pump() {
    auto& s = state();
    settleCurrent();
    // While a guide has the screen nothing opens: its target takes its tap.
    while (!s.waiting.empty() && sceneShows() && !aGuideShows()) {
        if (opens(s.current)) break;
        settleCurrent();
        // The one offered first goes before all (the greeting of a new role:
        // nothing opens before it while it is due).
        const bool firstOnly = aFirstIsAhead();
        // The windows first, one at a time, then the tips, one at a time.
        // Over a window the player opened, or a talk with an NPC, only a
        // prompt opens (it lies under it); the others wait until it has
        // closed.
        if (openFirst(false, s.current, aPlayersWindowShows() || aTalkShows(), firstOnly)) continue;
        if (firstOnly) break;
        if (aWindowWaits()) break;
        if (opens(s.tip) || !openFirst(true, s.tip)) break;
    }
    watch();
}
