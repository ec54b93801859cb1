/*
 * Runs the map window: a current-map page with picture, marks and walk list, and a world page
 * built on its first showing. The constructor fetches the widgets, fills the map page and then the
 * lists; later scene changes come in through refreshCurrentMap, which replaces the picture and the
 * lists. A present rate_ and flag_ tell the walking code that there is a picture to work on. Taps
 * and list entries end in TaskModel's runToDest, world slots in SceneManager's teleportToScene.
 * The static updates look the window up by name and do nothing when it is not found.
 */
#include "gamecore/systems/map/view/MapWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/map/model/MapModel.h"
#include "gamecore/systems/map/view/LinePanel.h"
#include "gamecore/systems/map/view/MapMarks.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

constexpr const char* kOwner = "MapWin:";
constexpr const char* kFlag = "ui/map/red_flag.png";
constexpr const char* kCurrentScene = "ui/map/currentScene.png";
// The tile width serves both axes in this file, so the tile arithmetic here takes tiles as square.
constexpr float kTile = static_cast<float>(SceneConfig::LOGIC_TILE_WIDTH);
const std::array<const char*, 2> kHeadNames{"NPC", "怪物"};
const std::array<const char*, 2> kTabNames{"当前地图", "世界地图"};
const std::array<const char*, 2> kPages{"PanelCurrentMap", "PanelWorldMap"};

engine::Color3B colour3(ColorRGB c) {
    return engine::Color3B{c.r, c.g, c.b};
}

// The world tables, read when the world page is built.
struct WorldTables {
    // Slot index to scene id; -1 marks a slot without a scene.
    std::map<int, int> slots;
    // Scene id to the hero level it needs and a second number, which must be above 0 for the level
    // to be written on the slot.
    std::map<int, std::pair<int, int>> levels;
};

// A table that cannot be read leaves its map empty: without slots every world slot is hidden,
// without levels no slot asks for one. Entries with a bad key or a value of the wrong type are
// passed over one by one.
WorldTables readWorldTables() {
    WorldTables out;
    if (auto slots = tablefile::readObject(MapWin::kWorldConfigFile, kOwner)) {
        for (const auto& [key, scene] : slots->items()) {
            auto slot = tablefile::parseKey(key);
            if (slot && scene.is_number_integer()) out.slots[*slot] = scene.get<int>();
        }
    }
    if (auto levels = tablefile::readObject(MapWin::kLevelConfigFile, kOwner)) {
        for (const auto& [key, row] : levels->items()) {
            auto scene = tablefile::parseKey(key);
            if (!scene || !row.is_array() || row.empty() || !row[0].is_number_integer()) continue;
            // A missing or non-integer second number becomes 0: [30, 1] asks for level 30 and
            // shows it, while [30] asks for level 30 and leaves the text blank.
            const int second = row.size() > 1 && row[1].is_number_integer() ? row[1].get<int>() : 0;
            out.levels[*scene] = {row[0].get<int>(), second};
        }
    }
    return out;
}

std::shared_ptr<PlayerAvatar> hero() {
    return EntityManager::instance().get_player_avatar();
}

// Null when no window of that name is found or it is of another class, so callers test the result.
std::shared_ptr<MapWin> openWindow() {
    return std::dynamic_pointer_cast<MapWin>(UIManager::instance().find_window(MapWin::kWindowName));
}

// headChildren returns a reference, so an index out of range needs an empty list that outlives the
// call.
const std::vector<std::shared_ptr<engine::Button>> kNoChildren;

}  // namespace

MapWin::MapWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    sceneID_ = 0;
    position_ = requiredWidget<engine::Text>("Text_Position");
    line_ = requiredWidget<engine::Text>("Text_Line");
    list_ = requiredWidget<engine::ListView>("ListView");
    // Needs position_ and line_ from above, because filling the page writes the hero's tile and
    // the line text.
    initTabs();
    requiredWidget<engine::Widget>("button_Close")->addClickEventListener([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
    });
    // Comes after initTabs, whose refresh sets the sceneID_ that the lists are read by.
    createListView();
    play("animation0", true);
}

void MapWin::open() {
    UIManager::instance().showWindow(kWindowName);
}

// ---- tabs ----

void MapWin::initTabs() {
    auto bar = requiredWidget<engine::Widget>("Panel_1_0");
    for (int i = 0; i < 2; ++i) {
        auto tab = engine::Button::create("ui/common_/tab_top1.png", "ui/common_/tab_top2.png");
        tab->setTitleText(kTabNames[static_cast<std::size_t>(i)]);
        tab->setTitleFontName("font0.ttf");
        tab->setTitleFontSize(23.0f);
        tab->setAnchorPoint({0.0f, 0.0f});
        tab->setPosition(static_cast<float>(i) * 150.0f, 0.0f);
        tab->setName(fmt::format("tab{}", i));
        tab->addTouchEventListener([this, i](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::Ended) selectTab(i);
        });
        bar->addChild(tab);
        tabs_[static_cast<std::size_t>(i)] = tab;
    }
    // Has to wait for the loop to end: selectTab recolours both tabs and would meet a null pointer
    // if one were not yet made.
    selectTab(0);
    refreshCurrentMap();
    requiredWidget<engine::Widget>("ButtonRefesh")->addClickEventListener([](engine::Widget*) { LinePanel::open(); });
    line_->setString(fmt::format("当前线路:{}线", MapModel::instance().getCurrentLine()));
}

void MapWin::selectTab(int index) {
    tab_ = index;
    for (int i = 0; i < 2; ++i) {
        const bool chosen = i == index;
        if (auto page = seekWidgetByName(kPages[static_cast<std::size_t>(i)])) page->setVisible(chosen);
        tabs_[static_cast<std::size_t>(i)]->setHighlighted(chosen);
        tabs_[static_cast<std::size_t>(i)]->setTitleColor(
            colour3(chosen ? CommonColor::TEXT_TAB_SELECT_COLOR : CommonColor::TEXT_TAB_COLOR));
    }
    if (index == 1) updateWroldMap();
}

// ---- the current-map page ----

void MapWin::updateCurrentMap() {
    if (auto win = openWindow()) win->refreshCurrentMap();
}

// The marks, the flag and the hero's circle are children of the picture and leave with it. The
// pointers are reset as well, since other methods take a non-null flag_ or heroCircle_ to mean
// that a picture is shown.
void MapWin::clearPicture() {
    if (picture_) picture_->removeFromParent();
    picture_.reset();
    flag_.reset();
    heroCircle_.reset();
}

// The hero's tile text and the ratio are renewed on every call, the picture only when the scene
// differs from sceneID_ or no picture is there. This makes repeated calls for the same scene
// cheap.
void MapWin::refreshCurrentMap() {
    auto& scenes = SceneManager::instance();
    if (auto h = hero()) {
        if (auto at = h->getPos()) setCurrPos(at->x, at->y);
    }
    const int current = scenes.get_cur_scene();
    rate_ = MapModel::instance().getRate(current);
    // Without a ratio no map pixel can be placed, so the old picture goes too; the empty rate_
    // then makes taps and flags do nothing.
    if (!rate_) {
        clearPicture();
        Log::logInfo("缺少小地图配置", current);
        sceneID_ = current;
        return;
    }
    if (current == sceneID_ && picture_) return;
    // A sceneID_ of 0 means the first fill, from the constructor, which builds the lists itself;
    // without this test they would be built twice.
    const bool sceneChanged = sceneID_ != 0 && current != sceneID_;
    clearPicture();

    // A positive get_cur_fuben takes precedence over the scene's own name; a name that is not
    // found becomes an empty label.
    const auto name = scenes.get_cur_fuben() > 0 ? SceneConfig::getFuBenName(scenes.get_cur_fuben())
                                                 : SceneConfig::getSceneName(current);
    if (auto label = seekWidgetByName<engine::Text>("Text_mapname")) label->setString(verticalText(name.value_or("")));

    picture_ = engine::ImageView::create(MapModel::instance().getMapResPath(current));
    picture_->setAnchorPoint({0.5f, 0.5f});
    picture_->setPosition(kPictureCentre.x, kPictureCentre.y);
    picture_->setTouchEnabled(true);
    picture_->addClickEventListener([this](engine::Widget* sender) {
        const auto window = engine::Director::instance().getWinSize();
        auto page = seekWidgetByName(kPages[0]);
        const engine::Vec2 pagePos = page ? page->getPosition() : engine::Vec2{};
        walkToPicturePoint(tapToPicturePoint(sender->getTouchEndPosition(), pagePos, sender->getContentSize(), window));
    });
    requiredWidget<engine::Widget>("map_bg_1")->addChild(picture_);
    mapmarks::addSceneMarks(*picture_, current, *rate_, true);

    // The flag is a picture of its own, in no sheet.
    flag_ = engine::Sprite::create(kFlag);
    // The marked point lies on the left edge of the flag image, a tenth of its height up.
    flag_->setAnchorPoint({0.0f, 0.1f});
    flag_->setVisible(false);
    picture_->addChild(flag_, 1);
    mapmarks::loadMarkFrames();
    heroCircle_ = engine::Sprite::createWithSpriteFrameName(mapmarks::kHeroCircle);
    heroCircle_->setAnchorPoint({0.5f, 0.5f});
    if (auto h = hero()) {
        if (auto at = h->getPos()) {
            // The hero's position is already a GL one, so dividing by the ratio is enough: GL
            // (800, 600) at ratio 4 is picture point (200, 150). Map pixels need picturePoint
            // instead.
            heroCircle_->setPosition(static_cast<float>(at->x / *rate_), static_cast<float>(at->y / *rate_));
        }
    }
    // Order 2 keeps the circle above the flag at 1, and both above the marks.
    picture_->addChild(heroCircle_, 2);
    // Set before the lists are rebuilt, because their entries are read from the tables of
    // sceneID_.
    sceneID_ = current;
    // The lists name the new scene's NPCs and monsters too.
    if (sceneChanged) createListView();
}

void MapWin::setCurrPos(float x, float y) {
    position_->setString(mapmarks::tileText(x, y, "( {},{} )"));
}

void MapWin::updatePlayerPos(float px, float py, float heroX, float heroY) {
    auto win = openWindow();
    // With the world tab chosen the update is dropped; the circle and the tile text follow again
    // from the next call after the map tab is chosen.
    if (!win || win->tab_ != 0) return;
    if (win->heroCircle_) win->heroCircle_->setPosition(px, py);
    win->setCurrPos(heroX, heroY);
}

void MapWin::onMoveFinish() {
    auto win = openWindow();
    if (win && win->flag_) win->flag_->setVisible(false);
}

void MapWin::updateLineText(int line) {
    if (auto win = openWindow()) win->line_->setString(fmt::format("当前线路:{}线", line));
}

// Walks the UTF-8 text by lead bytes and puts a newline between characters, with none at the end:
// "AB" becomes A, newline, B. The text must be valid UTF-8 for the cuts to fall between
// characters.
std::string MapWin::verticalText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0x41 is one byte, 0xE5 starts a character of three.
        std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A character cut off at the end of the text takes just the bytes that are left, so the
        // index never passes the end.
        len = std::min(len, text.size() - i);
        if (!out.empty()) out += '\n';
        out.append(text, i, len);
        i += len;
    }
    return out;
}

// ---- tap-to-walk ----

engine::Vec2 MapWin::tapToPicturePoint(engine::Vec2 touch, engine::Vec2 page, engine::Size picture,
                                       engine::Size window) {
    // Takes off the picture's lower-left corner, then half of what the window has beyond the
    // design size. With the page at (0, 0), a 600 by 400 picture has its corner at (120, 61), and
    // a 1280 by 720 window adds (72, 40): a touch at (300, 200) is picture point (108, 99).
    return {
        touch.x - (page.x + kPictureCentre.x - picture.width / 2.0f) - (window.width - kDesignSize.width) / 2.0f,
        touch.y - (page.y + kPictureCentre.y - picture.height / 2.0f) - (window.height - kDesignSize.height) / 2.0f};
}

TilePos MapWin::tapTargetTile(engine::Vec2 point, double rate, float mapHeight) {
    const double mapX = point.x * rate;
    // Picture points count up from the bottom and map pixels down from the top, so y is flipped:
    // at ratio 2 in a map 1000 high, point (50, 100) is map pixel (100, 800).
    const double mapY = mapHeight - point.y * rate;
    return {static_cast<int>(std::floor(mapX / kTile)), static_cast<int>(std::floor(mapY / kTile))};
}

// Shows the flag at once, ends what the hero is doing, then queues the walk as a command. Does
// nothing without a ratio, a flag or a hero.
void MapWin::walkToPicturePoint(engine::Vec2 point) {
    auto h = hero();
    if (!rate_ || !flag_ || !h) return;
    flag_->setPosition(point.x, point.y);
    flag_->setVisible(true);
    // Converted at the tap, so the queued command carries a fixed map pixel and needs neither the
    // picture nor its ratio when it runs.
    const engine::Vec2 target = SceneManager::instance().GLPosToMapPos(static_cast<float>(point.x * *rate_),
                                                                       static_cast<float>(point.y * *rate_));
    // Auto-fight has to be ended on both the HUD and the hero; a hero not in it just drops the
    // current actions.
    if (h->isAutoFight()) {
        MainPanel::stopAutoFight();
        h->endAutoFight();
    } else {
        h->stopAllActions();
    }
    // Earlier commands are cleared before the new one is queued, so a second tap replaces the
    // first walk instead of following it.
    h->clearCommand();
    auto& tasks = TaskModel::instance();
    tasks.stopAutoRun();
    h->addCommandQueue([point, target] {
        // The command looks the window up again instead of capturing this, since the window may be
        // closed by the time it runs. The flag is placed anew because onMoveFinish may have hidden
        // it in between.
        if (auto win = openWindow(); win && win->flag_) {
            win->flag_->setPosition(point.x, point.y);
            win->flag_->setVisible(true);
        }
        auto& run = TaskModel::instance();
        run.createAutoEffect();
        // The last argument runs on arrival: it removes the walking effect made above and switches
        // the HUD to auto-fight.
        run.runToDest(std::floor(target.x / kTile), std::floor(target.y / kTile), [] {
            TaskModel::instance().cancelTaskEffect();
            MainPanel::startAutoFight();
        });
    });
}

// ---- the lists ----

void MapWin::createListView() {
    list_->removeAllItems();
    // heads_ and children_ hold their own references and are indexed in step with the list, so
    // they must be emptied along with it or clickHead would lay out widgets of the previous build.
    heads_.clear();
    for (std::size_t i = 0; i < kHeadNames.size(); ++i) {
        auto head = engine::Layout::create();
        head->setContentSize(kHeadSize);
        auto button = engine::Button::create("ui/common_/btn_white.png", "ui/common_/btn_yellow2.png");
        button->setName("head");
        button->setTitleText(kHeadNames[i]);
        button->setTitleFontSize(23.0f);
        button->setTitleColor(colour3(CommonColor::TEXT_TAB_SELECT_COLOR));
        button->setAnchorPoint({0.5f, 1.0f});
        button->setPosition(kHeadSize.width / 2.0f, kHeadSize.height);
        const int index = static_cast<int>(i);
        button->addClickEventListener([this, index](engine::Widget*) { clickHead(index); });
        head->addChild(button);
        list_->pushBackCustomItem(head);
        heads_.push_back(head);
    }
    children_ = {};
    // The heads must exist by now, because addChild hangs each entry on heads_ by index.
    addNpcChildren();
    addMonsterChildren();
    // clickHead toggles, so without this reset a rebuild with the monster head open would close
    // it.
    expanded_ = -1;
    clickHead(1);
}

// Makes one hidden entry under a head; clickHead gives it its place and shows it. Coordinates are
// in tiles and may be fractional.
std::shared_ptr<engine::Button> MapWin::addChild(int head, const std::string& label, float tileX, float tileY) {
    auto button = engine::Button::create("ui/common_/listviewitem_n.png", "ui/common_/listviewitem_s.png");
    button->setTitleText(label);
    button->setTitleFontSize(20.0f);
    button->setTitleColor(colour3(CommonColor::TEXT_TITLE_COLOR));
    button->setAnchorPoint({0.5f, 0.5f});
    button->setVisible(false);
    button->addClickEventListener([this, tileX, tileY](engine::Widget*) {
        showFlagAtMapPixel(tileX * kTile, tileY * kTile);
        // No arrival callback is passed, so unlike a tap on the picture this walk does not ask for
        // auto-fight at its end.
        TaskModel::instance().runToDest(tileX, tileY);
    });
    heads_[static_cast<std::size_t>(head)]->addChild(button);
    // The order here is the order of the rows: clickHead places an entry by its index.
    children_[static_cast<std::size_t>(head)].push_back(button);
    return button;
}

void MapWin::addNpcChildren() {
    if (const auto* npcs = MapModel::instance().getNPCConfig(sceneID_)) {
        for (const SceneNpc& npc : *npcs) {
            addChild(0, npc.name, static_cast<float>(npc.pos.x), static_cast<float>(npc.pos.y));
        }
    }
}

void MapWin::addMonsterChildren() {
    const auto* areas = MapModel::instance().getMonsterConfig(sceneID_);
    if (!areas) return;
    std::vector<int> listed;
    for (const SceneRefresh& area : *areas) {
        // A monster with several areas gets one entry, which leads to the first of them in table
        // order.
        if (std::find(listed.begin(), listed.end(), area.entityid) != listed.end()) continue;
        // Noted before the lookup, so a monster without a row is logged once and not for each of
        // its areas.
        listed.push_back(area.entityid);
        const MonsterRow* monster = MonsterConfig::getMonsterById(area.entityid);
        if (!monster) {
            Log::logError("缺少怪物配置", area.entityid);
            continue;
        }
        // The entry leads to the middle of the area: corners 10 and 15 give 12.5, the half being
        // kept by the float division.
        addChild(1, fmt::format("{}({})", monster->name, monster->level),
                 static_cast<float>(area.mapx1 + area.mapx2) / 2.0f,
                 static_cast<float>(area.mapy1 + area.mapy2) / 2.0f);
    }
}

void MapWin::showFlagAtMapPixel(float mapX, float mapY) {
    // Reached from list entries, which exist even when the scene has no picture; the flag is then
    // left out and the walk still starts.
    if (!rate_ || !flag_) return;
    const engine::Vec2 at = mapmarks::picturePoint(mapX, mapY, *rate_);
    flag_->setPosition(at.x, at.y);
    flag_->setVisible(true);
}

// Opens one head and closes the other; a click on the open head closes it and leaves -1. The whole
// layout is computed anew each time.
void MapWin::clickHead(int index) {
    const int next = expanded_ == index ? -1 : index;
    expanded_ = next;
    for (std::size_t i = 0; i < heads_.size(); ++i) {
        const auto& kids = children_[i];
        const int n = static_cast<int>(kids.size());
        const bool open = static_cast<int>(i) == next;
        // With 3 entries the open head is 4 * 62 = 248 high. Its button hangs from the top at 248
        // and the entries are centred at 155, 93 and 31.
        const float height = open ? expandedHeight(n) : kHeadSize.height;
        heads_[i]->setContentSize({kHeadSize.width, height});
        if (auto button = heads_[i]->getChildByName("head")) button->setPosition(kHeadSize.width / 2.0f, height);
        for (int j = 1; j <= n; ++j) {
            const auto& kid = kids[static_cast<std::size_t>(j - 1)];
            kid->setVisible(open);
            if (open) kid->setPosition(kHeadSize.width / 2.0f, childY(n, j));
        }
    }
    // The head heights have just changed, so the list is laid out again before the jump below
    // relies on item positions.
    list_->refreshView();
    if (next >= 0) {
        // Puts the top of the opened head below the closed heads before it: for head 1 the ratio
        // is 1 - 62 / 480, about 0.87, which leaves 62 free for head 0.
        list_->jumpToItem(next, {0.5f, 1.0f - static_cast<float>(next) * kHeadSize.height / kListHeight}, {0.5f, 1.0f});
    }
}

const std::vector<std::shared_ptr<engine::Button>>& MapWin::headChildren(int head) const {
    if (head < 0 || head >= static_cast<int>(children_.size())) return kNoChildren;
    return children_[static_cast<std::size_t>(head)];
}

// ---- the world page ----

void MapWin::updateWroldMap() {
    if (isInitWorldMap_) return;
    // Set before the work starts, so a layout without the picture is logged once and not tried
    // again at each tab change.
    isInitWorldMap_ = true;
    auto picture = seekWidgetByName("Image_wrold");
    if (!picture) {
        Log::logError(kOwner, "the layout has no world picture");
        return;
    }
    picture->setPositionY(kWorldStart.y);
    // Made before the slots, because buildSlot moves it onto the slot of the current scene; it
    // stays hidden when no slot has that scene.
    currentMarker_ = engine::Sprite::create(kCurrentScene);  // a picture of its own, in no sheet
    picture->addChild(currentMarker_, 10);
    currentMarker_->setVisible(false);
    picture->setTouchEnabled(true);
    picture->addTouchEventListener(
        [this](engine::Widget* sender, engine::Widget::TouchEventType t) { dragWorld(sender, static_cast<int>(t)); });
    const WorldTables tables = readWorldTables();
    for (int i = 0; i < kWorldSlots; ++i) {
        Slot& slot = slots_[static_cast<std::size_t>(i)];
        slot.widget = seekWidgetByName(fmt::format("s{}", i));
        auto found = tables.slots.find(i);
        // A slot that is absent from the table or holds -1 gets no scene, and buildSlot hides it.
        if (found != tables.slots.end() && found->second != -1) slot.scene = found->second;
        if (slot.scene) {
            // A scene without a level row keeps level 0, which any hero meets.
            auto level = tables.levels.find(*slot.scene);
            if (level != tables.levels.end()) {
                slot.level = level->second.first;
                // Both numbers must be above 0 for the text; the level itself is enforced either
                // way.
                slotShowsLevel_[static_cast<std::size_t>(i)] = level->second.first > 0 && level->second.second > 0;
            }
        }
        buildSlot(i);
    }
}

void MapWin::buildSlot(int index) {
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    if (!slot.widget) return;
    if (!slot.scene) {
        slot.widget->setVisible(false);
        return;
    }
    if (auto level = seekWidgetByName<engine::Text>(fmt::format("Text_s{}", index))) {
        // Slot 0 stays blank even when its scene has a level to show.
        level->setString(index != 0 && slotShowsLevel_[static_cast<std::size_t>(index)] ? std::to_string(slot.level)
                                                                                        : std::string());
    }
    if (auto name = seekWidgetByName<engine::Text>(fmt::format("Text_s{}_0", index))) {
        name->setString(verticalText(SceneConfig::getSceneName(*slot.scene).value_or("")));
    }
    if (*slot.scene == SceneManager::instance().get_cur_scene() && currentMarker_) {
        const engine::Vec2 at = slot.widget->getPosition();
        currentMarker_->setPosition(at.x, at.y + 35.0f);
        currentMarker_->setVisible(true);
        // The two moves cancel out, 10 up and 10 down in a second, so the marker bobs without
        // drifting.
        currentMarker_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(0.5f, {0.0f, 10.0f}), engine::MoveBy::create(0.5f, {0.0f, -10.0f})})));
    }
    const auto h = hero();
    // A missing hero or an unknown level counts as 0, which locks each slot that asks for a level
    // above 0.
    const int heroLevel = h ? h->getLevel().value_or(0) : 0;
    if (auto lock = seekWidgetByName(fmt::format("imageLock{}", index))) lock->setVisible(heroLevel < slot.level);
    // Shared by the slot's widget and its place button, so pressing either one enlarges the slot.
    auto react = [this, index](engine::Widget*, engine::Widget::TouchEventType t) {
        auto& widget = slots_[static_cast<std::size_t>(index)].widget;
        if (t == engine::Widget::TouchEventType::Began) {
            widget->setScale(kPressedScale);
            return;
        }
        // Every phase but the press restores the size, so a finger that moves or a cancelled touch
        // does not leave the slot enlarged; only a release on it goes on to the scene.
        widget->setScale(1.0f);
        if (t == engine::Widget::TouchEventType::Ended) releaseSlot(index);
    };
    slot.widget->setTouchEnabled(true);
    slot.widget->addTouchEventListener(react);
    if (auto place = seekWidgetByName(fmt::format("btnPlace{}", index))) {
        place->setTouchEnabled(true);
        place->addTouchEventListener(react);
    }
}

// Checks in order that the slot has a scene, that the hero is not already there and that the level
// suffices; for level 30 a hero at 29 is refused and one at 30 passes. The level is read at each
// release.
void MapWin::releaseSlot(int index) {
    const Slot& slot = slots_[static_cast<std::size_t>(index)];
    if (!slot.scene) return;
    auto& chat = ChatModel::instance();
    if (*slot.scene == SceneManager::instance().get_cur_scene()) {
        chat.showText("您已经在该场景。");
        return;
    }
    const auto h = hero();
    if ((h ? h->getLevel().value_or(0) : 0) < slot.level) {
        chat.showText(fmt::format("等级不够{}级，不能进入该场景。", slot.level));
        return;
    }
    // Copied out of the slot first: after the hide nothing reads the window's members, so the rest
    // does not depend on the window still existing.
    const int scene = *slot.scene;
    UIManager::instance().hide_window(kWindowName);
    // A running walk is stopped before the change of scene, since its target tile belongs to the
    // scene being left.
    TaskModel::instance().stopAutoRun();
    SceneManager::instance().teleportToScene(scene, 1);
}

// The phase comes as an int because the header only forward-declares Widget and cannot name its
// nested event type.
void MapWin::dragWorld(engine::Widget* picture, int phase) {
    const auto type = static_cast<engine::Widget::TouchEventType>(phase);
    if (type == engine::Widget::TouchEventType::Began) {
        // Moves are measured from these two points and not from the previous move, so a drag
        // pushed past the edge returns in step with the finger.
        dragStart_ = picture->getTouchBeganPosition();
        dragFrom_ = picture->getPosition();
        return;
    }
    if (type != engine::Widget::TouchEventType::Moved) return;
    auto page = seekWidgetByName(kPages[1]);
    if (!page) return;
    const engine::Vec2 move = picture->getTouchMovePosition();
    const engine::Size pageSize = page->getContentSize();
    const engine::Size size = picture->getContentSize();
    // Keeps the page covered: a picture 1500 wide on a page 1000 wide may lie from -500 to 0, so a
    // drag to -700 stops at -500. The min keeps the lower bound at or below 0, as std::clamp
    // requires, and holds a picture smaller than the page at 0.
    const float x = std::clamp(dragFrom_.x + move.x - dragStart_.x, std::min(0.0f, pageSize.width - size.width), 0.0f);
    const float y =
        std::clamp(dragFrom_.y + move.y - dragStart_.y, std::min(0.0f, pageSize.height - size.height), 0.0f);
    picture->setPosition(x, y);
}

void MapWin::destroy() {
    GUIWindow::destroy();
    // The heads and entries are also held by the vectors below, so emptying the list alone would
    // keep the buttons and their listeners, which point at this window, alive.
    list_->removeAllItems();
    heads_.clear();
    children_ = {};
    expanded_ = -1;
}

std::string MapWin::lineText() const {
    return line_->getString();
}
std::string MapWin::positionText() const {
    return position_->getString();
}
