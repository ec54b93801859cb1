#include "gamecore/systems/common/ui/tips/tanchuangTips.h"

#include <algorithm>
#include <array>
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
#include "common/helpers/ShownControls.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/NamePlates.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/view/ChatNoticeWin.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/main/view/HudControls.h"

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
// The room a tip leaves round a figure's body and plate, and round a
// control of the HUD (so that it does not stand against a button).
constexpr float kFigureRoom = 6.0f;
constexpr float kControlGap = 4.0f;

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

// The HUD's controls, with the air a tip leaves round them or without.
std::vector<engine::Rect> hudControlBoxes(const engine::Size& screen, float gap) {
    std::vector<engine::Rect> out;
    for (const auto& box : hudControls::boxes(screen)) out.push_back(hudControls::withGap(box, gap));
    return out;
}

// What a tip keeps clear of: the HUD's controls, the hero's figure and the
// figure of the NPC nearest to it (the one the hero meets or talks to); and,
// where it has room, the scrolling notice's band and the name plates of the
// other figures on the screen.
struct Obstacles {
    // The HUD's controls with the air round them, and without.
    std::vector<engine::Rect> hud;
    std::vector<engine::Rect> hudTight;
    // The scrolling notice's band while it shows (it keeps clear of the
    // HUD; the tip of both where it can).
    std::optional<engine::Rect> band;
    std::optional<engine::Rect> hero;
    std::optional<engine::Rect> npc;
    // The other figures' name plates. Figures come and go: a plate moving
    // alone moves the tip only when it comes under it.
    std::vector<engine::Rect> plates;
    bool operator==(const Obstacles& o) const {
        return hud == o.hud && hudTight == o.hudTight && band == o.band && hero == o.hero && npc == o.npc;
    }
};

// A figure's box widened by what it wears beside its body (a wing, a
// weapon held out) and a little air.
engine::Rect withRoom(engine::Rect box) {
    return hudControls::withGap(box, kFigureRoom);
}

Obstacles obstacles(const engine::Size& screen) {
    Obstacles out;
    out.hud = hudControlBoxes(screen, kControlGap);
    out.hudTight = hudControlBoxes(screen, 0);
    out.band = ChatNoticeWin::bandBox();
    auto& registry = EntityManager::instance();
    const auto hero = registry.get_player_avatar();
    if (!hero || !hero->isValid()) return out;
    if (const auto box = nameplates::figureBox(*hero)) out.hero = withRoom(*box);
    const auto heroAt = hero->getPos();
    const engine::Rect onScreen(0, 0, screen.width, screen.height);
    float nearest = 0;
    for (const auto& [handle, entity] : registry.get_all_entity()) {
        if (!entity || !entity->isValid() || entity.get() == hero.get()) continue;
        if (const auto plate = nameplates::plateBox(*entity); plate && sharesArea(*plate, onScreen)) {
            out.plates.push_back(*plate);
        }
        if (!heroAt || !EntityManager::isNPC(entity.get())) continue;
        const auto at = entity->getPos();
        const auto box = nameplates::figureBox(*entity);
        if (!at || !box || !sharesArea(*box, onScreen)) continue;
        const float distance = at->distance(*heroAt);
        if (out.npc && distance >= nearest) continue;
        out.npc = withRoom(*box);
        nearest = distance;
    }
    return out;
}

// The places of a tip of that size inside the screen, on a grid, nearest to
// the rule's place first; each with the row of the grid it lies in, whose
// heights `rows` gives.
struct Places {
    engine::Size size, visible;
    engine::Vec2 rule;
    struct Place {
        engine::Vec2 at;
        std::size_t row = 0;
        std::size_t column = 0;
    };
    std::vector<Place> places;
    std::vector<float> rows;
    std::vector<float> columns;
};

const Places& placesByNearness(const engine::Size& size, const engine::Size& visible, engine::Vec2 rule) {
    static Places cache;
    if (!cache.places.empty() && cache.size == size && cache.visible == visible && cache.rule == rule) {
        return cache;
    }
    cache = Places{size, visible, rule, {}, {}, {}};
    for (float x = 0; x + size.width <= visible.width; x += kPlaceStep) cache.columns.push_back(x);
    for (float y = 0; y + size.height <= visible.height; y += kPlaceStep) {
        const std::size_t row = cache.rows.size();
        cache.rows.push_back(y);
        for (std::size_t column = 0; column < cache.columns.size(); ++column) {
            cache.places.push_back({{cache.columns[column], y}, row, column});
        }
    }
    std::stable_sort(cache.places.begin(), cache.places.end(), [rule](const Places::Place& a, const Places::Place& b) {
        return (a.at - rule).lengthSquared() < (b.at - rule).lengthSquared();
    });
    return cache;
}

// What a place of the tip would lie over, one bit each.
enum Cover : unsigned {
    kOverHud = 1u << 0,       // a HUD control with the air round it
    kOverHudTight = 1u << 1,  // a HUD control itself
    kOverBand = 1u << 2,
    kOverPlate = 1u << 3,
    kOverHero = 1u << 4,
    kOverNpc = 1u << 5,
};

// What of the figures and the band the box lies over.
unsigned figuresCoverOf(const engine::Rect& box, const Obstacles& o) {
    unsigned out = 0;
    if (o.band && sharesArea(box, *o.band)) out |= kOverBand;
    if (o.hero && sharesArea(box, *o.hero)) out |= kOverHero;
    if (o.npc && sharesArea(box, *o.npc)) out |= kOverNpc;
    return out;
}

unsigned coverOf(const engine::Rect& box, const Obstacles& o) {
    unsigned out = figuresCoverOf(box, o);
    // A box clear of the controls with their air is clear of them without.
    if (shownControls::coversAny(box, o.hud)) {
        out |= kOverHud;
        if (shownControls::coversAny(box, o.hudTight)) out |= kOverHudTight;
    }
    if (shownControls::coversAny(box, o.plates)) out |= kOverPlate;
    return out;
}

// What the places of one row of the grid lie over of the HUD's controls and
// the name plates, column by column: the bits coverOf gives them. A box
// shares an area with another only where their heights meet, and along the
// row the places over a box are the columns between the first whose right
// edge passes the box's left and the last whose left stays short of its
// right; each box marks those alone.
std::vector<unsigned> rowCover(const Places& grid, std::size_t row, const Obstacles& o) {
    // Plain indices and values taken once: this runs for every row of the
    // screen each time the tip is placed.
    const float* xs = grid.columns.data();
    const std::size_t count = grid.columns.size();
    std::vector<unsigned> out(count, 0);
    unsigned* bits = out.data();
    const engine::Rect level(engine::Vec2{0, grid.rows[row]}, grid.size);
    const float bottom = level.getMinY();
    const float top = level.getMaxY();
    const float width = grid.size.width;
    const auto mark = [&](const std::vector<engine::Rect>& boxes, unsigned bit) {
        for (const engine::Rect& b : boxes) {
            if (!(b.getMinY() < top && bottom < b.getMaxY())) continue;
            const float left = b.getMinX();
            const float right = b.getMaxX();
            // The first column whose place's right edge passes the box's left.
            std::size_t first = 0;
            std::size_t last = count;
            while (first < last) {
                const std::size_t mid = first + (last - first) / 2;
                if (left < xs[mid] + width) {
                    last = mid;
                } else {
                    first = mid + 1;
                }
            }
            for (std::size_t column = first; column < count && xs[column] < right; ++column) bits[column] |= bit;
        }
    };
    mark(o.hud, kOverHud);
    mark(o.hudTight, kOverHudTight);
    mark(o.plates, kOverPlate);
    for (std::size_t column = 0; column < count; ++column) {
        if (!(bits[column] & kOverHud)) bits[column] &= ~kOverHudTight;
    }
    return out;
}

// What a tip keeps clear of, from everything down to the HUD's controls
// alone (a place must lie over none of its bits). Keeping the hero and the
// NPC clear, in each region in turn: the band and the plates with the
// controls' air, then without it, then over the plates, then over the band
// (the tip may stand over it rather than leave its corner), then over both. A screen with no place
// clear of the figures lets the tip give up the NPC, then the hero, then
// the band, wherever it stands, never a control.
constexpr unsigned kFigures = kOverHero | kOverNpc;
constexpr unsigned kKeepingTheFigures[] = {
    kOverHud | kOverBand | kOverPlate | kFigures, kOverHudTight | kOverBand | kOverPlate | kFigures,
    kOverHud | kOverBand | kFigures,              kOverHudTight | kOverBand | kFigures,
    kOverHud | kOverPlate | kFigures,             kOverHudTight | kOverPlate | kFigures,
    kOverHud | kFigures,                          kOverHudTight | kFigures,
};
constexpr unsigned kGivingThemUp[] = {
    kOverHud | kOverBand | kOverHero, kOverHudTight | kOverBand | kOverHero, kOverHudTight | kOverBand,
    kOverHudTight,
};

// Where on the screen a tip looks for its place, its own corner first: the
// upper right quarter; then the right half, the corner's side, where the
// tip stands under the corner's rows when they fill the corner (not across
// the screen by the quest tracker); then anywhere.
enum class Region { UpperRight, RightHalf, Screen };
constexpr Region kRegions[] = {Region::UpperRight, Region::RightHalf, Region::Screen};

bool inRegion(Region region, const engine::Rect& box, const engine::Size& visible) {
    switch (region) {
        case Region::UpperRight:
            return box.getMinX() >= visible.width / 2 && box.getMinY() >= visible.height / 2;
        case Region::RightHalf:
            return box.getMinX() >= visible.width / 2;
        case Region::Screen:
            return true;
    }
    return true;
}

// The place of the tip's root: where it stands by rule (centre + 1.35 panel
// widths across, 1.2 panel heights under the top), or, when the panel would
// cover something there, the nearest place of its corner where it covers
// nothing, else of the corner's side, else of the screen (see the keeps
// above for what it gives up first). With no place clear of the controls it
// keeps its rule's place.
engine::Vec2 tipPlace(const engine::Node& panel, const engine::Size& visible, const Obstacles& o) {
    const engine::Size size = panel.getContentSize();
    const engine::Vec2 rule{visible.width / 2 + 1.35f * size.width, visible.height - 1.2f * size.height};
    constexpr std::size_t kRegionCount = std::size(kRegions);
    constexpr std::size_t kKeeps = std::size(kKeepingTheFigures) + std::size(kGivingThemUp);
    std::array<unsigned, kKeeps> keeps{};
    std::copy(std::begin(kKeepingTheFigures), std::end(kKeepingTheFigures), keeps.begin());
    std::copy(std::begin(kGivingThemUp), std::end(kGivingThemUp), keeps.begin() + std::size(kKeepingTheFigures));
    // The nearest place clear of each keep in each region, read in one pass
    // over the places; the rule's place, in the corner, is the nearest of
    // all wherever it lies clear.
    std::array<std::array<std::optional<engine::Vec2>, kRegionCount>, kKeeps> found;
    // How many keeps still look for their place in each region (plain
    // arrays: this loop runs over every place of the screen).
    std::size_t missing[kRegionCount];
    std::fill(std::begin(missing), std::end(missing), kKeeps);
    std::size_t left = kKeeps * kRegionCount;
    const unsigned atRule = coverOf(engine::Rect(rule, size), o);
    for (std::size_t k = 0; k < kKeeps; ++k) {
        if ((atRule & keeps[k]) == 0) {
            found[k].fill(rule);
            left -= kRegionCount;
            for (std::size_t& m : missing) --m;
        }
    }
    const Places& grid = placesByNearness(size, visible, rule);
    std::vector<std::vector<unsigned>> rows(grid.rows.size());
    for (const auto& [at, row, column] : grid.places) {
        if (left == 0) break;
        const engine::Rect box(at, size);
        bool in[kRegionCount];
        bool wanted = false;
        for (std::size_t r = 0; r < kRegionCount; ++r) {
            in[r] = inRegion(kRegions[r], box, visible);
            wanted = wanted || (in[r] && missing[r] > 0);
        }
        if (!wanted) continue;
        if (rows[row].empty()) rows[row] = rowCover(grid, row, o);
        const unsigned cover = rows[row][column] | figuresCoverOf(box, o);
        if (cover & kOverHudTight) continue;
        for (std::size_t k = 0; k < kKeeps; ++k) {
            if (cover & keeps[k]) continue;
            for (std::size_t r = 0; r < kRegionCount; ++r) {
                if (in[r] && !found[k][r]) {
                    found[k][r] = at;
                    --missing[r];
                    --left;
                }
            }
        }
    }
    for (std::size_t r = 0; r < kRegionCount; ++r) {
        for (std::size_t k = 0; k < std::size(kKeepingTheFigures); ++k) {
            if (found[k][r]) return *found[k][r];
        }
    }
    for (std::size_t k = std::size(kKeepingTheFigures); k < kKeeps; ++k) {
        for (const auto& at : found[k]) {
            if (at) return *at;
        }
    }
    Log::print("tanchuangTips", "no place clear of the HUD's controls; the tip stands at its own place");
    return rule;
}

// Places the tip and keeps it placed while it is open: when what it keeps
// clear of changes (a row that grows, the HUD of a dungeon, the hero coming
// to another place of the screen or to an NPC) it stands at the place that
// is then the best.
void placeClear(const engine::NodePtr& tip, const engine::NodePtr& panel) {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    auto placedFor = std::make_shared<Obstacles>(obstacles(visible));
    tip->setPosition(tipPlace(*panel, visible, *placedFor));
    std::weak_ptr<engine::Node> weakTip = tip;
    std::weak_ptr<engine::Node> weakPanel = panel;
    tip->schedule(
        [weakTip, weakPanel, placedFor](float) {
            auto t = weakTip.lock();
            auto p = weakPanel.lock();
            if (!t || !p) return;
            const engine::Size screen = engine::Director::instance().getVisibleSize();
            Obstacles now = obstacles(screen);
            // A figure whose plate comes under the tip moves it too, to a
            // place clear of the plates where there is one.
            const engine::Rect at(t->getPosition(), p->getContentSize());
            if (now == *placedFor && !shownControls::coversAny(at, now.plates)) return;
            *placedFor = std::move(now);
            t->setPosition(tipPlace(*p, screen, *placedFor));
        },
        kRecheckSeconds, "keepClearOfTheHud");
}

// Whether a window shows over the HUD (a window or a dialog; not the HUD,
// the prompts or the scrolling notice).
bool aWindowShows() {
    auto& ui = UIManager::instance();
    for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
        const auto window = ui.find_window(name);
        if (window && (window->windowType == WINDOW_TYPE::NORMAL || window->windowType == WINDOW_TYPE::DIALOG)) {
            return true;
        }
    }
    return false;
}

// Whether a duel's own HUD shows: both fighters' heads, hit-point bars and
// the fight clock fill the top of the screen, the tip's corner, and none of
// them is a control the tip could keep clear of.
bool aDuelShows() {
    return UIManager::instance().findVisibleView(winnames::pkWin) != nullptr;
}

// Whether the tip may show now: no window shows over the HUD (the window
// covers most of it and would leave a piece of it beside its body), no
// window the client opened by itself shows (a greeting or a prompt: they
// come one at a time, the tips after them) and no duel is being fought.
bool mayShow() {
    return !aWindowShows() && !SelfOpenQueue::aWindowShows() && !aDuelShows();
}

// The tip lies under the windows: while one shows it waits unseen, and it
// shows again, where it stood, once none does.
void waitUnderWindows(const engine::NodePtr& tip) {
    tip->setVisible(mayShow());
    std::weak_ptr<engine::Node> weakTip = tip;
    tip->schedule(
        [weakTip](float) {
            if (auto t = weakTip.lock()) t->setVisible(mayShow());
        },
        0.0f, "waitUnderWindows");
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
    waitUnderWindows(tip);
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
