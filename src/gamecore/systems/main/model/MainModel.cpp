/*
 * Draws the hero's buff strip and its tips, and builds the HUD's captioned buttons. updateBuffIcon
 * binds the open window's widgets through bind, places the icons and, with the tips open, goes on
 * to showBuffTips. There buffEntry leaves its timed labels in pending_, which becomes textTable_
 * for the one-second tick; an entry that runs out stops the timer and starts again at
 * updateBuffIcon. Window, widgets, labels and hero are held by weak pointers, so the model does
 * not keep a closed HUD alive. The button factories share no state with the strip.
 */
#include "gamecore/systems/main/model/MainModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Log.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/AttributeType.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/config/BuffConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/protect/ExpAddWin.h"
#include "outside/RichTextHelper.h"
#include "outside/TeamModel.h"

// One team member with a friend row. The row is borrowed, not owned, so lists of these are built
// and used up within one call and are not stored. teamFriends adds only members whose row was
// found, which is why teamEntry reads it unchecked.
struct MainModel::TeamFriend {
    std::string name;
    const FriendConfig::FriendLevel* row = nullptr;
};

namespace {

constexpr engine::Color3B kCaptionColour{247, 246, 235};
constexpr engine::Color4B kTitleOutline{3, 2, 1, 255};
// How far a picture button's caption stands above the foot it would reach.
constexpr float kCaptionLift = 2.0f;

std::string buffIconPath(int icon) {
    return "icon/buff/" + std::to_string(icon) + ".png";
}

// An item slot used as the frame of a buff icon: centred, untouchable, the slot small and its image large.
std::shared_ptr<engine::Layout> iconSlot(int icon, engine::Vec2 at) {
    auto slot = BagSlot::create();
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->setPosition(at.x, at.y);
    slot->setScale(MainModel::kIconSlotScale);
    slot->view->setTouchEnabled(false);
    if (auto image = std::dynamic_pointer_cast<engine::ImageView>(slot->view->seekWidgetByName("icon"))) {
        image->loadTexture(buffIconPath(icon));
        // The two scales multiply: 0.4 times 2.2 is 0.88, so the picture comes out near its own
        // size while the frame around it shrinks.
        image->setScale(MainModel::kIconImageScale);
        image->setVisible(true);  // an empty slot hides its icon
    }
    return slot->view;
}

std::shared_ptr<engine::Text> entryText(std::string text, std::string name, engine::Vec2 at) {
    auto label = engine::Text::create(std::move(text), MainModel::kFont, 18.0f);
    label->setName(std::move(name));
    label->setTextColor(engine::Color4B::WHITE);
    label->setAnchorPoint({0.0f, 1.0f});
    label->setPosition(at);
    return label;
}

// A tips entry's container with its icon and its title in the title style.
std::shared_ptr<engine::Layout> entryFrame(float height, int icon, std::string title) {
    auto entry = engine::Layout::create();
    entry->setContentSize({MainModel::kEntryWidth, height});
    entry->setAnchorPoint({0.5f, 1.0f});
    auto slot = iconSlot(icon, {30.0f, height - 30.0f});
    slot->setName(MainModel::kEntryIcon);
    entry->addChild(slot);
    auto label = entryText(std::move(title), MainModel::kEntryTitle, {50.0f, height - 20.0f});
    label->enableOutline(kTitleOutline, 1);
    entry->addChild(label);
    return entry;
}

// The cast drops any fraction, so callers round first: buffEntry rounds down, tick rounds up. A
// negative time shows as 0.
std::string remainText(double seconds) {
    return std::string(MainModel::kRemainPrefix) + std::to_string(static_cast<long long>(std::max(0.0, seconds)));
}

std::shared_ptr<engine::Text> caption(std::string str, float fontSize, engine::Vec2 at) {
    auto text = engine::Text::create(std::move(str), MainModel::kFont, fontSize);
    text->setTextColor(engine::Color4B(kCaptionColour, 255));
    text->enableOutline(engine::Color4B::BLACK, 1);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(at);
    return text;
}

}  // namespace

// ---- buff strip ----

bool MainModel::bind() {
    auto window = UIManager::instance().find_window(MainPanel::kWindowName);
    if (!window) return false;
    // The window is compared as an object, not by name, so a HUD closed and opened again is bound
    // anew. The two panels must also still be alive, because updateBuffIcon uses the icon panel
    // after this without checking it.
    if (window == boundWindow_.lock() && !panelBuff_.expired() && !panelBuffIcon_.expired()) return true;
    auto panel = window->seekWidgetByName(kPanelBuff);
    auto icons = window->seekWidgetByName(kPanelBuffIcon);
    // Only these two widgets are required. The background and the list may be missing, and the
    // code that uses them checks for that.
    if (!panel || !icons) {
        // Said once per HUD object: the strip is rebuilt after every buff message.
        if (unboundWindow_.lock() != window)
            Log::logError("MainModel: the HUD has no", kPanelBuff, "or", kPanelBuffIcon);
        unboundWindow_ = window;
        return false;
    }
    // Count-down labels and the open flag belong to the HUD bound before, so a new HUD starts with
    // its tips closed and no timer running.
    stopCountDown();
    tipsOpen_ = false;
    boundWindow_ = window;
    panelBuff_ = panel;
    panelBuffIcon_ = icons;
    imageBuffBg_ = window->seekWidgetByName(kImageBuffBg);
    listViewBuff_ = window->seekWidgetByName<engine::ListView>(kListViewBuff);
    // The panel takes touches only while the tips are open; otherwise it would catch touches with
    // nothing to close. showBuffTips turns this on, closeBuffTips and hideStrip turn it off.
    panel->setTouchEnabled(false);
    icons->setTouchEnabled(false);
    // Both listeners capture this, so the model has to outlive them. They act on whatever strip is
    // bound at the time of the touch, not on the widgets seen here.
    panel->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) closeBuffTips();
    });
    icons->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) showBuffTips();
    });
    return true;
}

void MainModel::forgetStrip() {
    stopCountDown();
    boundWindow_.reset();
    panelBuff_.reset();
    panelBuffIcon_.reset();
    imageBuffBg_.reset();
    listViewBuff_.reset();
    stripHero_.reset();
    hasTeamBuff_ = false;
    tipsOpen_ = false;
}

// Empties the vector that tick loops over, so tick must leave its loop right after calling this.
void MainModel::stopCountDown() {
    downCountTimer_.stop();
    textTable_.clear();
}

// Closes the tips but leaves the icons in view, so that another touch can open them again;
// hideStrip takes the icons away too.
void MainModel::closeBuffTips() {
    stopCountDown();
    tipsOpen_ = false;
    if (auto bg = imageBuffBg_.lock()) bg->setVisible(false);
    if (auto panel = panelBuff_.lock()) panel->setTouchEnabled(false);
}

// Does not stop the timer itself: updateBuffIcon has already done so before it gets here.
void MainModel::hideStrip() {
    tipsOpen_ = false;
    if (auto panel = panelBuff_.lock()) {
        panel->setTouchEnabled(false);
        panel->setVisible(false);
    }
    if (auto bg = imageBuffBg_.lock()) bg->setVisible(false);
    if (auto icons = panelBuffIcon_.lock()) icons->setVisible(false);
}

// Gives an empty list without a team, and leaves out members who have no friend row. An empty
// result is what turns the team buff off.
std::vector<MainModel::TeamFriend> MainModel::teamFriends() const {
    std::vector<TeamFriend> friends;
    const auto& team = TeamModel::instance().getTeamMemberDataTable();
    if (!team) return friends;
    for (const auto& member : team->memberList) {
        if (const auto* row = FriendModel::instance().getFriendBuff(member.actorId)) {
            friends.push_back({member.name, row});
        }
    }
    return friends;
}

void MainModel::updateBuffIcon() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!bind()) return;
    auto icons = panelBuffIcon_.lock();
    icons->setTouchEnabled(true);
    // Without a hero the icons stay as they were last drawn, and a running count-down goes on.
    if (!hero) return;
    stripHero_ = hero;
    // The labels being counted may be replaced below, so counting ends before anything is rebuilt.
    stopCountDown();

    hasTeamBuff_ = !teamFriends().empty();
    const auto& buffs = hero->buffs().getBuff();
    // The team buff alone is enough to keep the strip, so it is hidden only when both sources are
    // empty.
    if (buffs.empty() && !hasTeamBuff_) {
        hideStrip();
        return;
    }

    icons->removeAllChildren();
    const float y = icons->getContentSize().height / 2;
    int placed = 0;
    if (hasTeamBuff_) {
        auto slot = iconSlot(kTeamBuffIcon, {kTeamIconX, y});
        slot->setName(kTeamBuffIconName);
        icons->addChild(slot);
        ++placed;
    }
    int shown = 0;
    for (const auto& [id, record] : buffs) {
        const BuffConfig::Row* row = BuffConfig::getBuffConfig(id);
        // Skipped buffs take no place, because the counter moves only past this test. With three
        // buffs of which the second has endTime 0, the icons stand at 30 + 35 = 65 and 30 + 70 =
        // 100. Position 30 stays free when there is no team buff.
        if (!row || row->showType != 1 || record.endTime == 0) continue;
        ++shown;
        auto slot = iconSlot(row->icon > 0 ? row->icon : kFallbackBuffIcon, {kTeamIconX + kIconStep * shown, y});
        slot->setName("buff_" + std::to_string(id));
        icons->addChild(slot);
        ++placed;
    }
    // Only buffs the strip does not show: the strip stays empty and keeps its visibility.
    if (placed == 0) return;

    if (auto panel = panelBuff_.lock()) panel->setVisible(true);
    icons->setVisible(true);
    if (!tipsOpen_) {
        if (auto bg = imageBuffBg_.lock()) bg->setVisible(false);
        return;
    }
    if (auto bg = imageBuffBg_.lock()) bg->setVisible(true);
    // Open tips are filled again here, so their entries follow the same change that redrew the
    // icons.
    showBuffTips();
}

// ---- tips ----

std::shared_ptr<engine::Layout> MainModel::buffEntry(int buffId, int level, double endtimeStamp) const {
    const BuffConfig::Row* row = BuffConfig::getBuffConfig(buffId);
    // Levels count from 1 while the vector counts from 0: level 1 reads levels[0], and the last
    // valid level equals the vector's size. Level 0, or one past the table, gives no entry instead
    // of a read outside the vector.
    if (!row || level < 1 || static_cast<std::size_t>(level) > row->levels.size()) return nullptr;
    const BuffConfig::Level& lv = row->levels[static_cast<std::size_t>(level - 1)];
    // The size is in bytes, not characters. With Chinese text in UTF-8 at three bytes a character,
    // 12 characters (36 bytes) keep the short entry and 13 (39 bytes) take the tall one.
    const bool tall = lv.desc.size() > kShortDescBytes;
    const float h = tall ? kEntryTallHeight : kEntryHeight;
    auto entry = entryFrame(h, row->icon > 0 ? row->icon : kFallbackBuffIcon, row->name);
    entry->setName("buff_" + std::to_string(buffId));
    entry->addChild(entryText(lv.desc, kEntryDesc, {12.0f, h - 60.0f}));
    // Both heights put the time line at the same distance from the foot: 130 - 105 = 25 and 110 -
    // 85 = 25. The tall entry's extra 20 units go to the description above it.
    const engine::Vec2 timeAt{12.0f, tall ? h - 105.0f : h - 85.0f};
    // A negative interval marks a permanent effect. Its label is not added to pending_, so it is
    // not counted down and cannot trigger a rebuild.
    if (lv.interval < 0) {
        entry->addChild(entryText(std::string(kRemainPrefix) + kPermanent, kEntryTime, timeAt));
        return entry;
    }
    // Whole seconds are counted, rounded down: an end at 100 with the server at 87.4 leaves 12.6
    // and starts at 12. A buff already past its end starts at 0, and the first tick then rebuilds
    // the strip.
    const double left = std::max(0.0, std::floor(endtimeStamp - GameModel::instance().getServerTimeStamp()));
    auto label = entryText(remainText(left), kEntryTime, timeAt);
    entry->addChild(label);
    // Hands the label to showBuffTips, which starts the timer once the list is filled. This write
    // is why pending_ is mutable in a const method.
    pending_.push_back({label, left});
    return entry;
}

std::shared_ptr<engine::Layout> MainModel::teamEntry(const std::vector<TeamFriend>& friends) const {
    const auto n = static_cast<float>(friends.size());
    // The height grows with one line per friend: one friend gives 140 + 30 = 170, two give 160 +
    // 60 = 220, three give 140 + 90 = 230.
    const float h = (friends.size() == 2 ? 160.0f : 140.0f) + 30.0f * n;
    auto entry = entryFrame(h, kTeamBuffIcon, kTeamTitle);
    entry->setName(kTeamBuffIconName);

    std::string markup;
    // Every piece of text becomes an element of its own, which lets the colour change within a
    // line. Line breaks are added to the markup directly.
    auto run = [&markup](std::string text, int colour) {
        markup += RichTextHelper::elementMarkup(RichTextHelper::label(std::move(text), 18, colour, 255, kFont));
    };
    run(" ", 0xFFFF00);
    // Bonuses summed by attribute type, in the order the types first appear.
    std::vector<std::pair<int, double>> sums;
    for (const TeamFriend& f : friends) {
        run("与 ", 0xcdd9e4);
        run(Utils::escapeRichText(f.name), 0xf1bf1e);
        run("亲密度", 0xf0f2ef);
        run(std::to_string(f.row->level), 0x1fcf02);
        run("级", 0xf0f2ef);
        markup += '\n';
        for (const auto& attr : f.row->teamAddAttrs) {
            // A linear search in a vector keeps the order of first appearance, which a map would
            // lose. If one friend gives type 7 +10 and type 3 +5, and another type 3 +2, the lines
            // read 10 for type 7 and then 7 for type 3.
            auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == attr.type; });
            if (it == sums.end()) {
                sums.emplace_back(attr.type, attr.value);
            } else {
                it->second += attr.value;
            }
        }
    }
    for (const auto& [type, value] : sums) {
        const auto name = getAttributeTypeText(type);
        if (!name) {
            Log::logWarn("MainModel: the team buff's attribute type has no name:", type);
            // Only the unnamed type loses its line; the other sums are still listed.
            continue;
        }
        run(std::string(*name) + ":   ", 0xcdd9e4);
        run("+ " + fmt::format("{}", value), 0x1fcf02);
        markup += '\n';
    }
    // The team buff has no end time here, so a fixed text stands where other entries count, and
    // nothing goes into pending_.
    run(kRemainPrefix, 0xf0f2ef);
    run(kTeamEffective, 0x1fcf02);
    markup += '\n';

    auto rich = RichTextHelper::create(RichTextHelper::label(markup, 18, 0xffffff, 255, kFont), kTeamRichWidth);
    rich->setName(kEntryRich);
    rich->setAnchorPoint({0.0f, 1.0f});
    rich->setPosition(12.0f, h - 50.0f);
    entry->addChild(rich);
    return entry;
}

// Runs both on a touch and from updateBuffIcon while the tips are open, so it must be repeatable:
// it drops the old count-down and entries before it adds new ones.
void MainModel::showBuffTips() {
    if (panelBuff_.expired()) return;
    stopCountDown();
    tipsOpen_ = true;
    if (auto panel = panelBuff_.lock()) panel->setTouchEnabled(true);
    if (auto bg = imageBuffBg_.lock()) bg->setVisible(true);
    auto list = listViewBuff_.lock();
    // Without a list the tips still count as open and show their background, but there are no
    // entries and no timer.
    if (!list) return;
    list->removeAllItems();
    pending_.clear();
    if (auto hero = stripHero_.lock()) {
        for (const auto& [id, record] : hero->buffs().getBuff()) {
            // buffEntry gives null for a buff without a table row or a valid level, and such a
            // buff is passed over.
            if (auto entry = buffEntry(id, record.buffLV, record.endtimeStamp)) list->pushBackCustomItem(entry);
        }
    }
    if (hasTeamBuff_) {
        const auto friends = teamFriends();
        // The flag dates from the last rebuild of the strip while the team is read now, so the
        // list can be empty even though the flag is set.
        if (!friends.empty()) list->pushBackCustomItem(teamEntry(friends));
    }
    textTable_ = std::move(pending_);
    // A moved-from vector has no promised content, so it is emptied explicitly before the next
    // fill.
    pending_.clear();
    if (!textTable_.empty()) downCountTimer_.start(1.0f, [this](float dt) { tick(dt); });
}

void MainModel::tick(float dt) {
    for (CountDown& entry : textTable_) {
        // Subtracts the time that really passed, not a fixed second, so late ticks do not make the
        // display lag behind.
        entry.seconds = std::max(0.0, entry.seconds - static_cast<double>(dt));
        if (tipsOpen_) {
            // Counted-down seconds are no longer whole: the label shows the second that is running (a
            // hair above a whole number, as the ticks' lengths leave it, does not count as the next one).
            if (auto label = entry.label.lock()) label->setString(remainText(std::ceil(entry.seconds - 1e-3)));
        }
        if (entry.seconds <= 0.0) {
            stopCountDown();
            updateBuffIcon();
            // Leaving at once is required: stopCountDown has emptied the vector this loop walks,
            // and the rebuild may have filled it again. Entries not yet reached in this tick lose
            // nothing, as a refill works out their time from the server clock.
            return;
        }
    }
}

// ---- factories ----

bool MainModel::isDragonBoneIndex(int btnIndex) {
    return std::find(std::begin(kDragonBoneIconConf), std::end(kDragonBoneIconConf), btnIndex) !=
           std::end(kDragonBoneIconConf);
}

std::string MainModel::buttonFrameName(int btnIndex) {
    // Index 7 gives "07.png" and 12 gives "12.png". A negative index gets no leading zero.
    return fmt::format("ui/mainpanel/icon/{}{}.png", btnIndex >= 0 && btnIndex < 10 ? "0" : "", btnIndex);
}

MainModel::CaptionedButton MainModel::createCaptionedButton(std::optional<std::string> skeleton,
                                                            const std::string& frame, std::string str,
                                                            float captionDrop, std::optional<engine::Vec2> pos,
                                                            std::optional<float> scale) {
    std::shared_ptr<engine::Widget> button;
    engine::Vec2 captionAt;
    if (skeleton) {
        auto box = engine::Layout::create();
        box->setContentSize({70.0f, 70.0f});
        // Its foot on the row's line, as a picture button's.
        box->setAnchorPoint({0.5f, 0.0f});
        box->setTouchEnabled(true);
        // The position and scale apply to the skeleton inside the box, not to the box; a picture
        // button ignores both. If no skeleton can be made for the name, the box and its caption
        // remain and can still be touched.
        createDragonBoneIcon(box.get(), *skeleton, pos, scale);
        const engine::Size s = box->getContentSize();
        // The box is 70 high, so the caption's centre is at 15.4. With the drop of 26 used for
        // index 6 it lies at -10.6, below the box's foot.
        captionAt = {s.width / 2, s.height * 0.22f - captionDrop};
        button = box;
    } else {
        auto image = engine::Button::create(frame, {}, {}, engine::TextureResType::Frame);
        // Centred across its slot as the skeleton container is, so that
        // neighbours of either kind keep their spacing; its foot on the
        // row's line, as the container's.
        image->setAnchorPoint({0.5f, 0.0f});
        const engine::Size s = image->getContentSize();
        captionAt = {s.width / 2, s.height * 0.15f};
        button = image;
    }
    auto text = createCaption(std::move(str), 16.0f, captionAt);
    // A caption longer than its button is drawn smaller, to keep on it.
    const float room = button->getContentSize().width;
    if (const float wide = text->getContentSize().width; room > 0 && wide > room) {
        // Shrinks in proportion and rounds down to stay within the width: 100 wide on a 70 wide
        // button gives 16 x 0.7 = 11.2, so size 11. Size 10 is the floor, so a caption 150 wide,
        // which would need 7, can still reach past its button.
        text->setFontSize(std::max(10.0f, std::floor(16.0f * room / wide)));
    }
    // A picture button's caption stays on its picture, however low it is
    // meant, a little above its foot: clear of a row right beneath.
    if (!skeleton) text->setPositionY(std::max(captionAt.y, text->getContentSize().height / 2.0f + kCaptionLift));
    button->addChild(text);
    return {button, text};
}

std::shared_ptr<engine::Text> MainModel::createCaption(std::string str, float fontSize, engine::Vec2 at) {
    return caption(std::move(str), fontSize, at);
}

std::shared_ptr<engine::Widget> MainModel::createBtnAndText(engine::Node* parent, int btnIndex, std::string btnName,
                                                            std::string str, ClickFunction btnClickFun,
                                                            std::optional<engine::Vec2> pos,
                                                            std::optional<float> scale) {
    // Index 6 shows the skeleton of index 5, its caption lower.
    std::optional<std::string> skeleton;
    if (isDragonBoneIndex(btnIndex)) skeleton = "a" + std::to_string(btnIndex == 6 ? 5 : btnIndex);
    auto button = createCaptionedButton(std::move(skeleton), buttonFrameName(btnIndex), std::move(str),
                                        btnIndex == 6 ? 26.0f : 0.0f, pos, scale)
                      .button;
    button->setPositionType(engine::Widget::PositionType::Percent);
    button->setName(std::move(btnName));
    // The click function is optional, and calling an empty std::function throws, so the wrapper
    // tests it at each click.
    auto onClick = [fn = std::move(btnClickFun)](engine::Widget* sender) {
        if (fn) fn(sender);
    };
    if (btnIndex == 1) {
        button->addClickEventListenerInstruction(std::move(onClick));
    } else {
        button->addClickEventListenerEx(std::move(onClick));
    }
    // Without a parent the button is held only by the returned pointer, which the caller then has
    // to keep.
    if (parent) parent->addChild(button);
    return button;
}

std::shared_ptr<engine::DragonBoneNode> MainModel::createDragonBoneIcon(engine::Node* parent, std::string_view pathstr,
                                                                        std::optional<engine::Vec2> pos,
                                                                        std::optional<float> scale) {
    // Tested before the parent is read and before the name becomes part of a path; a name with a
    // slash or a dot would otherwise point to other folders or files.
    if (!parent || !engine::ResourceFiles::isPlainName(pathstr)) {
        Log::logError("MainModel: no skeleton icon for", std::string(pathstr), parent ? "" : "(no parent)");
        return nullptr;
    }
    const engine::Size s = parent->getContentSize();
    const std::string base = "icon/dragonbone/" + std::string(pathstr);
    // The parent is passed in at creation, so there is no addChild here as there is for the other
    // widgets.
    auto node = engine::DragonBoneHelper::create(parent, pos.value_or(engine::Vec2(s.width / 2, s.height / 2)),
                                                 base + "_ske.json", base + "_tex.json");
    node->playIdle();
    node->setAnchorPoint({0.5f, 0.5f});
    if (scale) node->setScale(*scale);
    return node;
}

std::shared_ptr<engine::Widget> MainModel::createKillBossBtn(engine::Node* parent, std::string str, ClickFunction fun,
                                                             std::string btnName) {
    auto box = engine::Layout::create();
    box->setContentSize({110.0f, 110.0f});
    box->setAnchorPoint({0.5f, 0.5f});
    box->setTouchEnabled(true);
    box->setName(std::move(btnName));
    // The skeleton stands 10 units left of the box's middle, which is at 55.
    createDragonBoneIcon(box.get(), "killboss", engine::Vec2(45.0f, 55.0f), 1.1f);
    // The caption's foot stands at the box's foot: the caption lies inside the box.
    auto label = caption(std::move(str), 18.0f, {55.0f, 110.0f * 0.015f});
    // Replaces the centre anchor set by caption(). At a height of 1.65 a centred text would hang
    // half below the box.
    label->setAnchorPoint({0.5f, 0.0f});
    box->addChild(label);
    box->addClickEventListenerInstruction([fn = std::move(fun)](engine::Widget* sender) {
        if (fn) fn(sender);
    });
    if (parent) parent->addChild(box);
    return box;
}

// ---- forwarding and reset ----

void MainModel::updateExp(std::uint64_t exp) {
    // Stored before the window is looked up, so a meter that opens later can still read the latest
    // value through meterExp.
    meterExp_ = exp;
    // The cast gives null both when no such window is open and when the window found is of another
    // type.
    auto win = std::dynamic_pointer_cast<ExpAddWin>(UIManager::instance().find_window(ExpAddWin::kWindowName));
    if (win) win->updateExp(exp);
}

void MainModel::recodeTouchTime() {
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->aiSwitch().recodeTouchTime();
}

void MainModel::fini() {
    // Lets go of the widgets without hiding or changing them. unboundWindow_ is kept, so a HUD
    // already reported as lacking the strip is not logged again.
    forgetStrip();
    pending_.clear();
    meterExp_.reset();
}
