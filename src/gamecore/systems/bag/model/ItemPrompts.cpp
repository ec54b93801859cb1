// What the bag tells the player when it changes: the item-get and
// flying-coin effects (one shared queue played every 0.2 s), the quick-equip,
// VIP card, material, experience-jade and level-up pill prompts, the bag red
// dot, and the currency changes.
#include <fmt/format.h>

#include <algorithm>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionJump.h"
#include "engine/ui/ImageView.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bag/view/BagTabs.h"
#include "gamecore/systems/common/ui/EquipDialog.h"
#include "gamecore/systems/common/ui/MaterialDialog.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/view/TanchuangTips.h"
#include "outside/ItemCategory.h"
#include "outside/MaterialTipIds.h"
#include "outside/RichTextHelper.h"
#include "outside/VipcardModel.h"
#include "outside/tujianModel.h"
#include "outside/wonderfulActivityModel.h"

namespace {

constexpr const char* kOwner = "ItemModel:";
constexpr const char* kNoTemplate = "配置表找不到该物品信息";
// Matched by position with VipcardModel::getInfo(): entry i of that list belongs to kVipCards[i].
// The loops below are bounded by the info list, so it must not hold more than these three entries,
// and a reordering here changes which card's state is tested.
constexpr int kVipCards[] = {50004, 50005, 50006};

// Takes the value of the first static attribute and no other. A null row or an empty attribute
// list gives 0, so such an item compares as the weakest.
double firstStatic(const ItemRow* row) { return row && !row->staitcAttrs.empty() ? row->staitcAttrs.front().value : 0.0; }

// Without a hero, or before the level is known, this gives 0. showRedPoint then lights up for no
// unidentified equipment whose level is above 0.
int heroLevel() {
    const auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getLevel().value_or(0) : 0;
}

}  // namespace

// ---- the effect queue ----

bool ItemModel::effectTimerRunning() const { return effectTimer_ && !effectTimer_->isIdle(); }

// Plays one waiting entry per tick. The timer stops on the first tick that finds the queue empty,
// not right after the last entry, which keeps the spacing: if a lone effect plays at 0 s, one
// arriving at 0.1 s still waits for the tick at 0.2 s.
void ItemModel::playNextEffect() {
    auto entry = effectQueue_ ? effectQueue_->pop() : std::nullopt;
    if (!entry) {
        if (effectTimer_) effectTimer_->stop();
        effectTimer_.reset();
        return;
    }
    // Each entry is played by the player of its own kind, whichever kind
    // started the timer.
    if (entry->coin) {
        runGetMoneyEffect(*entry->coin);
    } else if (entry->stack) {
        runGetEffect(entry->stack);
    }
}

// Starts the timer when none is running and plays the first entry at once, so a lone effect has no
// delay. While the timer runs, a new effect just joins the queue.
void ItemModel::showGetEffect(const Stack& stack) {
    if (!stack) return;
    if (!effectQueue_) effectQueue_ = std::make_unique<StructQueue<GetEffect>>();
    const int id = stack->itemId;
    // Compares item ids, not series, and looks at waiting entries alone. Two stacks of one item
    // share an effect while the first waits, but an icon already in flight does not block another.
    if (effectQueue_->any([id](const GetEffect& e) { return e.stack && e.stack->itemId == id; })) return;
    if (!effectTimerRunning()) {
        // Must be pushed before playNextEffect below, which pops from the queue: on an empty queue
        // it would stop the timer that was just started.
        effectQueue_->push({stack, std::nullopt});
        coinTimer_ = false;
        effectTimer_ = Timer::create();
        effectTimer_->start(kEffectInterval, [](float) { instance().playNextEffect(); });
        playNextEffect();
        return;
    }
    // The count is tested before the push, so up to kEffectWaitCap + 1 entries can wait. Beyond
    // that the effect is dropped and the player simply sees no animation for it.
    if (effectQueue_->getCount() <= kEffectWaitCap) effectQueue_->push({stack, std::nullopt});
}

// Shares the queue and timer with showGetEffect but has no duplicate test, so two equal coin
// effects both play.
void ItemModel::showMoneyEffect(MoneyEffect effect) {
    if (!effectQueue_) effectQueue_ = std::make_unique<StructQueue<GetEffect>>();
    if (!effectTimerRunning()) {
        effectQueue_->push({nullptr, std::move(effect)});
        coinTimer_ = true;
        effectTimer_ = Timer::create();
        effectTimer_->start(kEffectInterval, [](float) { instance().playNextEffect(); });
        playNextEffect();
        return;
    }
    if (effectQueue_->getCount() <= kEffectWaitCap) effectQueue_->push({nullptr, std::move(effect)});
}

void ItemModel::runGetEffect(const Stack& stack) {
    const ItemRow* row = stack ? ItemConfig::getItemById(stack->itemId) : nullptr;
    if (!row) {
        Log::logError(kOwner, kNoTemplate);
        return;
    }
    auto* root = UIManager::instance().get_ui_root();
    if (!root) return;
    auto slot = BagSlot::create();
    // The slot's colour comes from the item's template, which is why an item without one is logged
    // and skipped above.
    slot->setIconByItemId(stack->itemId, row->color);
    auto node = slot->view;
    node->setName(kEffectName);
    const float h = WIN_SIZE.height;
    // Start and pop-up heights scale with the window: at a height of 720 the icon rises from y
    // 273.6 to 396. The end of the flight at (940, 590) is fixed.
    node->setPosition(engine::Vec2(645.0f, 0.38f * h));
    node->setScale(0.1f);
    root->addChild(node, kEffectZOrder);
    using namespace engine;
    // Runs 0.1 + 0.3 + 0.7 = 1.1 s in all. With a new entry every 0.2 s several icons overlap, so
    // each has its own node that removes itself at the end.
    node->runAction(Sequence::create({
        Spawn::create({MoveTo::create(0.1f, Vec2(553.0f, 0.55f * h)), ScaleTo::create(0.1f, 1.0f)}),
        DelayTime::create(0.3f),
        Spawn::create({MoveTo::create(0.7f, Vec2(940.0f, 590.0f)), ScaleTo::create(0.7f, 0.1f)}),
        // The slot object lives as long as its view: the action holds it.
        CallFunc::create([slot] {}),
        RemoveSelf::create(),
    }));
}

void ItemModel::runGetMoneyEffect(const MoneyEffect& effect) {
    auto* layer = SceneManager::instance().getSceneEffectRoot();
    // The entry has already left the queue here, so without an effect layer it is lost rather than
    // tried again.
    if (!layer) return;
    auto image = engine::ImageView::create(effect.icon);
    image->setName(kCoinEffectName);
    using namespace engine;
    // The points follow from the effect's position. For (100, 300) the icon starts at (150, 230),
    // curves by way of control point (225, 355) to (300, 80), rests 0.3 s and then flies to (400,
    // 560).
    const Vec2 start(effect.x + 50.0f, effect.y - 70.0f);
    const Vec2 end(start.x + 150.0f, start.y - 150.0f);
    const Vec2 control(start.x + 75.0f, start.y + 125.0f);
    image->setPosition(start);
    layer->addChild(image, kEffectZOrder);
    image->runAction(Sequence::create({
        EaseInOut::create(BezierTo::create(1.0f, start, control, end), 0.5f),
        DelayTime::create(0.3f),
        MoveTo::create(0.7f, Vec2(start.x + 250.0f, start.y + 330.0f)),
        RemoveSelf::create(),
    }));
}

// ---- the bag red dot and the other features' dots ----

bool ItemModel::showRedPoint() {
    auto& equip = EquipModel::instance();
    const int level = heroLevel();
    bool on = false;
    for (const auto& s : *bag_) {
        if (!s) continue;
        if (isEquip(s->itemId)) {
            const ItemRow* row = ItemConfig::getItemById(s->itemId);
            // An unknown identification state counts as unidentified. Such equipment lights the
            // dot once the hero's level reaches the template's; identified equipment does so when
            // EquipModel finds it can be exchanged for what is worn.
            const bool identified = s->isTest().value_or(false);
            if (!identified && row && row->level <= level) on = true;
            if (identified && equip.isCanExchangeWear(*s)) on = true;
        } else if (isFullJingYanYu(*s)) {
            on = true;
        }
        if (on) break;
    }
    // Written for both results, so this call also puts the dot out when nothing in the bag
    // qualifies any more.
    MainPanel::setSysNoticeState(winnames::bagWin, on);
    equip.checkShowRedPoint();
    return on;
}

void ItemModel::checkNoticeItem() {
    auto& menu = MenuItemModel::instance();
    menu.solveUpstepWin();
    menu.solveXiuwei();
    tujianModel::instance().solveNotice();
    menu.solveFabao();
    wonderfulActivityModel::instance().checkShowRedPoint();
}

// Works through the changes one by one, so the bag is scanned again for each currency in the map.
// A change of noBindCoin refreshes the red dot and nothing else.
void ItemModel::onHeroPropChange(const Value::Map& changes) {
    for (const auto& [name, value] : changes) {
        (void)value;
        if (name != "bindCoin" && name != "noBindCoin" && name != "bindYuanBao" && name != "noBindYuanBao") continue;
        showRedPoint();
        if (name == "bindCoin") {
            updateCoin();
            // The equipment growth pages show costs and can-strengthen marks by it.
            EquipModel::instance().updateCoin();
        }
        if (name == "bindYuanBao" || name == "noBindYuanBao") updateYuanbao();
    }
}

// A closed window gives a null pointer, which the cast passes on as null, so the call does
// nothing. The same holds for updateYuanbao.
void ItemModel::updateCoin() {
    auto win = UIManager::instance().find_window(winnames::bagWin);
    if (auto* bag = dynamic_cast<BagTabs*>(win.get())) bag->updateCoin();
}

void ItemModel::updateYuanbao() {
    for (const char* name : {winnames::upStepWin, winnames::wonderfulActivity}) {
        auto win = UIManager::instance().find_window(name);
        if (auto* view = dynamic_cast<YuanbaoView*>(win.get())) view->updateYuanbao();
    }
}

// ---- prompts ----

void ItemModel::openQuickEquip(const Stack& stack) {
    if (!stack) return;
    // A prompt that opens by itself: in turn with the other such windows, on
    // the prompt layer; the newest item's when its turn comes.
    SelfOpenQueue::offerPrompt(EquipDialog::kWindowName, [stack] {
        // Looked up when the prompt's turn comes, not when it is offered. Without a template the
        // dialog still opens, with an empty name and the plain item category.
        const ItemRow* row = ItemConfig::getItemById(stack->itemId);
        const auto category = row ? getCategoryByType(row->type) : std::nullopt;
        EquipDialog::show(*stack, row ? row->name : std::string(), category.value_or(ItemCategory::Item));
        // Tells the queue whether the dialog really opened.
        return UIManager::instance().find_window(EquipDialog::kWindowName) != nullptr;
    });
}

// Two separate checks follow the early returns: equipment by its first attribute, then VIP cards
// by their state. The level limit and the last-equipped series rule out both.
void ItemModel::checkQuickEquip(const Stack& stack) {
    if (!stack) return;
    auto& misc = MiscCC::instance();
    // While getLingqiPop() is still 0, an item with a lingqi id passes the level limit. The value
    // 1 is sent at once, before it is known whether a prompt follows.
    const bool firstGuardian = misc.getLingqiPop() == 0 && EquipConfig::isLingqiId(stack->itemId);
    if (firstGuardian) {
        misc.send_relive(slingqiPop, 1);
    } else if (heroLevel() > MonsterConfig::getEntitySizeConfig().equipShowLv) {
        return;
    }
    auto& equip = EquipModel::instance();
    if (equip.getLastEquipSeries() == stack->series) return;
    const ItemRow* row = ItemConfig::getItemById(stack->itemId);
    if (row && getCategoryByType(row->type) == ItemCategory::Equip) {
        // Stays 0 unless the same item id is worn. Both values come from templates, so a worn copy
        // always ties: with a first attribute of 120, 120 > 0 prompts when none is worn, while 120
        // > 120 does not when one is.
        double worn = 0;
        for (const auto& w : equip.getEquiInfo()) {
            if (w && w->itemId == stack->itemId) {
                worn = firstStatic(ItemConfig::getItemById(w->itemId));
                break;
            }
        }
        if (firstStatic(row) > worn) {
            openQuickEquip(stack);
            if (stack->itemId >= 110 && stack->itemId <= 119) {
                if (auto hud = MainPanel::find()) hud->updateCollectPercent();
            }
        }
    }
    const auto& cards = VipcardModel::instance().getInfo();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (stack->itemId == kVipCards[i] && cards[i].state == 1) openQuickEquip(stack);
    }
}

// Makes the same card test as checkQuickEquip, but without its level limit and its last-equipped
// series check.
void ItemModel::needShowVipCardDialog(const Stack& stack) {
    if (!stack) return;
    const auto& cards = VipcardModel::instance().getInfo();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].state == 1 && stack->itemId == kVipCards[i]) openQuickEquip(stack);
    }
}

// Inside a dungeon the stack is put aside in arrival order, repeats included, until
// showAllMaterialDialog is called. That method does not look at the scene itself, so its caller
// chooses the moment.
void ItemModel::needShowMaterialDialog(const Stack& stack) {
    if (!stack || !MaterialTipIds::contains(stack->itemId)) return;
    if (SceneManager::instance().isFuben()) {
        if (!deferredMaterials_) deferredMaterials_.emplace();
        deferredMaterials_->push_back(stack);
        return;
    }
    MaterialDialog::show(*stack);
}

void ItemModel::showAllMaterialDialog() {
    if (!deferredMaterials_) return;
    // Moved out and reset before the first dialog, so a stack deferred while these are shown goes
    // into a fresh list and cannot disturb the loop.
    const BagList waiting = std::move(*deferredMaterials_);
    deferredMaterials_.reset();
    for (const auto& stack : waiting) MaterialDialog::show(*stack);
}

// A given list is used as it stands, and an empty one merely closes the tip; the bag is searched
// only when no list is passed.
void ItemModel::checkAndShowJingYanYuTip(std::optional<BagList> stacks) {
    BagList list;
    if (stacks) {
        list = std::move(*stacks);
    } else {
        // Two passes keep the order: full kJadeItem stacks come before kFullJadeItem ones. The
        // order matters because the front of the list is the jade that the tip opens.
        for (const auto& s : *bag_) {
            if (s && s->itemId == kJadeItem && isFullJingYanYu(*s)) list.push_back(s);
        }
        for (const auto& s : *bag_) {
            if (s && s->itemId == kFullJadeItem) list.push_back(s);
        }
    }
    // Cleared and closed before the empty test, so an outdated tip also disappears when no full
    // jade is left.
    needJingYanYuTips_ = false;
    tanchuangTips::closeJingYanYuTip();
    if (list.empty()) return;
    MainPanel::setSysNoticeState(winnames::bagWin, true);
    if (SceneManager::instance().get_cur_fuben() != 0) {
        // Only the flag is kept, not the list, so a later call has to supply or collect the jades
        // again.
        needJingYanYuTips_ = true;
        return;
    }
    std::vector<tanchuangTips::JadeItem> items;
    for (const auto& s : list) items.push_back({s->itemId, s->colorLv});
    // Whichever jade the tip reports back, the window opens with this one; the callback ignores
    // its argument.
    const Stack first = list.front();
    // Waits its turn behind the windows the client opened by itself.
    SelfOpenQueue::offerTip(
        tanchuangTips::kJadeTipKey,
        [items = std::move(items), first] {
            return tanchuangTips::openJingYanYuTip(items, "温馨提示", "经验玉存储已满", [first](const tanchuangTips::JadeItem&) {
                UIManager::instance().showWindow(winnames::jingyanyu, std::any(first));
            });
        },
        [] { return tanchuangTips::jingYanYuTip() != nullptr; });
}

// The level is captured now, so the delayed check uses the level passed here even if the hero has
// gained another since.
void ItemModel::levelUpTips(int level) {
    if (!levelUpCb_) levelUpCb_ = Callback::create();
    levelUpCb_->start(kLevelUpTipsDelay, [level](float) { instance().showLevelUpDialog(level); });
}

void ItemModel::showLevelUpDialog(int level) {
    const auto& rows = ItemConfig::getLevelUpItems();
    const LevelUpItemRow* pick = nullptr;
    for (const auto& r : rows) {
        // Picks the highest maxlevel not above the hero's level, the later row winning a tie. With
        // rows 50, 60 and 70 at level 65 it takes 50, then 60, and skips 70.
        if (r.maxlevel <= level && (!pick || r.maxlevel >= pick->maxlevel)) pick = &r;
    }
    // There is no fallback: if the picked pill is not in the bag, a lower one that is there is not
    // offered.
    if (!pick || getItemCountById(pick->itemid) <= 0) return;
    if (SceneManager::instance().get_cur_fuben() > 0) {
        needLevelUpTips_ = true;
        return;
    }
    needLevelUpTips_ = false;
    const std::string first = fmt::format("您拥有一颗{0}级直升丹，可以在{0}级以下（包括{0}级）直接提升一级。\n", pick->maxlevel);
    const std::string text = RichTextHelper::elementMarkup(RichTextHelper::label(first, 20, 0x32373b, 255, "font0.ttf")) +
                             RichTextHelper::elementMarkup(RichTextHelper::label(
                                 "     现在是使用的最佳时期，是否立即使用？\n", 20, 0x32373b, 255, "font0.ttf"));
    // Copied out so that the queued functions hold a plain id and no pointer into the config rows.
    const int pill = pick->itemid;
    // An offer that opens by itself: in turn with the other such windows. A
    // turn that comes inside a dungeon holds it back for the field again.
    SelfOpenQueue::offer(TanchuangTips::kWindowName, [text, pill] {
        auto& bag = instance();
        // Checked again because the pill may have been used while the offer waited its turn.
        if (bag.getItemCountById(pill) <= 0) return false;
        if (SceneManager::instance().get_cur_fuben() > 0) {
            bag.needLevelUpTips_ = true;
            return false;
        }
        auto hide = [] { UIManager::instance().hide_window(TanchuangTips::kWindowName); };
        auto win = UIManager::instance().showWindowAs<TanchuangTips>(TanchuangTips::kWindowName);
        if (!win) return false;
        win->showTipsWin(
            text, std::string("提示"), hide,
            [pill, hide] {
                // The dialog closes before the pill is used. The series is looked up at the click,
                // since the stack present when the offer was made may be gone.
                hide();
                auto& items = instance();
                items.useItem(items.getSeriesById(pill), 0);
            },
            std::string("我再想想"), std::string("立即使用"));
        return true;
    });
}
