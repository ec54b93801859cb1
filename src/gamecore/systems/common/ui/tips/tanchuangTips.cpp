#include "common/ui/WindowNames.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/RectOverlap.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"

static_assert(tanchuangTips::kTitleZOrder == SelfOpenQueue::kPromptZOrder &&
                  tanchuangTips::kJadeZOrder < UIManager::kWindowZOrder,
              "the corner tips lie on the prompt layer, above the HUD and under the windows");

namespace {

constexpr float kEffectX = 89.0f;
constexpr float kEffectY = 70.0f;
constexpr float kEffectScale = 0.7f;
constexpr float kSlotRaise = 10.0f;
constexpr const char* kTitleTipPrefix = "titleTip:";
// The grid of the places tried for a tip, in points, and how often an open
// tip looks whether a HUD button has come under it.
constexpr float kPlaceStep = 4.0f;
constexpr float kRecheckSeconds = 0.5f;

struct State {
    std::map<int, engine::NodePtr> titles;
    engine::NodePtr jade;
    // Keeps the jade slot alive with its view.
    std::shared_ptr<BagSlot> jadeSlot;
    // What the player closed since the last log-in: the title ids, and the
    // number of jade records of the jade tip closed.
    std::set<int> closedTitles;
    std::optional<std::size_t> closedJade;
    std::size_t jadeCount = 0;
};

State& state() {
    static State s;
    return s;
}

template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::NodePtr& root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root.get(), name));
}

// The boxes (world space) of the buttons the HUD shows now: its widgets that
// are drawn (shown and not faded out, nor any of their parents) and answer a
// tap. Large touchable layers (the window's frame, a region) are no buttons.
void collectButtons(const engine::Node& node, const engine::Size& screen, std::vector<engine::Rect>& out) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (const auto* widget = dynamic_cast<const engine::Widget*>(&node)) {
        // A bare touch area (laid over a button to widen it) is no button.
        const bool answers = dynamic_cast<const engine::Button*>(widget) != nullptr ||
                             (widget->isTouchEnabled() && widget->hasClickEventListener() &&
                              !widget->getChildren().empty());
        engine::Rect box = widget->getWorldBoundingBox();
        // With its caption and time label, which may stand outside it.
        for (const auto& child : widget->getChildren()) {
            const auto* text = dynamic_cast<const engine::Text*>(child.get());
            if (text && text->isVisible() && !text->getString().empty()) {
                box = box.unionWith(text->getWorldBoundingBox());
            }
        }
        if (answers && box.size.width > 0 && box.size.height > 0 &&
            box.size.width * box.size.height < screen.width * screen.height / 8) {
            out.push_back(box);
        }
    }
    for (const auto& child : node.getChildren()) collectButtons(*child, screen, out);
}

std::vector<engine::Rect> hudButtonBoxes(const engine::Size& screen) {
    std::vector<engine::Rect> out;
    if (engine::NodePtr hud = UIManager::instance().findVisibleView(winnames::mainWin)) collectButtons(*hud, screen, out);
    return out;
}

// The place of the tip's root: where it stands by rule (centre + 1.35 panel
// widths across, 1.2 panel heights under the top), or, when the panel would
// cover a button of the HUD there, the nearest place inside the screen where
// it covers none. With no such place it keeps its rule's place.
engine::Vec2 tipPlace(const engine::Node& panel, const engine::Size& visible) {
    const engine::Size size = panel.getContentSize();
    const engine::Vec2 rule{visible.width / 2 + 1.35f * size.width, visible.height - 1.2f * size.height};
    const std::vector<engine::Rect> buttons = hudButtonBoxes(visible);
    const auto clear = [&](engine::Vec2 at) {
        const engine::Rect box(at.x, at.y, size.width, size.height);
        return std::none_of(buttons.begin(), buttons.end(), [&](const engine::Rect& b) { return sharesArea(box, b); });
    };
    if (clear(rule)) return rule;
    std::optional<engine::Vec2> best;
    float bestDistance = 0;
    for (float y = 0; y + size.height <= visible.height; y += kPlaceStep) {
        for (float x = 0; x + size.width <= visible.width; x += kPlaceStep) {
            const float distance = std::hypot(x - rule.x, y - rule.y);
            if (best && distance >= bestDistance) continue;
            if (!clear({x, y})) continue;
            best = engine::Vec2{x, y};
            bestDistance = distance;
        }
    }
    if (!best) Log::print("tanchuangTips", "no place clear of the HUD's buttons; the tip stands at its own place");
    return best.value_or(rule);
}

// Places the tip and keeps it clear of the HUD's buttons while it is open:
// a button that comes under it later (a row that grows) moves it on.
void placeClear(const engine::NodePtr& tip, const engine::NodePtr& panel) {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    tip->setPosition(tipPlace(*panel, visible));
    std::weak_ptr<engine::Node> weakTip = tip;
    std::weak_ptr<engine::Node> weakPanel = panel;
    tip->schedule(
        [weakTip, weakPanel](float) {
            auto t = weakTip.lock();
            auto p = weakPanel.lock();
            auto* widget = dynamic_cast<engine::Widget*>(p.get());
            if (!t || !widget) return;
            const engine::Rect box = widget->getWorldBoundingBox();
            const engine::Size screen = engine::Director::instance().getVisibleSize();
            const auto buttons = hudButtonBoxes(screen);
            if (std::any_of(buttons.begin(), buttons.end(), [&](const engine::Rect& b) { return sharesArea(box, b); })) {
                t->setPosition(tipPlace(*p, screen));
            }
        },
        kRecheckSeconds, "keepClearOfTheHud");
}

// Loads the tip layout, fills its texts and places it at the upper right on
// the UI root; nothing when the layout or the root is missing.
engine::NodePtr build(const std::string& title, const std::string& prom, int zOrder) {
    engine::Node* root = UIManager::instance().get_ui_root();
    if (!root) return nullptr;
    engine::NodePtr tip = engine::LayoutLoader::instance().createNode(tanchuangTips::kLayout);
    auto panel = tip ? child(tip, "Panel_Tips") : nullptr;
    if (!panel || !child<engine::Button>(tip, "Button_close") || !child<engine::Button>(tip, "Button_equip")) {
        Log::print("tanchuangTips", "the tip layout cannot be used");
        return nullptr;
    }
    if (auto said = child<engine::Text>(tip, "textSaid")) said->setString(prom);
    if (auto name = child<engine::Text>(tip, "Text_equipname")) name->setString(title);
    root->addChild(tip, zOrder);
    placeClear(tip, panel);
    return tip;
}

void removeTitle(int id) {
    auto& titles = state().titles;
    const auto it = titles.find(id);
    if (it == titles.end()) return;
    const engine::NodePtr tip = it->second;
    titles.erase(it);
    tip->removeFromParent();
}

}  // namespace

bool tanchuangTips::openChenghaoTips(int chenghaoid, const std::string& title, const std::string& prom,
                                     std::function<void(int)> use) {
    if (state().closedTitles.contains(chenghaoid)) {
        Log::print("tanchuangTips", "the tip of title", chenghaoid, "was closed since the log-in; it stays closed");
        return false;
    }
    removeTitle(chenghaoid);
    engine::NodePtr tip = build(title, prom, kTitleZOrder);
    if (!tip) return false;
    state().titles[chenghaoid] = tip;
    // The handlers hold the tip weakly: the registry owns it.
    std::weak_ptr<engine::Node> weak = tip;
    const auto stillOpen = [chenghaoid, weak] {
        const auto it = state().titles.find(chenghaoid);
        return it != state().titles.end() && it->second == weak.lock();
    };
    child<engine::Button>(tip, "Button_close")->addClickEventListener([chenghaoid, stillOpen](engine::Widget*) {
        if (!stillOpen()) return;
        state().closedTitles.insert(chenghaoid);
        removeTitle(chenghaoid);
    });
    child<engine::Button>(tip, "Button_equip")
        ->addClickEventListener([chenghaoid, stillOpen, use = std::move(use)](engine::Widget*) {
            if (!stillOpen()) return;
            state().closedTitles.insert(chenghaoid);
            removeTitle(chenghaoid);
            if (use) use(chenghaoid);
        });
    if (auto image = child(tip, "Image_1")) {
        if (auto effect = EffectManage::playChenghaoEffectForEver(image.get(), chenghaoid, kEffectX, kEffectY, 1)) {
            effect->setScale(kEffectScale);
        }
    }
    return true;
}

void tanchuangTips::Close(int chenghaoid) {
    removeTitle(chenghaoid);
}

void tanchuangTips::destroy() {
    auto& titles = state().titles;
    for (const auto& [id, tip] : titles) tip->removeFromParent();
    titles.clear();
}

bool tanchuangTips::openJingYanYuTip(const std::vector<JadeItem>& items, const std::string& title,
                                     const std::string& prom, std::function<void(const JadeItem&)> use) {
    closeJingYanYuTip();
    if (items.empty()) return false;
    auto& s = state();
    if (s.closedJade && items.size() <= *s.closedJade) {
        // As many full jades as when the player closed the tip, or fewer
        // (some claimed): the same cause; one more full jade is a new one.
        s.closedJade = items.size();
        return false;
    }
    s.closedJade.reset();
    engine::NodePtr tip = build(title, prom, kJadeZOrder);
    if (!tip) return false;
    s.jade = tip;
    s.jadeCount = items.size();
    std::weak_ptr<engine::Node> weak = tip;
    const auto stillOpen = [weak] { return state().jade && state().jade == weak.lock(); };
    const auto closedByThePlayer = [] {
        state().closedJade = state().jadeCount;
        closeJingYanYuTip();
    };
    child<engine::Button>(tip, "Button_close")->addClickEventListener([stillOpen, closedByThePlayer](engine::Widget*) {
        if (stillOpen()) closedByThePlayer();
    });
    child<engine::Button>(tip, "Button_equip")
        ->addClickEventListener([stillOpen, closedByThePlayer, first = items.front(), use = std::move(use)](engine::Widget*) {
            if (!stillOpen()) return;
            closedByThePlayer();
            if (use) use(first);
        });
    if (auto image = child(tip, "Image_1")) {
        const engine::Size size = image->getContentSize();
        auto slot = BagSlot::create();
        AwardRecord record;
        record.id = items.front().itemId;
        record.count = static_cast<std::int64_t>(items.size());
        slot->setAwardData(record);
        slot->setPosition((size.width - BagSlot::kSlotSize) / 2, (size.height - BagSlot::kSlotSize) / 2 + kSlotRaise);
        image->addChild(slot->view);
        s.jadeSlot = slot;
    }
    return true;
}

void tanchuangTips::closeJingYanYuTip() {
    auto& s = state();
    if (s.jade) s.jade->removeFromParent();
    s.jade.reset();
    s.jadeSlot.reset();
}

void tanchuangTips::forgetClosed() {
    state().closedTitles.clear();
    state().closedJade.reset();
}

std::shared_ptr<engine::Node> tanchuangTips::titleTip(int chenghaoid) {
    const auto it = state().titles.find(chenghaoid);
    return it == state().titles.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Node> tanchuangTips::jingYanYuTip() {
    return state().jade;
}

std::size_t tanchuangTips::titleTipCount() {
    return state().titles.size();
}

std::string tanchuangTips::titleTipKey(int chenghaoid) {
    return std::string(kTitleTipPrefix) + std::to_string(chenghaoid);
}

std::shared_ptr<engine::Node> tanchuangTips::tipOfKey(const std::string& key) {
    if (key == kJadeTipKey) return jingYanYuTip();
    const std::string_view prefix = kTitleTipPrefix;
    if (!key.starts_with(prefix)) return nullptr;
    int id = 0;
    const char* first = key.data() + prefix.size();
    const char* last = key.data() + key.size();
    const auto [end, error] = std::from_chars(first, last, id);
    if (error != std::errc() || end != last) return nullptr;
    return titleTip(id);
}
