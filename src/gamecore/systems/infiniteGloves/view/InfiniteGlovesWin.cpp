/*
 * Draws the gloves window from the model and the gloves table, and turns clicks into requests. The
 * constructor binds the buttons and asks for the slot list; the model's handlers then call
 * refreshData, which redraws the holes, the glove and the skill. The glove step ends in
 * selectSlot, which fills the attribute list and calls needPanels to choose between equipping,
 * activating and raising a star. A click on a button changes no slot data itself, as the picture
 * follows from the server's reply. currentIndex_ carries the selection across refreshes and tells
 * the star button which slot to raise.
 */
#include "gamecore/systems/infiniteGloves/view/InfiniteGlovesWin.h"

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/infiniteGloves/config/InfiniteGlovesConfig.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

using IGConfig = InfiniteGlovesConfig;
using IGModel = InfiniteGlovesModel;

constexpr const char* kStarLit = "ui/infiniteGloves/star1.png";
constexpr const char* kStarGrey = "ui/infiniteGloves/star2.png";
// Unscaled; starRow adds a gap of 5 after each star and applies the scale to both.
constexpr float kStarWidth = 33.0f;

IGModel& model() { return IGModel::instance(); }

// A null root gives null, so lookups can be nested: if a panel is missing from the layout, its
// children come out as null too.
template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::Node* root, std::string_view name) {
    return root ? engine::seekWidgetByName<T>(root, name) : nullptr;
}

void show(const std::shared_ptr<engine::Widget>& w, bool on) {
    if (w) w->setVisible(on);
}

std::string value(int type, double v) { return tipstext::displayText(getAttributeValue(type, v)); }

}  // namespace

InfiniteGlovesWin::InfiniteGlovesWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // A name missing from the layout is skipped without notice. The listener holds a bare `this`,
    // so it must not run after the window is gone.
    auto bind = [this](const char* name, void (InfiniteGlovesWin::*fn)()) {
        if (auto w = seekWidgetByName(name)) {
            w->setTouchEnabled(true);
            w->addClickEventListener([this, fn](engine::Widget*) { (this->*fn)(); });
        }
    };
    bind("Button_close", &InfiniteGlovesWin::onClose);
    bind("Panel_glovesSkill", &InfiniteGlovesWin::onSkill);
    bind("Button_use", &InfiniteGlovesWin::onUse);
    bind("Button_active", &InfiniteGlovesWin::onActive);
    bind("Button_upStar", &InfiniteGlovesWin::onUpStar);
    // The skill in its first form.
    if (auto t = seekWidgetByName<engine::Text>("Text_nameSkill")) t->setString(kSkillHint);
    // The skill id is used for the icon after loadSkillConfig has succeeded for it; otherwise the
    // layout's own picture stays.
    if (const auto skill = IGConfig::getSoltSkill(IGModel::kGlovesIndex); skill && SkillConfig::loadSkillConfig(skill->skillId)) {
        if (auto icon = seekWidgetByName<engine::ImageView>("Image_iconSkill")) {
            icon->loadTexture(SkillConfig::get_skill_icon(skill->skillId));
        }
    }
    auto gloves = seekWidgetByName("Panel_gloves");
    // lights_ is keyed by slot number, the glove under 0 and the holes from 1, which is what
    // selectSlot compares with.
    lights_[IGModel::kGlovesIndex] = child(gloves.get(), "Image_light");
    auto holes = seekWidgetByName("Panel_hole");
    for (int i = 1; i <= IGConfig::getConfMaxHole(); ++i) {
        lights_[i] = child(child(holes.get(), fmt::format("Panel_hole_{}", i)).get(), "Image_light");
    }
    show(seekWidgetByName("Text_maxStarDec"), false);
    // These are the templates that selectSlot clones for its rows; they stay hidden themselves.
    for (const char* model : {"Panel_attrModel", "Panel_attrUpModel"}) show(seekWidgetByName(model), false);
    // Last, as the slots are drawn by refreshData once the reply to this arrives.
    IGModel::reqUIData();
}

void InfiniteGlovesWin::refreshData() {
    refreshHoles();
    refreshGlove();
    refreshSkill();
}

void InfiniteGlovesWin::refreshHoles() {
    // The effects are stopped through their handles before the panels holding them are emptied
    // below; a handle may be null.
    for (auto& e : holeEffects_) {
        if (e) e->remove();
    }
    holeEffects_.clear();
    auto holes = seekWidgetByName("Panel_hole");
    for (int i = 1; i <= IGConfig::getConfMaxHole(); ++i) {
        auto item = child(holes.get(), fmt::format("Panel_hole_{}", i));
        if (!item) continue;
        auto stars = child(item.get(), "Panel_stars");
        auto add = child(item.get(), "Image_addFlag");
        auto icon = child(item.get(), "Image_icon");
        auto bg = child(item.get(), "Image_bg");
        auto efft = child(item.get(), "Panel_efft");
        // The panels are reused from one refresh to the next, so each hole goes back to a blank
        // state before one of three cases fills it: inlaid, gem in the bag, or no gem.
        show(stars, false);
        show(add, false);
        show(icon, false);
        if (add) add->removeAllChildren();
        if (efft) efft->removeAllChildren();
        if (bg) bg->setNoticeVisibleState(false);
        const auto* entry = model().getSlotData(i);
        const auto needItem = IGConfig::getActiveNeedItem(i).value_or(0);
        if (entry) {
            show(stars, true);
            show(icon, true);
            if (bg) {
                bg->setTouchEnabled(true);
                bg->addClickEventListener([this, i](engine::Widget*) { selectSlot(i); });
                bg->setNoticeVisibleState(model().checkIsUpStarRedPoint(i));
            }
            if (stars) starRow(*stars, entry->star, IGConfig::getMaxStarNum(i), 0.6f);
            if (efft) {
                const auto size = efft->getContentSize();
                // Hole 1 plays effect 600 and hole 6 plays 605. The add mark uses 606, which is
                // where a hole 7 would land.
                holeEffects_.push_back(EffectManage::playUIEffectForEver(efft.get(), 599 + i, size.width / 2,
                                                                         size.height / 2, std::nullopt, {}, true));
            }
        } else if (!ItemModel::instance().getBagItemsById(needItem).empty()) {
            // Expired stacks count for the add mark (not for the red dots).
            show(add, true);
            if (add) {
                add->setTouchEnabled(true);
                // Sends the inlay request and nothing more; the hole changes its look when the
                // reply triggers a refresh.
                add->addClickEventListener([i](engine::Widget*) { IGModel::reqMosaic(i); });
                const auto size = add->getContentSize();
                holeEffects_.push_back(EffectManage::playUIEffectForEver(add.get(), 606, size.width / 2,
                                                                         size.height / 2 + 3, std::nullopt, {}, true));
            }
        } else if (bg) {
            bg->setTouchEnabled(true);
            bg->addClickEventListener([](engine::Widget*) { CenterNotice::addNotice(kNoGem); });
        }
    }
}

void InfiniteGlovesWin::setGloveImage(const char* path) {
    // Kept even when the icon widget is missing.
    gloveImage_ = path;
    if (auto icon = seekWidgetByName<engine::ImageView>("Image_glovesIcon")) icon->loadTexture(path);
}

// Three states follow from the model: no entry (not equipped), star 0 (equipped, not activated)
// and a higher star (active). Each sets its own panels and glove image.
void InfiniteGlovesWin::refreshGlove() {
    auto gloves = seekWidgetByName("Panel_gloves");
    auto starGloves = child(gloves.get(), "Panel_starGloves");
    auto bg = child(gloves.get(), "Image_bg");
    show(starGloves, false);
    if (bg) bg->setTouchEnabled(true);
    const auto* glove = model().getSlotData(IGModel::kGlovesIndex);
    if (glove) {
        show(seekWidgetByName("Panel_needGoods"), false);
        show(seekWidgetByName("Panel_activeOption"), true);
        if (glove->star != 0) {
            show(seekWidgetByName("Panel_equAndAct"), false);
            show(seekWidgetByName("Panel_upStar"), true);
            show(starGloves, true);
            if (starGloves) {
                int k = 1;
                // The children serve just as a count; the images are found by name. At star 3,
                // Image_star_1 to Image_star_3 are lit and the others grey.
                for (const auto& c : starGloves->getChildren()) {
                    (void)c;
                    if (auto img = child<engine::ImageView>(starGloves.get(), fmt::format("Image_star_{}", k))) {
                        img->loadTexture(k <= glove->star ? kStarLit : kStarGrey);
                    }
                    ++k;
                }
            }
            // False here means star 0 was drawn last, so this refresh shows the activation itself.
            // The old image then stays until playActiveEffect replaces it, and the next refresh
            // sets kGlove3 directly.
            if (isFirstActive_) {
                setGloveImage(kGlove3);
            } else {
                // The activation effect changes the image when it ends.
                isFirstActive_ = true;
            }
        } else {
            // Arms the case above: the next refresh with a star is taken as the activation.
            isFirstActive_ = false;
            setGloveImage(kGlove2);
        }
        show(starGloves, true);
        if (bg) bg->addClickEventListener([this](engine::Widget*) { selectSlot(IGModel::kGlovesIndex); });
    } else {
        show(seekWidgetByName("Panel_needGoods"), true);
        show(seekWidgetByName("Panel_activeOption"), false);
        setGloveImage(kGlove1);
        if (bg) bg->addClickEventListener([](engine::Widget*) {});
    }
    // Must come last: needPanels sets several of the panels shown or hidden above again, this time
    // for the selected slot, which may be a hole.
    selectSlot(currentIndex_);
}

void InfiniteGlovesWin::refreshSkill() {
    const auto* glove = model().getSlotData(IGModel::kGlovesIndex);
    // The same rule as for the glove: equipped at star 0 is not yet active, so the icon stays
    // grey.
    const bool active = glove && glove->star != 0;
    if (auto t = seekWidgetByName<engine::Text>("Text_nameSkill")) t->setString(active ? kSkillActive : kSkillHint);
    if (auto icon = seekWidgetByName("Image_iconSkill")) engineUIHelper::setIsGray(!active, icon.get());
}

// Makes `slot` the current one and redraws all that depends on it. For a hole without an entry
// there are no attributes, so the list and the fight value keep what they showed before; the glove
// always has a sum, if only its base.
void InfiniteGlovesWin::selectSlot(int slot) {
    // Set first, because needPanels at the end reads the slot from here.
    currentIndex_ = slot;
    for (const auto& [index, light] : lights_) show(light, index == slot);
    std::optional<IGModel::AttrMap> cur;
    std::optional<IGModel::AttrMap> next;
    if (slot == IGModel::kGlovesIndex) {
        cur = model().getGlovesAttr(0);
        next = model().getGlovesNextStarAttr(0);
    } else {
        cur = model().getMosaicAttr(slot);
        next = model().getMosaicNextAttr(slot);
    }
    if (auto name = seekWidgetByName<engine::Text>("Text_goodsName")) {
        const auto item = IGConfig::getActiveNeedItem(slot);
        // Without an item or its template the name text stays as it was.
        if (const auto* tpl = item ? ItemConfig::getItemById(*item) : nullptr) name->setString(tpl->name);
    }
    if (cur) {
        const auto* entry = model().getSlotData(slot);
        // Picks the list and the row template with the gain column. Slots at star 0 use the plain
        // ones.
        const bool gains = entry && entry->star > 0;
        auto list = seekWidgetByName<engine::ListView>(gains ? "ListView_starAttr" : "ListView_attr");
        auto tpl = seekWidgetByName(gains ? "Panel_attrUpModel" : "Panel_attrModel");
        // The two lists share their place: the other one is emptied.
        if (auto other = seekWidgetByName<engine::ListView>(gains ? "ListView_attr" : "ListView_starAttr")) {
            other->removeAllItems();
        }
        if (list && tpl) {
            // Emptied before filling, or each refresh would add the same rows again.
            list->removeAllItems();
            for (const auto& [type, v] : *cur) {
                auto row = tpl->clone();
                // The clone comes from a hidden template, so it has to be made visible.
                row->setVisible(true);
                if (auto t = child<engine::Text>(row.get(), "Text_type")) t->setString(tipstext::attrName(type));
                if (auto t = child<engine::Text>(row.get(), "Text_value")) t->setString(value(type, v));
                if (gains) {
                    auto up = child<engine::Text>(row.get(), "Text_upValue");
                    auto arrow = child(row.get(), "Image_arrow");
                    // The default iterator just fills the other branch; it is never read, since
                    // the line below tests `next` first.
                    const auto it = next ? next->find(type) : IGModel::AttrMap::const_iterator{};
                    // A type worth 120 now and 150 at the next star shows a gain of 30. At the
                    // maximum star both sums are equal, so the gain is 0 and its text and arrow
                    // are hidden. Rows come from the current sum, so a type found just in the next
                    // one gets no row.
                    const double diff = next && it != next->end() ? it->second - v : 0.0;
                    if (up) up->setString(value(type, diff));
                    show(up, diff > 0);
                    show(arrow, diff > 0);
                }
                list->pushBackCustomItem(row);
            }
        }
        if (auto fight = seekWidgetByName<engine::TextAtlas>("AtlasLabel_fight")) {
            fight->setString(std::to_string(ItemModel::countFightValue(IGModel::toList(*cur))));
        }
    }
    needPanels();
}

// Returns item id and count for the next star, mixing two rows as the model's red dot does: at
// star 3 the item is from row 3 and the count from row 4. At a maximum of 10 the count asked for
// star 11 is lowered to row 10. Missing values become 0, and a slot without an entry counts as
// star 0.
std::pair<int, int> InfiniteGlovesWin::upStarNeed(int slot) const {
    const auto* entry = model().getSlotData(slot);
    const int star = entry ? entry->star : 0;
    return {IGConfig::getCurrentStarNeedItem(slot, star).value_or(0),
            IGConfig::getNextStarNeedItemNum(slot, star + 1).value_or(0)};
}

void InfiniteGlovesWin::needPanels() {
    const int slot = currentIndex_;
    const auto* entry = model().getSlotData(slot);
    // Default state, which the cases below change where needed. Setting all four each time keeps a
    // former selection from showing through.
    show(seekWidgetByName("Panel_equAndAct"), true);
    show(seekWidgetByName("Panel_upSatrNeed"), true);
    show(seekWidgetByName("Panel_upStar"), false);
    show(seekWidgetByName("Text_maxStarDec"), false);
    auto setText = [this](const char* name, const std::string& text) {
        if (auto t = seekWidgetByName<engine::Text>(name)) t->setString(text);
    };
    // Reads `entry` without a test, so it may be called only where the slot has one. It captures
    // locals by reference and must not be kept beyond this call.
    auto upStarArea = [&](int s) {
        show(seekWidgetByName("Panel_equAndAct"), false);
        show(seekWidgetByName("Panel_upStar"), true);
        const auto [item, need] = upStarNeed(s);
        setText("Text_myUpSatrNum", std::to_string(ItemModel::instance().getItemCountById(item)));
        setText("Text_UpSatrNum", fmt::format("/{}", need));
        needSlot("Panel_needUpStarEqu", item);
        if (auto p = seekWidgetByName("Panel_starLevel")) starRow(*p, entry->star, IGConfig::getMaxStarNum(s), 1.0f);
        // At the last star the text about the maximum takes the place of the cost.
        if (entry->star >= IGConfig::getMaxStarNum(s)) {
            show(seekWidgetByName("Text_maxStarDec"), true);
            show(seekWidgetByName("Panel_upSatrNeed"), false);
        }
    };
    if (slot == IGModel::kGlovesIndex) {
        const int gloveItem = IGConfig::getActiveNeedItem(slot).value_or(0);
        if (!entry) {
            show(seekWidgetByName("Panel_needGoods"), true);
            show(seekWidgetByName("Panel_activeOption"), false);
            show(seekWidgetByName("Panel_starGloves"), false);
            setText("Text_myNum", std::to_string(ItemModel::instance().getItemCountById(gloveItem)));
            // Equipping takes one item, the same count that checkIsEquRedPoint and onUse test for.
            setText("Text_num", "/1");
            needSlot("Panel_needEqu", gloveItem);
            if (auto b = seekWidgetByName("Button_use")) b->setNoticeVisibleState(model().checkIsEquRedPoint(0));
        } else if (entry->star == 0) {
            show(seekWidgetByName("Panel_needGoods"), false);
            show(seekWidgetByName("Panel_starGloves"), false);
            show(seekWidgetByName("Panel_activeOption"), true);
            // This dot follows the gems rather than an item count: it lights once all holes are
            // filled.
            if (auto b = seekWidgetByName("Button_active")) b->setNoticeVisibleState(model().getIsCanActive());
        } else {
            show(seekWidgetByName("Panel_starGloves"), true);
            upStarArea(slot);
            // The glove has a stricter test than a hole: the holes' stars count as well as the
            // items.
            if (auto b = seekWidgetByName("Button_upStar")) b->setNoticeVisibleState(model().checkGlovesIsUpStarRedPoint());
        }
        return;
    }
    // A hole is handled here; the glove has returned above. Star 0 and no entry both fall through
    // to the item for inlaying.
    if (entry && entry->star > 0) {
        upStarArea(slot);
        if (auto b = seekWidgetByName("Button_upStar")) b->setNoticeVisibleState(model().checkIsUpStarRedPoint(slot));
        return;
    }
    needSlot("Panel_needUpStarEqu", IGConfig::getActiveNeedItem(slot).value_or(0));
}

void InfiniteGlovesWin::starRow(engine::Widget& panel, int star, int maximum, float scale) {
    // The row is built anew on each call, so a changed star or maximum needs no matching with old
    // images.
    panel.removeAllChildren();
    const auto size = panel.getContentSize();
    // The width follows the number of stars: 10 stars take 10 * 38 = 380 at scale 1 and 228 at
    // 0.6. A maximum of 0 gives width 0 and no images.
    panel.setContentSize({maximum * (kStarWidth + 5) * scale, size.height});
    for (int k = 1; k <= maximum; ++k) {
        auto img = engine::ImageView::create(k <= star ? kStarLit : kStarGrey);
        img->setScale(scale);
        // Half a star in, then 38 per star: at scale 1 the first sits at 16.5 and the second at
        // 54.5.
        img->setPosition({(kStarWidth / 2 + (k - 1) * (kStarWidth + 5)) * scale, size.height / 2});
        panel.addChild(img);
    }
}

void InfiniteGlovesWin::needSlot(const char* panelName, int itemId) {
    auto panel = seekWidgetByName(panelName);
    if (!panel) return;
    // Removes the slot of the last refresh, which would otherwise stay beneath the new one.
    panel->removeAllChildren();
    auto slot = BagSlot::create();
    slot->view->setScale(0.8f);
    slot->view->setAnchorPoint({0.5f, 0.5f});
    const auto size = panel->getContentSize();
    slot->view->setPosition({size.width / 2, size.height / 2});
    slot->setIconByItemId(itemId);
    // The id is copied into the listener, as the argument is gone by the time of a click.
    slot->setClickEvent([itemId] { TipsModel::instance().openTipsByItemId(itemId); });
    panel->addChild(slot->view);
    // Just the view goes into the panel, so the slot object itself is held here, one per panel;
    // the entry for an earlier item is replaced.
    needSlots_[panelName] = slot;
}

void InfiniteGlovesWin::onUse() {
    // An equipped glove has an entry already, so a repeated click sends nothing.
    if (model().getSlotData(IGModel::kGlovesIndex)) return;
    const int item = IGConfig::getActiveNeedItem(IGModel::kGlovesIndex).value_or(0);
    // The glove is equipped with the same request as a gem, as slot 0. Without the item the click
    // has no effect and gives no notice.
    if (ItemModel::instance().getItemCountById(item) >= 1) IGModel::reqMosaic(IGModel::kGlovesIndex);
}

void InfiniteGlovesWin::onActive() {
    // The same test that lights the button's dot, so a lit dot and a sent request go together.
    if (model().getIsCanActive()) {
        IGModel::reqActive();
    } else {
        CenterNotice::addNotice(kNeedGems);
    }
}

void InfiniteGlovesWin::onUpStar() {
    const auto* entry = model().getSlotData(currentIndex_);
    // The button serves whichever slot is selected; one that is empty or at star 0 sends nothing.
    if (!entry || entry->star == 0) return;
    // The same figures that needPanels displays, so the check agrees with the count on screen.
    const auto [item, need] = upStarNeed(currentIndex_);
    if (ItemModel::instance().getItemCountById(item) >= need) {
        IGModel::reqUpStar(currentIndex_);
    } else {
        CenterNotice::addNotice(kNoItems);
    }
}

void InfiniteGlovesWin::onSkill() {
    const auto skill = IGConfig::getSoltSkill(IGModel::kGlovesIndex);
    if (!skill) return;
    // Null when the window could not be shown or is of another type; then there is nothing to
    // fill.
    if (auto* tips = dynamic_cast<SkillTips*>(UIManager::instance().showWindow(SkillTips::kWindowName).get())) {
        UserSkill us;
        us.skillId = skill->skillId;
        us.level = skill->level;
        tips->initView(us, skill->level, false, false, true);
    }
}

void InfiniteGlovesWin::onClose() {
    UIManager::instance().hide_window(kWindowName);
    // Closing takes the role window down as well.
    UIManager::instance().hide_window(RoleWinView::kWindowName);
}

void InfiniteGlovesWin::playMosaicEffect() {
    auto icon = seekWidgetByName("Image_glovesIcon");
    if (!icon) return;
    icon->removeAllChildren();
    const auto size = icon->getContentSize();
    // Drops the handles of the effects whose nodes were just removed from the icon, so the list
    // holds the current ones.
    gloveEffects_.clear();
    gloveEffects_.push_back(
        EffectManage::playUIEffect(icon.get(), 607, size.width / 2 - 1, size.height / 2 + 17, std::nullopt, {}, true));
}

// Plays two effects in a row: when 608 ends, its callback starts 609 and sets the active glove
// image, the change that refreshGlove put off.
void InfiniteGlovesWin::playActiveEffect() {
    auto icon = seekWidgetByName("Image_glovesIcon");
    if (!icon) return;
    icon->removeAllChildren();
    const auto size = icon->getContentSize();
    // A weak pointer lets the callbacks see whether the icon still exists, without keeping it
    // alive after the window closes.
    std::weak_ptr<engine::Widget> weak = icon;
    gloveEffects_.clear();
    gloveEffects_.push_back(EffectManage::playUIEffect(
        icon.get(), 608, size.width / 2 - 3, size.height / 2 + 33, std::nullopt,
        [weak, size] {
            // The window may have gone while the effect played: only an open one is drawn on.
            auto target = weak.lock();
            // The window is looked up again by name instead of capturing `this`, which could be
            // gone by then.
            auto* win = dynamic_cast<InfiniteGlovesWin*>(UIManager::instance().find_window(kWindowName).get());
            if (!target || !win) return;
            win->gloveEffects_.push_back(EffectManage::playUIEffect(
                target.get(), 609, size.width / 2, size.height / 2, std::nullopt,
                [weak] {
                    // Clears the icon once the second effect has ended.
                    if (auto t = weak.lock()) t->removeAllChildren();
                },
                true));
            // Runs as 609 starts, so the new image appears beneath that effect and not after it.
            win->setGloveImage(kGlove3);
        },
        true));
}
