/*
 * Shows the anqi positions and plays the result of each train on two turning discs. The
 * constructor binds the widgets and asks for the list, whose reply comes back through AnQiModel to
 * updateView. Train requests go out through loop_, and a successful reply arrives in showAction,
 * which turns the discs, redraws and schedules the loop's next step. updateView takes its numbers
 * from AnQiModel, AnQiConfig and the bag, so it can be repeated without changing anything but the
 * display.
 */
#include "gamecore/systems/anqi/view/AnQiWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/anqi/config/AnQiConfig.h"
#include "gamecore/systems/anqi/control/AnQiCC.h"
#include "gamecore/systems/anqi/model/AnQiModel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"

// The base class is built before the members, so requiredWidget can already be used in the
// initialiser of loop_.
AnQiWin::AnQiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      loop_([] { AnQiCC::instance().RequestXiuLianAnQi(); }, requiredWidget<engine::Button>("auto_xiulian")) {
    requiredWidget<engine::Button>("closeBtn")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        lines_[i] = {requiredWidget<engine::Text>(fmt::format("attr_{}", k)),
                     requiredWidget<engine::Text>(fmt::format("level_{}", k)),
                     requiredWidget<engine::Text>(fmt::format("exp_{}", k)),
                     requiredWidget<engine::Text>(fmt::format("upFlag_{}", k)),
                     makeFill(k)};
    }
    fight_ = requiredWidget<engine::Text>("fightValue");
    cost_ = requiredWidget<engine::Text>("costText");
    name_ = requiredWidget<engine::Text>("nameText");
    level_ = requiredWidget<engine::Text>("levelText");
    consume_ = requiredWidget<engine::Widget>("panel_consume");
    max_ = requiredWidget<engine::Widget>("showMax");
    outer_ = requiredWidget<engine::Widget>("Image_zhuanPan");
    inner_ = requiredWidget<engine::Widget>("Image_zhuanpan2");
    skip_ = requiredWidget<engine::CheckBox>("CheckBox");
    // The box takes its state from the model before the listener is added; from then on a change
    // of the box is written back to the model.
    skip_->setSelected(AnQiModel::instance().getTiaoGuoTag());
    skip_->addEventListener([](engine::CheckBox*, engine::CheckBox::EventType t) {
        AnQiModel::instance().setTiaoGuoTag(t == engine::CheckBox::EventType::Selected);
    });
    // Position 1's item and count stand for the whole window; updateView reads the same pair for
    // the cost text.
    const auto [item, count] = AnQiConfig::getXiaoHaoIdAndCount();
    slot_ = BagSlot::create();
    slot_->view->setScale(0.8f);
    slot_->setIconByItemId(item);
    slot_->setClickEvent([item = item] { TipsModel::instance().openTipsByItemId(item); });
    requiredWidget<engine::Widget>("Panel_material")->addChild(slot_->view);
    centre_ = EffectManage::playUIEffectForEver(
        requiredWidget<engine::Widget>("Panel_effect").get(), kCentreEffect, kCentreX, kCentreY, std::nullopt,
        [](const std::shared_ptr<CsbFileEffect>& e) { e->setScale(kCentreScale); }, true);
    // Both train buttons react when the finger goes down, not on release. fn is copied into the
    // listener, so it outlives this constructor.
    auto onTouchDown = [](const std::shared_ptr<engine::Button>& b, std::function<void()> fn) {
        b->addTouchEventListener([fn](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::Began) fn();
        });
    };
    onTouchDown(requiredWidget<engine::Button>("auto_xiulian"), [this] { onAuto(); });
    onTouchDown(requiredWidget<engine::Button>("xiulian"), [this] { onOnce(); });
    // Sent last, when the widgets that updateView writes to are bound. Until a list is there, the
    // position lines keep the texts of the layout.
    AnQiCC::instance().RequestAnQiData();
}

// Builds the fill of one position and returns it, so that updateView can move it up and down. The
// fill moves in the coordinates of the clipping node, whose origin is the centre of the face.
std::shared_ptr<engine::Widget> AnQiWin::makeFill(int position) {
    // The fill rises inside the slot's round inside: a clipping node centred
    // on the slot's face, shaped by the disc of its stencil, under the
    // position's name.
    auto slot = requiredWidget<engine::Widget>(fmt::format("Image_slot{}", position));
    engine::WidgetPtr face = engine::seekWidgetByName(slot.get(), "slot_bg");
    if (!face) face = slot;
    const engine::Size size = face->getContentSize();
    auto stencil = engine::Sprite::create(kFillStencil);
    stencil->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    auto clip = engine::ClippingNode::create(stencil);
    clip->setName(fmt::format("fillClip_{}", position));
    clip->setAlphaThreshold(kFillAlphaThreshold);
    clip->setPosition(size.width / 2, size.height / 2);
    auto fill = engine::ImageView::create(fmt::format("ui/anqi/effect{}.png", position));
    fill->setName(fmt::format("fill_{}", position));
    fill->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    fill->setPositionY(kFillFull);
    clip->addChild(fill);
    face->addChild(clip, 0);
    // The clipping node has order 0, so order 1 keeps the name above the fill.
    if (auto name = engine::seekWidgetByName(face.get(), fmt::format("name_{}", position))) name->setLocalZOrder(1);
    return fill;
}

// Null when the window is not open or is not an AnQiWin, so callers have to test the result.
AnQiWin* AnQiWin::find() { return dynamic_cast<AnQiWin*>(UIManager::instance().find_window(kWindowName).get()); }

void AnQiWin::destroy() {
    // The pending step is cancelled before the base class takes the window down, so that the loop
    // does not go on for a closed window.
    loop_.cancelPending();
    GUIWindow::destroy();
}

// Extra angle in degrees for the inner disc, on top of the position's sector. Gains of 2, 3 and 5
// have their own angle; other gains share 0.
float AnQiWin::gainOffset(int gain) {
    switch (gain) {
        case 2: return 150;
        case 3: return 75;
        case 5: return 30;
        default: return 0;
    }
}

// Lines go by place in the list, not by entry id: entry i uses table position i + 1, name i and
// line i. Without a list just the totals at the end are drawn, with overall level 0.
void AnQiWin::updateView() {
    const auto& list = AnQiModel::instance().getAnQiData();
    AttributeList current;
    if (list) {
        for (std::size_t i = 0; i < list->size() && i < lines_.size(); ++i) {
            const auto& e = (*list)[i];
            const auto* levels = AnQiConfig::getLevelConfByIndex(static_cast<int>(i) + 1);
            // A level past the table reads its last row, as the top.
            if (!levels || levels->empty() || e.level < 1) continue;
            // Levels count from 1 and rows from 0, so level 4 reads row 3. With 10 rows, level 12
            // is cut to 10 and reads row 9.
            const int at = std::min(e.level, static_cast<int>(levels->size()));
            const auto& row = (*levels)[static_cast<std::size_t>(at - 1)];
            const Attribute a = row.attrs.empty() ? Attribute{} : row.attrs.front();
            current.push_back(a);
            auto& l = lines_[i];
            l.attr->setString(fmt::format("{}: {}{}", kNames[i], tipstext::attrName(a.type),
                                          static_cast<long long>(a.value)));
            l.level->setString(fmt::format("{}Lv {}", kNames[i], e.level));
            const bool top = e.level >= static_cast<int>(levels->size());
            l.up->setVisible(!top);
            // At the top there is no next row, so this branch has to leave the step before
            // levels[e.level] is read below.
            if (top) {
                l.exp->setString("满级");
                l.fill->setPositionY(kFillFull);
                continue;
            }
            // Index e.level is the row of the next level, and the exp needed comes from there too:
            // a position at level 4 is measured against the maxExp of row 4, which belongs to
            // level 5.
            const auto& next = (*levels)[static_cast<std::size_t>(e.level)];
            const double b = next.attrs.empty() ? 0 : next.attrs.front().value;
            l.up->setString(std::to_string(static_cast<long long>(b - a.value)));
            l.exp->setString(fmt::format("({}/{})", e.exp, next.maxExp));
            // A need of 0 shows an empty fill.
            const float share = next.maxExp > 0 ? std::clamp(static_cast<float>(e.exp) / next.maxExp, 0.0f, 1.0f) : 0.0f;
            // The fill slides from -kFillDepth when empty to 0 when full. With 50 of 200 exp the
            // share is 0.25 and the fill stands at -0.75 * kFillDepth.
            l.fill->setPositionY(kFillDepth * share - kFillDepth);
        }
    }
    // Positions below level 1 were skipped above and add nothing to the fight value.
    fight_->setString(std::to_string(ItemModel::countFightValue(current)));
    const auto [item, count] = AnQiConfig::getXiaoHaoIdAndCount();
    cost_->setString(fmt::format("{}/{}", ItemModel::instance().getItemCountById(item), count));
    const int overall = AnQiModel::instance().getAnQiLevel().value_or(0);
    name_->setString(AnQiConfig::getAnQiNameByLevel(overall).value_or(""));
    level_->setString(std::to_string(overall));
    // An overall level at or past the last name swaps the cost panel for the top-level one; one of
    // the two is shown at a time.
    const bool top = overall >= AnQiConfig::getAnQiMaxLevel();
    consume_->setVisible(!top);
    max_->setVisible(top);
}

// Plays the result of one train whose entry is already in the model. Any waiting step is cancelled
// first and a new one scheduled on both paths, so the delay counts from this result.
void AnQiWin::showAction(int position, int gain) {
    loop_.cancelPending();
    const float sector = 60.0f * static_cast<float>(position - 1);
    const float g = gainOffset(gain);
    // Stopping the actions also drops the closing callback of a spin still running, so its message
    // is not shown; its numbers appear with the next updateView.
    outer_->stopAllActions();
    inner_->stopAllActions();
    if (AnQiModel::instance().getTiaoGuoTag()) {
        ChatModel::instance().showText(fmt::format("获取{}", gain));
        updateView();
        // With the animation skipped, the discs jump to the angles at which the spin would have
        // ended.
        outer_->setRotation(sector);
        inner_->setRotation(sector + g);
        loop_.scheduleNext(kSkipDelay, true);
        return;
    }
    // The outer disc is aimed at a negative angle that matches the sector: position 2 gives -720 -
    // 60 * 5 = -1020, which equals 60 once three full turns are added.
    outer_->runAction(engine::EaseSineIn::create(engine::RotateTo::create(1.8f, -720.0f - 60.0f * (7 - position))));
    // Position 2 with gain 3 ends at 720 + 60 + 75 = 855, the same direction as 135. The callback
    // comes after the turn in the sequence, so the message and the new numbers wait until the
    // inner disc has stopped. It looks the window up again instead of capturing this.
    inner_->runAction(engine::Sequence::create(
        {engine::EaseSineIn::create(engine::RotateTo::create(2.0f, 720.0f + sector + g)),
         engine::CallFunc::create([gain] {
             ChatModel::instance().showText(fmt::format("获取{}经验", gain));
             if (auto* win = find()) win->updateView();
         })}));
    loop_.scheduleNext(kSpinDelay, true);
}
