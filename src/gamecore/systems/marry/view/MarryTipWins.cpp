// The partner selection, the ring transformation window and the question window.
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryLayers.h"
#include "gamecore/systems/marry/view/MarryPage.h"
#include "gamecore/systems/marry/view/MarryWins.h"
#include "outside/RichTextHelper.h"

namespace {

// Text colours of the question window: kInk for the sentence, kName for player names and kBanquet
// for banquet names.
constexpr int kInk = 0x32373B;
constexpr int kName = 0x2669A8;
constexpr int kBanquet = 0xDB7D2A;

// Builds one piece of markup; questions are made by joining several, since each piece has one
// colour. The text is not escaped here, so names and config text must pass through
// Utils::escapeRichText first.
std::string run(const std::string& text, int size, int colour) {
    return RichTextHelper::elementMarkup(RichTextHelper::label(text, size, colour, 255));
}

// Escaping comes before the markup is built, so characters in a player's name are shown as text
// and not read as tags.
std::string nameRun(const std::string& name, int size) {
    return run(Utils::escapeRichText(name), size, kName);
}

// An unknown type gives an empty name, so the question can still be built, with a gap where the
// name would be. The result is unescaped; callers escape it.
std::string banquetName(int type) {
    return MarryConfig::getHunyanNameByType(type).value_or("");
}

void hideByName(const char* name) {
    UIManager::instance().hide_window(name);
}

}  // namespace

// ---- the partner selection ----

MarrySelectPartnerWin::MarrySelectPartnerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto close = requiredWidget<engine::Button>("btn_close");
    // The button and the added area share this handler. It finds the window by name, so it
    // captures nothing.
    const auto hide = [](engine::Widget*) { hideByName(kWindowName); };
    close->addClickEventListenerEx(hide);
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hide);
    requiredWidget<engine::Text>("marry_tip")
        ->setString(fmt::format("只能同好友度{}以上的异性好友结为仙侣，要求对方在线", MarryConfig::getFriendLy()));
    // The result is dropped on purpose: looking the list up before the request goes out means a
    // layout without it shows up here and not later in updatePartnerList.
    requiredWidget<engine::ListView>("list_partner");
    MarryModel::instance().requestFindPartner();
}

// Null if the manager returns no window or one of another class, so a caller must check before
// passing on a candidate list.
std::shared_ptr<MarrySelectPartnerWin> MarrySelectPartnerWin::find() {
    return std::dynamic_pointer_cast<MarrySelectPartnerWin>(UIManager::instance().find_window(kWindowName));
}

// Replaces the whole list; an empty vector leaves it empty. Rows come from a separate item layout,
// and a label missing from that layout is skipped.
void MarrySelectPartnerWin::updatePartnerList(const std::vector<MarryCandidate>& partnerList) {
    auto list = requiredWidget<engine::ListView>("list_partner");
    list->removeAllItems();
    for (const auto& entry : partnerList) {
        auto row = MarryPage::takePanel(kItem, "Panel_item");
        // Captures row by reference, so it may be used just within this pass of the loop and must
        // not go into a listener.
        const auto find = [&row](const char* name) { return engineUIHelper::seekWidgetByName(row.get(), name); };
        if (auto t = std::dynamic_pointer_cast<engine::Text>(find("text_partner_name"))) t->setString(entry.name);
        if (auto t = std::dynamic_pointer_cast<engine::Text>(find("text_level"))) t->setString(std::to_string(entry.level));
        if (auto t = std::dynamic_pointer_cast<engine::Text>(find("text_friend_num"))) {
            t->setString(std::to_string(entry.friendNum));
        }
        if (auto icon = std::dynamic_pointer_cast<engine::ImageView>(find("image_head"))) {
            icon->loadTexture(fmt::format("icon/head/icon_head_{}_{}.png", entry.headId, entry.sex));
        }
        row->setTouchEnabled(true);
        // The id and name are copied because entry refers into the caller's vector, which need not
        // exist any more when the row is tapped.
        row->addClickEventListenerEx([id = entry.id, name = entry.name](engine::Widget*) {
            auto& m = MarryModel::instance();
            // The name is stored before the request is sent, so it is already in the model when an
            // answer is handled.
            m.setChoicePartnerName(name);
            m.requestSelectPartner(id);
            hideByName(kWindowName);
        });
        list->pushBackCustomItem(row);
    }
}

// ---- the ring transformation window ----

MarryJieZhiHxWin::MarryJieZhiHxWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                   engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto close = requiredWidget<engine::Button>("btn_close");
    const auto hide = [](engine::Widget*) { hideByName(kWindowName); };
    close->addClickEventListenerEx(hide);
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hide);
    // Both buttons read selectIndex_ when tapped, so they act on the row selected then. The second
    // argument tells the requests apart: 1 puts the look on, 0 activates it.
    requiredWidget<engine::Button>("btn_huanxing")->addClickEventListenerEx([this](engine::Widget*) {
        MarryModel::instance().requestHxJieZhi(selectIndex_, 1);
    });
    requiredWidget<engine::Button>("btn_jihuo")->addClickEventListenerEx([this](engine::Widget*) {
        // A local check that answers at once with a notice and keeps a request from being sent
        // when the ring level is too low.
        if (!checkIsCanJiHuo()) {
            ChatModel::instance().showText(kLevelLow);
            return;
        }
        MarryModel::instance().requestHxJieZhi(selectIndex_, 0);
    });
    auto ph = requiredWidget<engine::Widget>("node_ph");
    slot_ = BagSlot::create();
    slot_->setClickToOpenTips();
    // Shifting by half a slot on both axes centres a view whose origin is its lower-left corner on
    // node_ph.
    slot_->view->setPosition({-BagSlot::kSlotSize / 2, -BagSlot::kSlotSize / 2});
    ph->addChild(slot_->view);
    auto list = requiredWidget<engine::ListView>("list_jiezhi");
    const auto& rows = MarryConfig::getHuanXingConf();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto item = MarryPage::takePanel(kItem, "model");
        const auto find = [&item](const char* name) { return engineUIHelper::seekWidgetByName(item.get(), name); };
        if (auto t = std::dynamic_pointer_cast<engine::Text>(find("name"))) t->setString(rows[i].desc);
        if (auto icon = std::dynamic_pointer_cast<engine::ImageView>(find("icon"))) {
            icon->loadTexture(ItemConfig::getItemIcon(rows[i].itemId));
        }
        // Selection counts from 1, so rows[0] is look 1; 0 is left free to mean that nothing is
        // selected.
        const int index = static_cast<int>(i) + 1;
        item->setTouchEnabled(true);
        item->addClickEventListenerEx([this, index](engine::Widget*) { updateShowWin(index); });
        list->pushBackCustomItem(item);
        // Kept in config order, so items_[i] belongs to rows[i]. The grey state and the red dots
        // rely on this pairing.
        items_.push_back(item);
    }
    // Must come after slot_ and items_ are filled: selecting uses the slot and ends by walking the
    // items for red dots. As selectIndex_ is still 0, look 1 counts as a change and is fully
    // drawn.
    updateShowWin(1);
    flushJieZhiItemShow();
}

std::shared_ptr<MarryJieZhiHxWin> MarryJieZhiHxWin::find() {
    return std::dynamic_pointer_cast<MarryJieZhiHxWin>(UIManager::instance().find_window(kWindowName));
}

// Works in two steps. A new, valid index redraws the slot, attributes, skill, tip and effect;
// after that the buttons and red dots are refreshed in any case. Calling it without an index is
// therefore the way to show a changed activation state without restarting the effect.
void MarryJieZhiHxWin::updateShowWin(std::optional<int> index) {
    const auto& rows = MarryConfig::getHuanXingConf();
    const auto& m = MarryModel::instance();
    // Tapping the selected row again or passing an index outside the config leaves the selection
    // and its drawing as they are.
    if (index && *index != selectIndex_ && *index >= 1 && *index <= static_cast<int>(rows.size())) {
        selectIndex_ = *index;
        const auto& row = rows[static_cast<std::size_t>(selectIndex_ - 1)];
        slot_->setIconByItemId(row.itemId);
        for (int i = 1; i <= 3; ++i) {
            auto text = seekWidgetByName<engine::Text>("text_attr_name_" + std::to_string(i));
            if (!text) continue;
            // The window has three attribute labels. A row with two attributes fills labels 1 and
            // 2 and hides 3, so no text from the previous look stays; attributes past the third
            // are not shown.
            const bool used = i <= static_cast<int>(row.attrs.size());
            text->setVisible(used);
            if (!used) continue;
            const auto& a = row.attrs[static_cast<std::size_t>(i - 1)];
            text->setString(fmt::format("{}：{}", getAttributeTypeText(a.type).value_or(""),
                                        static_cast<long long>(a.value)));
        }
        if (auto icon = seekWidgetByName<engine::ImageView>("image_skill")) {
            // The first skill stands for the row, with 0 when it has none.
            const int skill = row.skillList.empty() ? 0 : row.skillList.front();
            icon->loadTexture(SkillConfig::get_skill_icon(skill));
            icon->setTouchEnabled(true);
            // The skill level is worked out at the tap and not now, so the tip shows the level
            // valid at that time.
            icon->addClickEventListenerEx([skill](engine::Widget*) { marrySkillTip(skill, marrySkillLevel(skill)); });
        }
        requiredWidget<engine::Text>("text_tip")->setString(row.tip);
        auto show = requiredWidget<engine::Widget>("panel_show");
        // The previous effect has to leave the panel before the next one starts, or the two would
        // overlap.
        show->removeAllChildren();
        const auto size = show->getContentSize();
        look_ = EffectManage::playJieZhiEffectForEver(show.get(), marryRingLook(row.modeId), size.width / 2.0f,
                                                      size.height / 2.0f);
    }
    const auto& list = m.getHuanXingIdList();
    // The list holds one entry per look, with 0 for not activated. For {1, 0}, look 1 is active,
    // look 2 is not, and look 3 lies past the end and counts as not active.
    const bool active = selectIndex_ >= 1 && selectIndex_ <= static_cast<int>(list.size()) &&
                        list[static_cast<std::size_t>(selectIndex_ - 1)] != 0;
    auto change = requiredWidget<engine::Button>("btn_huanxing");
    change->setVisible(active);
    requiredWidget<engine::Widget>("panel_jihuo")->setVisible(!active);
    // The test against 0 keeps an empty selection from matching a model value of 0. The look being
    // worn gets a disabled button with its own caption.
    const bool current = selectIndex_ != 0 && selectIndex_ == m.getJieZhiHxId();
    change->setTitleText(current ? "已幻化" : "幻化");
    change->setEnabled(!current);
    flushRedPoint();
}

// Greys the icon and background of looks whose entry is 0 and clears the grey from the others, so
// it can be run again after an activation. The loop stops at the shorter of the two lists.
void MarryJieZhiHxWin::flushJieZhiItemShow() {
    const auto& list = MarryModel::instance().getHuanXingIdList();
    for (std::size_t i = 0; i < list.size() && i < items_.size(); ++i) {
        for (const char* part : {"icon", "bg"}) {
            if (auto w = engineUIHelper::seekWidgetByName(items_[i].get(), part)) {
                engineUIHelper::setIsGray(list[i] == 0, w.get());
            }
        }
    }
}

// Marks the looks that could be activated now: not yet active, at least one of the item owned, and
// the ring level reached. With a required level of 5, a ring at level 5 gets the dot and one at
// level 4 does not.
void MarryJieZhiHxWin::flushRedPoint() {
    const auto& rows = MarryConfig::getHuanXingConf();
    const auto& m = MarryModel::instance();
    const auto& list = m.getHuanXingIdList();
    bool selectedRed = false;
    for (std::size_t i = 0; i < rows.size() && i < items_.size(); ++i) {
        const auto& row = rows[i];
        // The activation entry is found through the row's own index field, which counts from 1,
        // and the range is tested before the read.
        const bool listed = row.index >= 1 && row.index <= static_cast<int>(list.size());
        const bool red = listed && list[static_cast<std::size_t>(row.index - 1)] == 0 &&
                         ItemModel::instance().getItemCountById(row.itemId) > 0 && !row.cond.empty() &&
                         m.getJieZhiLevel() >= row.cond.front().value;
        items_[i]->setNoticeVisibleState(red);
        // The activation button repeats the dot of the selected row; with nothing selected it
        // stays without one.
        if (static_cast<int>(i) + 1 == selectIndex_) selectedRed = red;
    }
    requiredWidget<engine::Button>("btn_jihuo")->setNoticeVisibleState(selectedRed);
}

// False with no valid selection or no condition. The first condition decides alone: it must be of
// type 1, and its value is the lowest ring level accepted, so equality passes.
bool MarryJieZhiHxWin::checkIsCanJiHuo() const {
    const auto& rows = MarryConfig::getHuanXingConf();
    if (selectIndex_ < 1 || selectIndex_ > static_cast<int>(rows.size())) return false;
    const auto& row = rows[static_cast<std::size_t>(selectIndex_ - 1)];
    return !row.cond.empty() && row.cond.front().type == 1 &&
           MarryModel::instance().getJieZhiLevel() >= row.cond.front().value;
}

// ---- the question window ----

MarryTipWin::MarryTipWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Looks up the widgets the questions use later, so that a missing one shows up when the window
    // is built and not when a question arrives.
    for (const char* name : {"panel_tip_one", "panel_tip_two", "panel_tip_three", "Panel_text", "btn_ok", "btn_no_ok",
                             "btn_goto_1", "btn_goto_2", "Button_break"}) {
        requiredWidget<engine::Widget>(name);
    }
    // No panel matches 0, so the window starts blank until one of the init methods runs.
    showPanel(0);
}

std::shared_ptr<MarryTipWin> MarryTipWin::find() {
    return std::dynamic_pointer_cast<MarryTipWin>(UIManager::instance().find_window(kWindowName));
}

// Shows the window and returns it; the caller then picks the question by calling one of the init
// methods.
std::shared_ptr<MarryTipWin> MarryTipWin::open() {
    return UIManager::instance().showWindowAs<MarryTipWin>(kWindowName);
}

// Static and by name, so the button listeners can close the window without capturing it.
void MarryTipWin::close() {
    UIManager::instance().hide_window(kWindowName);
}

// Shows one panel and hides the other two: 1 is a yes or no question, 2 the way to get a ring, 3
// the wait for the partner's answer.
void MarryTipWin::showPanel(int panel) {
    requiredWidget<engine::Widget>("panel_tip_one")->setVisible(panel == 1);
    requiredWidget<engine::Widget>("panel_tip_two")->setVisible(panel == 2);
    requiredWidget<engine::Widget>("panel_tip_three")->setVisible(panel == 3);
}

void MarryTipWin::setQuestion(const std::string& markup) {
    auto panel = requiredWidget<engine::Widget>("Panel_text");
    panel->removeAllChildren();
    // Stored before the rich text is created, so questionText() is right even if creation returns
    // nothing and the panel stays empty.
    text_ = RichTextHelper::plainText(markup);
    auto rich = RichTextHelper::createRichText(markup, engine::Size{376.0f, 0.0f});
    if (!rich) return;
    rich->setAnchorPoint({0.5f, 0.5f});
    rich->setPosition(panel->getContentSize().width / 2.0f, panel->getContentSize().height / 2.0f);
    panel->addChild(rich);
}

// The kind alone is not enough, as the same question can be asked twice. A timer started for kind
// 1 with serial 4 does nothing once a second proposal has raised the serial to 5.
void MarryTipWin::closeIfShowing(int kind, int serial) {
    if (kind_ == kind && serial_ == serial) close();
}

void MarryTipWin::initConsentProposalTip(const std::string& playerName) {
    kind_ = 1;
    // Each question takes a new serial, and its timer keeps a copy to recognise later whether that
    // question is still showing.
    const int serial = ++serial_;
    showPanel(1);
    setQuestion(run("玩家", 22, kInk) + nameRun(playerName, 22) + run("想要同您结成仙侣,是否前往月老处？", 22, kInk));
    requiredWidget<engine::Button>("btn_ok")->addClickEventListenerEx([](engine::Widget*) {
        // The answer is sent as 1 for yes and 0 for no, and then the window closes.
        MarryModel::instance().requestConsentProposal(1);
        close();
    });
    requiredWidget<engine::Button>("btn_no_ok")->addClickEventListenerEx([](engine::Widget*) {
        MarryModel::instance().requestConsentProposal(0);
        close();
    });
    timeCallBack2_.start(kProposalLimit, [this, serial](float) {
        // An unanswered proposal is refused; the window closes only while this question is still on screen.
        MarryModel::instance().requestConsentProposal(0);
        closeIfShowing(1, serial);
    });
}

// Asks the proposing player to confirm partner and banquet. Confirming does not close the window:
// it turns to the waiting panel until an answer or the time limit ends it.
void MarryTipWin::initPutHunYanTip(const std::string& playerName, int hunYanType) {
    kind_ = 2;
    const int serial = ++serial_;
    showPanel(1);
    // Read once, so the wording of the question and the request sent on confirming agree even if
    // the flag changes in between.
    const bool repeat = MarryModel::instance().getPartnerFlag() == 1;
    setQuestion(run("确定同", 21, kInk) + nameRun(playerName, 21) +
                run(repeat ? "再次举办婚宴吗？\n\n" : "结为仙侣吗？\n\n", 21, kInk) + run("\n\n\n  是否选择", 21, kInk) +
                run(Utils::escapeRichText(banquetName(hunYanType)), 21, kBanquet) + run("级别的婚宴？", 21, kInk));
    requiredWidget<engine::Button>("btn_ok")->addClickEventListenerEx([this, serial, repeat, hunYanType](engine::Widget*) {
        showPanel(3);
        // The limit runs from the confirmation and not from the opening of the question, since
        // that is when the partner is asked.
        refreshCallBack_.start(kHunYanLimit, [this, serial](float) {
            ChatModel::instance().showText(kNoAnswer);
            closeIfShowing(2, serial);
        });
        if (repeat) {
            MarryModel::instance().requestChonghunHunyan(hunYanType);
        } else {
            MarryModel::instance().requestSelectHunYan(hunYanType);
        }
    });
    requiredWidget<engine::Button>("btn_no_ok")->addClickEventListenerEx([](engine::Widget*) { close(); });
}

// The partner's side of the banquet question. A status of 1 means a first wedding; other values
// are taken as a repeated banquet, which changes both the wording and the request.
void MarryTipWin::initConsentHunYanTip(const std::string& playerName, int hunYanType, int hunyanStatus) {
    kind_ = 3;
    const int serial = ++serial_;
    showPanel(1);
    const bool first = hunyanStatus == 1;
    setQuestion(nameRun(playerName, 21) + run(first ? "想要同您结为仙侣\n\n" : "想要同您再次举办婚宴\n\n", 21, kInk) +
                run("\n\n\n ( 他选择了", 21, kInk) +
                run(Utils::escapeRichText(banquetName(hunYanType)), 21, kBanquet) + run("级别的婚宴 )", 21, kInk));
    // Builds the listener for either button, so yes and no differ just in the consent value. The
    // inner lambda copies all it needs and does not depend on this call's locals.
    const auto answer = [first, hunYanType](int consent) {
        return [first, hunYanType, consent](engine::Widget*) {
            if (first) {
                MarryModel::instance().requestConsentHunYan(hunYanType, consent);
            } else {
                MarryModel::instance().requestSureChonghunHunyan(hunYanType, consent);
            }
            close();
        };
    };
    requiredWidget<engine::Button>("btn_ok")->addClickEventListenerEx(answer(1));
    requiredWidget<engine::Button>("btn_no_ok")->addClickEventListenerEx(answer(0));
    // On expiry this timer shows a notice and sends no answer, unlike the one for a proposal,
    // which sends a refusal.
    timeCallBack_.start(kHunYanLimit, [this, serial](float) {
        ChatModel::instance().showText(kExpired);
        closeIfShowing(3, serial);
    });
}

void MarryTipWin::initjiezhiTip() {
    kind_ = 4;
    // Raised here too, so a timer left from an earlier question cannot close this one.
    ++serial_;
    showPanel(2);
    // This panel has fixed content and no question built from markup, so the text of the previous
    // question must not linger.
    text_.clear();
    requiredWidget<engine::Button>("btn_goto_1")->addClickEventListenerEx([](engine::Widget*) {
        ItemModel::instance().openBagWin();
        close();
    });
    requiredWidget<engine::Button>("btn_goto_2")->addClickEventListenerEx([](engine::Widget*) {
        const auto& items = MarryConfig::getjieZhiItemIdList();
        // The first ring item in the config is handed to the mall; with an empty list the mall
        // opens without an item.
        MallModel::instance().openWin(1, items.empty() ? std::nullopt : std::optional<int>(items.front()));
        close();
    });
    requiredWidget<engine::Button>("Button_break")->addClickEventListenerEx([](engine::Widget*) { close(); });
}

void MarryTipWin::destroy() {
    // The timers hold a pointer to this window, so they are cancelled before the base class takes
    // it down.
    timeCallBack2_.cancel();
    timeCallBack_.cancel();
    refreshCallBack_.cancel();
    GUIWindow::destroy();
}
