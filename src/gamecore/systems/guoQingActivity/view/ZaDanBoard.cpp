/*
 * Draws the smash board from the data held by GuoQingZaDanModel and turns taps into requests to
 * that model. The constructor finds the widgets and binds the handlers, and updateZaDanView() then
 * redraws slots and own finds from the model's data. A tap only sends a request; startAction()
 * plays the hammer for a result, and the reward is claimed when the hammer turns. swinging_ marks
 * the slots whose claim is still pending and showing_ counts them, so the two must change
 * together. destroy() settles those pending claims before the board goes.
 */
#include "gamecore/systems/guoQingActivity/view/ZaDanBoard.h"

#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/utils/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/guoQingActivity/config/YunyingEventConf.h"
#include "outside/RichTextHelper.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr int kNameColour = 0x85F48A;
constexpr int kVerbColour = 0xFFF1C4;
// A light violet: the records scroll on a dark panel.
constexpr int kItemColour = 0xD070EE;
constexpr float kRecordWidth = 220.0f;
constexpr const char* kFont = "font0.ttf";
constexpr const char* kShell = "ui/guoqing/danke.png";

// Each slot has its own unopened picture, so slot 3 gives "ui/guoqing/egg3.png".
std::string eggPicture(int slot) { return "ui/guoqing/egg" + std::to_string(slot) + ".png"; }

// Month and day are not padded with zeros: the first of October 2024 reads "2024年10月1日".
std::string dateText(double t) {
    const auto d = Utils::format_time_to_info(t);
    return std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) + "日";
}

GuoQingZaDanModel& model() { return GuoQingZaDanModel::instance(); }

}  // namespace

// Widgets missing from the layout are skipped one by one, so the same code can serve layouts that
// lack some of them. The slot arrays are indexed from 1, as the model's slots are, and entry 0
// stays null.
ZaDanBoard::ZaDanBoard(engine::NodePtr root, std::string foundWord, int rareRow)
    : root_(std::move(root)),
      word_(std::move(foundWord)),
      ticker_({}, [this](std::size_t i) -> engine::NodePtr {
          // The ticker's entries are read from the model at each call instead of being copied. An
          // unset list counts as 0 entries, and an index past the end gives no node.
          const auto& all = model().data().allData;
          if (!all || i >= all->size()) return nullptr;
          return recordText((*all)[i], false);
      },
              [] { return model().data().allData ? model().data().allData->size() : 0; }) {
    // The name is read once, here; without an avatar it stays empty, and the player's own finds
    // are then drawn without a name.
    if (const auto hero = EntityManager::instance().get_player_avatar()) heroName_ = hero->getName().value_or("");

    GUIWindow::setUITextureAsync(widget("Image_5"), "async_ui/guoqingActivity/zhadan_bg.jpg");
    GUIWindow::setUITextureAsync(widget("image_award_bg"), "async_ui/guoqingActivity/award_bg.png");
    GUIWindow::setUITextureAsync(widget("bg_1"), "async_ui/guoqingActivity/bg.png");
    GUIWindow::setUITextureAsync(widget("bg_2"), "async_ui/guoqingActivity/bg.png");
    // The list view from the layout stays hidden; the server's finds run in the ticker attached to
    // the panel below.
    if (auto list = widget("ListView_allData")) list->setVisible(false);
    ticker_.attach(widget("Panel_allData"));

    if (auto rare = widget("image_award_bg")) {
        const auto row = yunyingconf::smashEggRow(rareRow);
        for (std::size_t k = 0; k < row.xiyou.size(); ++k) {
            auto slot = BagSlot::create();
            slot->setDataById(row.xiyou[k]);
            slot->setIsShowCount(false);
            slot->setClickToOpenTips();
            slot->view->setScale(kSlotScale);
            slot->view->setAnchorPoint({0.5f, 0.5f});
            // The rewards stand 80 apart in one row: k = 0 gives x = 130, k = 1 gives x = 210.
            slot->view->setPosition({80.0f * static_cast<float>(k + 1) + 50.0f, 75.0f});
            rare->addChild(slot->view);
            slots_.push_back(std::move(slot));
        }
    }
    for (int i = 1; i <= GuoQingZaDanModel::kSlots; ++i) {
        eggs_[static_cast<std::size_t>(i)] = widget("Image_egg" + std::to_string(i));
        hammers_[static_cast<std::size_t>(i)] = widget("Image_chuizi_" + std::to_string(i));
        if (auto& egg = eggs_[static_cast<std::size_t>(i)]) {
            egg->setTouchEnabled(true);
            egg->addClickEventListenerEx([this, i](engine::Widget*) { clickSlot(i); });
        }
        if (auto& hammer = hammers_[static_cast<std::size_t>(i)]) hammer->setVisible(false);
    }
    if (auto reset = widget("Button_chongzhi")) {
        reset->addClickEventListenerEx([](engine::Widget*) { model().requestChongZhi(); });
        // Hidden until updateZaDanView() finds that all slots are open.
        reset->setVisible(false);
    }
    if (auto box = std::dynamic_pointer_cast<engine::CheckBox>(widget("CheckBox_auto"))) {
        // Cleared to agree with isAuto_, which starts false and afterwards follows the box's
        // events.
        box->setSelected(false);
        box->addEventListener([this](engine::CheckBox*, engine::CheckBox::EventType type) {
            isAuto_ = type == engine::CheckBox::EventType::Selected;
        });
    }
    if (auto money = std::dynamic_pointer_cast<engine::Text>(widget("Text_money"))) {
        money->setString(std::to_string(GuoQingZaDanModel::getCost()));
    }
    if (auto time = std::dynamic_pointer_cast<engine::Text>(widget("Text_time"))) {
        if (const auto* r = yunyingtimemodel::instance().getYunyingById(GuoQingZaDanModel::kSettingId)) {
            time->setString("活动时间：" + dateText(r->startTime) + "—" + dateText(r->endOrZero()));
        }
    }
    if (auto all = widget("openAllBtn")) all->addClickEventListenerEx([this](engine::Widget*) { clickOpenAll(); });
}

// destroy() may already have run. A second call finds no swinging slot and no prompt, so nothing
// is claimed twice.
ZaDanBoard::~ZaDanBoard() { destroy(); }

engine::WidgetPtr ZaDanBoard::widget(std::string_view name) const {
    return root_ ? engineUIHelper::seekWidgetByName(root_.get(), name) : nullptr;
}

// Player and item names are escaped so that special characters in them are shown as text instead
// of being read as markup. An unknown item id gives an empty name, leaving for example "X3" for a
// count of 3.
std::string ZaDanBoard::recordMarkup(const std::string& name, const std::string& verb, std::int32_t itemId,
                                     std::int32_t count) {
    const std::string item = ItemConfig::getItemNameByItemId(itemId).value_or("");
    return RichTextHelper::elementMarkup(RichTextHelper::label(Utils::escapeRichText(name), 20, kNameColour, 255, kFont)) +
           RichTextHelper::elementMarkup(RichTextHelper::label(verb, 20, kVerbColour, 255, kFont)) +
           RichTextHelper::elementMarkup(RichTextHelper::label(Utils::escapeRichText(item) + "X" + std::to_string(count),
                                                               20, kItemColour, 255, kFont));
}

// For the player's own finds the name comes from heroName_ and f.name is ignored. The anchor is
// the middle of the top edge, so a record extends downwards from its position.
engine::NodePtr ZaDanBoard::recordText(const ZaDanFind& f, bool own) const {
    auto text = RichTextHelper::createRichText(recordMarkup(own ? heroName_ : f.name, word_, f.id, f.count),
                                               {kRecordWidth, 0.0f});
    if (text) text->setAnchorPoint({0.5f, 1.0f});
    return text;
}

// The touch flag of the picture doubles as the mark of an unopened slot: updateZaDanView() and
// reveal() switch it off when they show a reward. The index is not checked, so pass 0 to kSlots; 0
// gives false.
bool ZaDanBoard::slotClickable(int slot) const {
    const auto& egg = eggs_[static_cast<std::size_t>(slot)];
    return egg && egg->isTouchEnabled();
}

void ZaDanBoard::updateZaDanView() {
    const auto& d = model().data();
    for (int i = 1; i <= GuoQingZaDanModel::kSlots; ++i) {
        auto egg = std::dynamic_pointer_cast<engine::ImageView>(eggs_[static_cast<std::size_t>(i)]);
        if (!egg) continue;
        // Removes the reward drawn earlier; otherwise repeated updates would stack rewards, and a
        // slot unopened again after a reset would still show its old one.
        egg->removeAllChildren();
        // Without egg data the iterator is only a placeholder. The test below checks eggData
        // first, so the placeholder is never compared.
        const auto it = d.eggData ? d.eggData->find(i) : decltype(d.eggData->end()){};
        if (d.eggData && it != d.eggData->end()) {
            egg->loadTexture(kShell);
            egg->ignoreContentAdaptWithSize(true);
            auto slot = BagSlot::create();
            slot->setDataById(it->second.id, 0, it->second.count);
            slot->setClickToOpenTips();
            slot->view->setScale(kSlotScale);
            slot->view->setAnchorPoint({0.5f, 0.5f});
            slot->view->setPosition({80.0f, 70.0f});
            egg->addChild(slot->view);
            slots_.push_back(std::move(slot));
            egg->setTouchEnabled(false);
        } else {
            egg->loadTexture(eggPicture(i));
            egg->setTouchEnabled(true);
        }
    }
    // An unset count is taken as 0. With eight slots the button stays hidden at 7 opened and
    // appears at 8.
    if (auto reset = widget("Button_chongzhi")) reset->setVisible(d.eggCount.value_or(0) >= GuoQingZaDanModel::kSlots);
    if (auto list = std::dynamic_pointer_cast<engine::ListView>(widget("ListView_myData"))) {
        list->removeAllItems();
        if (d.myData) {
            for (const auto& f : *d.myData) {
                // The list takes widgets only, so a record whose text could not be created, or is
                // no widget, is left out.
                auto text = std::dynamic_pointer_cast<engine::Widget>(recordText(f, true));
                if (text) list->pushBackCustomItem(text);
            }
        }
        // Brings the last entry of myData into view after the refill.
        list->jumpToBottom();
    }
}

void ZaDanBoard::initNoticeView() { ticker_.rebuild(); }

// The record itself is not used: the ticker takes its texts from the model's allData, through the
// callback given in the constructor.
void ZaDanBoard::insertNewData(const ZaDanFind& /*record*/) { ticker_.append(); }

// Draws an opened slot from the values passed in, without consulting the model's eggData. The slot
// index is not checked here; startAction() has done so before either of its calls.
void ZaDanBoard::reveal(int slot, std::int32_t itemId, std::int32_t count) {
    auto egg = std::dynamic_pointer_cast<engine::ImageView>(eggs_[static_cast<std::size_t>(slot)]);
    if (!egg) return;
    egg->loadTexture(kShell);
    egg->removeAllChildren();
    auto bag = BagSlot::create();
    bag->setDataById(itemId, 0, count);
    bag->setClickToOpenTips();
    bag->view->setScale(kSlotScale);
    bag->view->setAnchorPoint({0.5f, 0.5f});
    bag->view->setPosition({80.0f, 70.0f});
    egg->addChild(bag->view);
    slots_.push_back(std::move(bag));
    egg->setTouchEnabled(false);
}

void ZaDanBoard::startAction(int slot, std::int32_t itemId, std::int32_t count) {
    if (slot < 1 || slot > GuoQingZaDanModel::kSlots) return;
    // In auto mode there is no animation and no reveal here; the reward is claimed straight away.
    if (isAuto_) {
        model().requestGetReWard(slot);
        return;
    }
    const auto s = static_cast<std::size_t>(slot);
    auto hammer = hammers_[s];
    auto egg = eggs_[s];
    if (!hammer || !egg) {
        // A layout without the hammer shows the reward at once.
        reveal(slot, itemId, count);
        model().requestGetReWard(slot);
        return;
    }
    hammer->stopAllActions();
    // A swing that is restarted was already counted. Its stopped action will not reach the turn,
    // so its count is taken back before the new one is added: showing_ goes 1, 0, 1, and the slot
    // is still claimed only once.
    if (swinging_[s]) --showing_;
    // With a slot at (100, 200) the hammer starts at (163, 256), turns at (213, 306) and moves
    // back to its start.
    const engine::Vec2 from = egg->getPosition() + kHammerOffset;
    hammer->setPosition(from);
    hammer->setVisible(true);
    swinging_[s] = true;
    ++showing_;
    // The callback captures the board itself, so it must not run after the board is gone;
    // destroy() stops the actions for this reason.
    auto turn = engine::CallFunc::create([this, slot, s, itemId, count] {
        reveal(slot, itemId, count);
        if (auto h = hammers_[s]) h->setVisible(false);
        // The flag is cleared before the claim is sent, so a later destroy() does not claim this
        // slot again.
        if (swinging_[s]) {
            swinging_[s] = false;
            --showing_;
        }
        model().requestGetReWard(slot);
    });
    hammer->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSwingTime, from + kHammerSwing), turn, engine::MoveTo::create(kBackTime, from)}));
}

void ZaDanBoard::onHide() { ticker_.stop(); }

void ZaDanBoard::destroy() {
    ticker_.stop();
    for (int i = 1; i <= GuoQingZaDanModel::kSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Slots without a running hammer have no pending claim and are passed over. For the others
        // the action is stopped first, then the claim it would have sent at the turn is sent here.
        if (!swinging_[s]) continue;
        swinging_[s] = false;
        if (auto& h = hammers_[s]) h->stopAllActions();
        model().requestGetReWard(i);
    }
    showing_ = 0;
    if (prompt_) {
        prompt_->destroy();
        prompt_.reset();
    }
}

// The popup is kept in prompt_ so that destroy() can close it together with the board. The tip key
// is the one the callers check with getNeedTipFlag() before asking.
void ZaDanBoard::ask(const std::string& text, const char* tipKey, std::function<void()> onOk) {
    prompt_ = Popup::create(text, std::move(onOk), 2, {"确定", "取消"}, std::string("提示"), 250.0f, std::nullopt, true,
                            std::string(tipKey));
}

void ZaDanBoard::clickSlot(int slot) {
    if (!slotClickable(slot)) return;
    if (PopupModel::instance().getNeedTipFlag(GuoQingZaDanModel::kTipKey)) {
        ask("是否花费" + std::to_string(GuoQingZaDanModel::getCost()) + "元宝戳破气球\n", GuoQingZaDanModel::kTipKey,
            [slot] { model().requestZhaDan(slot); });
        return;
    }
    model().requestZhaDan(slot);
}

void ZaDanBoard::clickOpenAll() {
    if (PopupModel::instance().getNeedTipFlag(GuoQingZaDanModel::kOpenAllTipKey)) {
        // The price covers only the slots still closed: at 10 per slot with 3 left, the question
        // names 30.
        const int cost = GuoQingZaDanModel::getCost() * model().unopenedSlots();
        ask("是否花费" + std::to_string(cost) + "元宝戳破剩余全部气球\n", GuoQingZaDanModel::kOpenAllTipKey,
            [] { model().requestOpenAll(); });
        return;
    }
    model().requestOpenAll();
}
