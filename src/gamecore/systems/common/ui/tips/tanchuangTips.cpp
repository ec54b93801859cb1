#include "gamecore/systems/common/ui/tips/tanchuangTips.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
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
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const engine::Size size = panel->getContentSize();
    tip->setPosition(visible.width / 2 + 1.35f * size.width, visible.height - 1.2f * size.height);
    root->addChild(tip, zOrder);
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
