/*
 * Shows the array at its present star count beside what the next star brings and costs. The
 * constructor binds the widgets and asks the server for the data; the reply reaches flushWin
 * through GodSpellModel, and that call does the drawing. Training follows the same path: onTrain
 * only sends the request, and the window changes when a new star count arrives.
 */
#include "gamecore/systems/god_spell/view/GodSpellWin.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/ReadableColour.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/helpers/CommonFunc.h"
#include "gamecore/systems/god_spell/config/GodSpellConf.h"
#include "gamecore/systems/god_spell/model/GodSpellModel.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/GUIRichText.h"

namespace {

// Pale ink and a light green: the tip lies on the window's dark blue body.
constexpr const char* kTipFormat = "攻击时有{{c=5ae35a}}{}%{{c=f0e6d2}}几率召唤惊神阵辅助攻击";
// The same colour as the c=f0e6d2 tag in kTipFormat, which returns to it after the green
// percentage, so the two have to change together.
const engine::Color3B kTipColour{0xF0, 0xE6, 0xD2};

// Cuts the fraction off instead of rounding: 12.9 becomes "12".
std::string plain(double v) { return fmt::format("{}", static_cast<long long>(v)); }

// A position past the end counts as 0, so an attribute that the present row lacks shows its whole
// next value as gain.
double nth(const AttributeList& list, std::size_t i) { return i < list.size() ? list[i].value : 0.0; }

}  // namespace

GodSpellWin::GodSpellWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Button>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    GUIWindow::setUITextureAsync(requiredWidget<engine::Widget>("Image_bg"), "async_ui/god_spell/bg.png");
    mainTrain_ = requiredWidget<engine::Widget>("panel_main_train");
    slot_ = BagSlot::create();
    slot_->view->setScale(0.8f);
    slot_->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // node_1 only marks where the item slot goes; without it the slot stays at its default
    // position.
    if (auto node = mainTrain_->getChildByName("node_1")) slot_->view->setPosition(node->getPosition());
    mainTrain_->addChild(slot_->view);
    model_ = requiredWidget<engine::Widget>("panel_model");
    tip_ = requiredWidget<engine::Widget>("panel_tip");
    fight_ = requiredWidget<engine::Text>("atlas_fight_value");
    stage_ = requiredWidget<engine::Text>("stageNum");
    curDamage_ = requiredWidget<engine::Text>("text_cur_fixed_damage");
    curAck_ = requiredWidget<engine::Text>("text_cur_ack");
    nextDamage_ = requiredWidget<engine::Text>("text_next_fixed_damage");
    nextAck_ = requiredWidget<engine::Text>("text_next_ack");
    maxShow_ = requiredWidget<engine::Text>("text_max_show");
    itemName_ = requiredWidget<engine::Text>("itemName");
    needCount_ = requiredWidget<engine::Text>("item_need_count");
    for (std::size_t i = 0; i < 3; ++i) {
        // The layout numbers its widgets from 1, the arrays from 0.
        const int k = static_cast<int>(i) + 1;
        attrIcon_[i] = requiredWidget<engine::ImageView>(fmt::format("image_attr_{}", k));
        attrName_[i] = requiredWidget<engine::Text>(fmt::format("text_attr_{}", k));
        attrValue_[i] = requiredWidget<engine::Text>(fmt::format("text_attr_value_{}", k));
        attrTemp_[i] = requiredWidget<engine::Text>(fmt::format("text_attr_temp_{}", k));
        upFlag_[i] = requiredWidget<engine::Widget>(fmt::format("upFlag_{}", k));
    }
    for (std::size_t i = 0; i < 5; ++i) stars_[i] = requiredWidget<engine::ImageView>(fmt::format("Image_stars{}", i + 1));
    train_ = requiredWidget<engine::Button>("btn_train");
    train_->addClickEventListener([this](engine::Widget*) { onTrain(); });
    // Asked for last, when the widgets that flushWin writes to are bound.
    GodSpellModel::instance().requestWinData();
}

GodSpellWin* GodSpellWin::find() {
    return dynamic_cast<GodSpellWin*>(UIManager::instance().find_window(kWindowName).get());
}

// Stars run in rounds of six, and the remainder is the number lit: 5 stars light five, 6 light
// none and 7 light one.
int GodSpellWin::litStars(int starNum) {
    int n = 0;
    for (int k = 1; k <= 5; ++k) n += (starNum % 6) >= k;
    return n;
}

// Counts from the pictures on the widgets, not from the model, so it tells what was really drawn.
int GodSpellWin::starsShownLit() const {
    int n = 0;
    for (const auto& s : stars_) n += s->getRenderFile() == kStarLit;
    return n;
}

void GodSpellWin::onTrain() {
    auto& model = GodSpellModel::instance();
    const GodSpellConf::Row* next = GodSpellConf::row(model.nextRow());
    // Checks the bag before asking, with the same test that drives the red dot. An empty table has
    // no next row and ends in the same message.
    if (!next || ItemModel::instance().getItemCountById(next->needItemId) < next->needItemCnt) {
        ChatModel::instance().showText("物品不足");
        return;
    }
    model.requestTrain();
}

void GodSpellWin::flushWin() {
    auto& model = GodSpellModel::instance();
    const int s = model.getStarNum();
    // A reply that repeats the star count redraws nothing, which spares building the figure and
    // the tip anew.
    if (drawn_ == s) return;
    drawn_ = s;
    // Null at zero stars, so the uses of cur below have a fallback. At the maximum, cur and next
    // are the same row.
    const GodSpellConf::Row* cur = GodSpellConf::row(s);
    const GodSpellConf::Row* next = GodSpellConf::row(model.nextRow());

    model_->removeAllChildren();
    // With no star yet, the monster of the first row is shown as a preview.
    if (const auto* shown = cur ? cur : next) {
        auto w = model_->getContentSize().width;
        if (auto figure = EntityManager::instance().displayModels().createShowMonster(shown->showMonsterId)) {
            figure->setPosition(engine::Vec2(w / 2, 0));
            figure->setScale(kFigureScale);
            model_->addChild(figure);
        }
    }
    tip_->removeAllChildren();
    // Doubled braces are fmt's escape for single ones: a probability of 15 yields
    // {c=5ae35a}15%{c=f0e6d2}, whose tags colour the number. Without a present row the chance
    // reads 0.
    auto rich = GUIRichText::create(fmt::format(kTipFormat, cur ? cur->callProbability : 0), 0, 18, kTipColour, 0);
    rich->view()->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    rich->view()->setPosition(engine::Vec2(tip_->getContentSize().width / 2, tip_->getContentSize().height / 2));
    tip_->addChild(rich->view());

    if (cur) {
        fight_->setString(std::to_string(ItemModel::countFightValue(cur->attrs)));
        stage_->setString(g_func_transformToVerticalFont(CommonModel::numberToString(cur->stage) + "阶"));
        curDamage_->setString(std::to_string(cur->fixedDamage));
        curAck_->setString(std::to_string(cur->attackPower) + "%");
    }
    if (next) {
        nextDamage_->setString(std::to_string(next->fixedDamage));
        nextAck_->setString(std::to_string(next->attackPower) + "%");
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // The next row decides which of the three lines show, so an attribute that first appears
        // with the next star is already listed.
        const bool has = next && i < next->attrs.size();
        for (const auto& w : std::initializer_list<std::shared_ptr<engine::Widget>>{attrIcon_[i], attrName_[i], attrValue_[i],
                                                                                    attrTemp_[i], upFlag_[i]}) {
            w->setVisible(has);
        }
        if (!has) continue;
        const int type = next->attrs[i].type;
        if (auto icon = SetAttributeTypeTexture(type)) attrIcon_[i]->loadTexture(*icon);
        attrName_[i]->setString(tipstext::attrName(type));
        // Present and next values are paired by position and their types are not compared, so
        // neighbouring rows of the table have to list their attributes in the same order.
        const double now = cur ? nth(cur->attrs, i) : 0.0;
        attrValue_[i]->setString(plain(now));
        // With 120 now and 150 in the next row, the line shows 120 and a gain of 30. At the
        // maximum both rows are the same, the gain is 0 and the two widgets below are hidden.
        const double gain = next->attrs[i].value - now;
        attrTemp_[i]->setString(plain(gain));
        // Has to follow the loop above, which has just made the gain text and the arrow visible
        // along with the rest of the line.
        attrTemp_[i]->setVisible(gain > 0);
        upFlag_[i]->setVisible(gain > 0);
    }
    const int lit = litStars(s);
    for (std::size_t i = 0; i < 5; ++i) stars_[i]->loadTexture(static_cast<int>(i) < lit ? kStarLit : kStarGrey);

    const bool max = model.atMax();
    mainTrain_->setVisible(!max);
    maxShow_->setVisible(max);
    // At the maximum the cost panel is hidden, so there is no item or count to fill in.
    if (max || !next) return;
    slot_->setIconByItemId(next->needItemId);
    slot_->setClickToOpenTips();
    const ItemRow* item = ItemConfig::getItemById(next->needItemId);
    // An item missing from the item table leaves the name blank, while its count below is still
    // shown.
    itemName_->setString(item ? item->name : "");
    if (item) {
        // The quality's colour, shaded to read on the dark panel.
        if (auto c = ItemConfig::getColor(item->color)) {
            itemName_->setTextColor(engine::Color4B(readable::onDark(*c, itemName_->getFontSize())));
        }
    }
    const int owned = ItemModel::instance().getItemCountById(next->needItemId);
    needCount_->setString(fmt::format("{}/{}", owned, next->needItemCnt));
    // Marks the button under the same condition that lets onTrain send its request.
    train_->setNoticeVisibleState(owned >= next->needItemCnt);
}
