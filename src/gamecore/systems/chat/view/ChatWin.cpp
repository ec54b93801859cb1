/*
 * Builds the chat window and steers it between its pages. The constructor gathers the widgets,
 * builds the tab column and opens the starting tab; later taps arrive through onTab. A tab goes
 * through clickBtnCallBack, onChannelBtnClicked and setChannelIndex, which set the model's
 * channel, the title, the input lock and the rows, and arrangeInputRow then fits the buttons.
 * channelIndex_ is the shared state: onSend chooses its route by it, and setChannelIndex does its
 * heavier work when it changes. The mail button bypasses the tabs and enters at
 * onChannelBtnClicked.
 */
#include "gamecore/systems/chat/view/ChatWin.h"

#include <algorithm>
#include <vector>

#include "common/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/MailModel.h"
#include "gamecore/systems/chat/view/ChatAddPanel.h"
#include "gamecore/systems/chat/view/ChatInputField.h"
#include "gamecore/systems/chat/view/ChatSetupWins.h"
#include "gamecore/systems/chat/view/ChatTabColumn.h"
#include "gamecore/systems/chat/view/ChatViewParts.h"
#include "gamecore/systems/chat/view/ChatVoicePanel.h"
#include "gamecore/systems/common/ui/Marqueen.h"
#include "outside/UpdateManager.h"

namespace {

using chatview::child;
using chatview::onEnded;

using TouchEventType = engine::Widget::TouchEventType;

constexpr const char* kMailDot = "ui/common_/new_notice.png";

// The tab table of this run: the anchor row leaves it once and for all.
std::vector<ChatMenuTab>& menuTabs() {
    // Copied from the configuration on the first call and handed out by reference, so a row erased
    // by initBtnList is missing for later windows too, while ChatConfig_MENU_UI keeps it.
    static std::vector<ChatMenuTab> tabs(ChatConfig_MENU_UI.begin(), ChatConfig_MENU_UI.end());
    return tabs;
}

}  // namespace

// Defined here because the header merely declares the parts held by unique_ptr, and deleting them
// needs their full types.
ChatWin::~ChatWin() = default;

int ChatWin::inputMode() {
    return ChatVoicePanel::inputMode();
}
void ChatWin::setInputMode(int mode) {
    ChatVoicePanel::setInputMode(mode);
}

// Order matters in this constructor: setChannelIndex uses the tip, input and mail bar widgets
// without null checks, so they are fetched before clickBtnCallBack opens the first tab. The voice
// panel receives the window while it is still being built and just keeps the reference until init.
ChatWin::ChatWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      input_(std::make_unique<ChatInputField>()),
      voice_(std::make_unique<ChatVoicePanel>(*this)),
      addPanel_(std::make_unique<ChatAddPanel>(*this)) {
    auto& mail = MailModel::instance();
    auto& chat = ChatModel::instance();
    // 1, 2: the claim-all flag, then the send button, the lists, the notices and the mail button.
    mail.setIsAllGetMail(false);
    onEnded(requiredWidget<engine::Button>("Button_send"), [this] { onSend(); });
    list_ = requiredWidget<engine::ListView>("ListView_chatMsg");
    list_->setClippingEnabled(true);
    // The anchor room gets a list of its own, created in code and hidden until arrangeInputRow
    // shows it for the anchor tab.
    anchorList_ = engine::ListView::create();
    anchorList_->setContentSize({400.0f, 440.0f});
    anchorList_->setPosition({118.0f, 10.0f});
    anchorList_->setTouchEnabled(true);
    anchorList_->setVisible(false);
    anchorList_->setName("list_anchor_msg");
    requiredWidget<engine::Widget>("Panel_2")->addChild(anchorList_);
    tips_ = requiredWidget<engine::Widget>("Imag_tigs");
    tips_->setVisible(false);
    tipsText_ = requiredWidget<engine::Text>("Text_tigs");
    inputBg_ = requiredWidget<engine::Widget>("Imag_bg");
    mailBar_ = requiredWidget<engine::Widget>("Imag_mail");
    mailBar_->setVisible(false);
    auto dot = requiredWidget<engine::ImageView>("Image_mail_notice");
    dot->loadTexture(kMailDot, engine::TextureResType::Frame);
    dot->setVisible(false);
    mailNotice_ = dot;
    mailNumber_ = requiredWidget<engine::Text>("Text_mail_number");
    mailNumber_->setVisible(false);
    onEnded(requiredWidget<engine::Button>("Button_mail"), [this] { onMailButton(); });

    // 3 to 5.
    channelIndex_ = ChatChannelIndex::WORLD;
    mail.requestServerTime();
    hero_ = EntityManager::instance().get_player_avatar();

    // 6, 7: closing; the speaker window.
    auto close = requiredWidget<engine::Button>("button_return");
    close->addClickEventListenerInstruction([this](engine::Widget*) { closeByButton(); });
    onEnded(requiredWidget<engine::Widget>("Panel_backlose"), [this] { closeByBackdrop(); });
    onEnded(requiredWidget<engine::Button>("Button_btn_notice"), [] {
        UIManager::instance().showWindow(TrumpetWin::kWindowName);
    });

    // 8: the input field.
    input_->init(requiredWidget<engine::TextField>("TextField_input"), chat.getLastChatContent());

    // 9, 10.
    onEnded(requiredWidget<engine::Button>("Button_additional"), [this] { addPanel_->open(); });
    // Builds the column before the starting tab is opened, since marking a tab or setting its dot
    // does nothing while tabs_ is null.
    initBtnList();

    // 11: the starting tab.
    int start = chat.getWinChannelIndex();
    // A new column has no partner tab until a private conversation is opened. If the last channel
    // was that tab, the private-chat list opens in its place and place 5 is marked, replacing the
    // place 0 that initBtnList fell back to.
    if (start == ChatChannel::CHANNEL_SECRET_ONE) {
        start = ChatChannel::CHANNEL_SECRET;
        updateBtns(5);
    }
    // Marking a tab does not run its action, so the page is opened explicitly here.
    clickBtnCallBack(start);

    // 12, 13: the additional panel and the sender menu start hidden.
    addPanel_->init();
    panelButton_ = requiredWidget<engine::Widget>("Panel_button");
    btnPanel_ = requiredWidget<engine::Widget>("Panel_btn");
    panelButton_->setVisible(false);
    btnPanel_->setVisible(false);
    onEnded(panelButton_, [this] { hideMenu(); });
    onEnded(btnPanel_, [this] { hideMenu(); });

    // 14 to 18.
    requestMail();
    chat.options().isAutoState();
    input_->forgetItem();
    menuBg_ = requiredWidget<engine::Widget>("button_bg");
    menuList_ = requiredWidget<engine::ListView>("ListView_button");

    // 19: the voice panel.
    voice_->init();
}

void ChatWin::destroy() {
    // The panel's timers capture it and touch the window's widgets, so they are stopped before the
    // base class takes the window down.
    voice_->end();
    GUIWindow::destroy();
}

std::shared_ptr<PlayerAvatar> ChatWin::hero() const {
    // The window holds the hero weakly. Once that avatar is gone the current one is returned,
    // which may also be null, so callers check.
    if (auto h = hero_.lock()) return h;
    return EntityManager::instance().get_player_avatar();
}

// ---- the tab column ----

void ChatWin::initBtnList() {
    auto& tabs = menuTabs();
    if (native::YVTool::getInstance() != nullptr || UpdateManager::instance().close_zhubo) {
        // Works on the table shared by all chat windows; on later openings the row is already gone
        // and nothing is erased.
        std::erase_if(tabs, [](const ChatMenuTab& t) { return t.id == ChatChannelIndex::ANCHOR; });
    }
    tabs_ = std::make_unique<ChatTabColumn>(requiredWidget<engine::ListView>("ListView_btn"), tabs,
                                            [this](int tabId) { onTab(tabId); });
    tabs_->setDot(ChatChannelIndex::SECRET, ChatModel::instance().privateChats().showType());
    const int last = ChatModel::instance().getWinChannelIndex();
    // placeOf gives -1 for a channel without a tab, such as the mail page; max turns that into
    // place 0, so some tab is marked.
    updateBtns(std::max(0, tabs_->placeOf(last)));
}

void ChatWin::onTab(int tabId) {
    // The partner tab belongs to one conversation and has its own handler. Other taps take the
    // same path as the starting tab.
    if (tabId == kPartnerTab) {
        onPartnerTab();
    } else {
        clickBtnCallBack(tabId);
    }
}

void ChatWin::updateBtns(int place) {
    // Marks the tab without opening its page; the caller does that.
    if (tabs_) tabs_->select(place);
}

int ChatWin::selectedPlace() const { return tabs_ ? tabs_->selectedPlace() : -1; }

std::size_t ChatWin::tabCount() const { return tabs_ ? tabs_->count() : 0; }

void ChatWin::clickBtnCallBack(int tabId) {
    auto& chat = ChatModel::instance();
    switch (tabId) {
        case ChatChannel::CHANNEL_SECRET:
            openSecretChannel();
            // initBtnList sets the private tab's dot from this flag, so a window opened later
            // starts without the dot unless the flag is raised again.
            chat.privateChats().setShowType(false);
            onChannelBtnClicked(tabId);
            chat.hideChatIcon();
            break;
        case ChatChannel::CHANNEL_SECRET_ONE:
            onChannelBtnClicked(tabId);
            break;
        case ChatChannel::CHANNEL_BLACKNAME:
            // The blacklist has to be filled here: onChannelBtnClicked returns early for this tab,
            // and setChannelIndex treats it as locked and loads no messages over the rows.
            openblackListChannel();
            onChannelBtnClicked(tabId);
            break;
        case ChatChannel::CHANNEL_ANCHOR:
            OnClickChannelAnchor();
            break;
        default:
            onChannelBtnClicked(tabId);
            // Opening an ordinary channel counts as having read it, so its dot goes.
            setTabDot(tabId, false);
            break;
    }
    // Runs after the page is opened and has the last word on which input buttons are visible.
    arrangeInputRow(tabId);
}

void ChatWin::arrangeInputRow(int tabId) {
    const bool anchor = tabId == ChatChannel::CHANNEL_ANCHOR;
    anchorList_->setVisible(anchor);
    // For ordinary tabs this also shows Button_additional in voice mode; setState below hides it
    // again, so it has to come after this loop.
    for (const char* name : {"Button_speak_input", "Button_btn_notice", "Button_additional"}) {
        if (auto w = seekWidgetByName(name)) w->setVisible(!anchor);
    }
    // The anchor room takes typed text whatever the shared mode is: the voice buttons are hidden
    // and the input box is shown. The mode itself is kept and returns with the next ordinary tab.
    if (anchor) {
        for (const char* name : {"btn_record", "btn_return"}) {
            if (auto w = seekWidgetByName(name)) w->setVisible(false);
        }
        if (auto w = seekWidgetByName("input_bg")) w->setVisible(true);
    } else {
        voice_->setState(ChatVoicePanel::inputMode());
    }
}

void ChatWin::setTabDot(int tabId, bool on) {
    if (tabs_) tabs_->setDot(tabId, on);
}

bool ChatWin::hasTabDot(int tabId) const { return tabs_ && tabs_->hasDot(tabId); }

void ChatWin::updateNewMailNotice() {
    mailNotice_->setVisible(true);
    // A missing count is taken as 0. A count of 3 shows the dot with "3" on it; 0 hides both.
    const int count = MailModel::instance().getisNeedNoticeNumber().value_or(0);
    if (count >= 1) {
        mailNumber_->setString(std::to_string(count));
        mailNumber_->setVisible(true);
    } else {
        mailNumber_->setVisible(false);
        mailNotice_->setVisible(false);
    }
}

void ChatWin::updateNewSecretNotice() { setTabDot(ChatChannel::CHANNEL_SECRET, ChatModel::instance().checkNotice()); }

// ---- send, mail button, closing ----

void ChatWin::onSend() {
    const std::string text = input_->takeText();
    auto& chat = ChatModel::instance();
    if (text.empty()) {
        chat.showText("请输入聊天内容");
        return;
    }
    // Recorded before the partner, camp and level checks, so a text that one of them stops is in
    // the record too.
    chat.options().recodeInput(text);
    addPanel_->hide();
    // channelIndex_ is the page's index, while the level check and sendChatMsg take the id mapped
    // from it. The comparisons below use the index.
    const int channel = ChatChannels::getChannelIdByChannelIndex(channelIndex_);
    if (channelIndex_ == ChatChannel::CHANNEL_SECRET_ONE) {
        if (!sendToObject_) {
            chat.showText("请选择聊天对象");
        } else if (chat.isReachChatLevel(ChatChannel::CHANNEL_SECRET_ONE)) {
            chat.sendPrivateChatMsg(Value(ChatModel::partnerOf(*sendToObject_)), text, 0);
        }
    } else if (channelIndex_ == ChatChannel::CHANNEL_ANCHOR) {
        // The anchor room has its own sending path, which returns before the clear at the end.
        sendAnchorText(text);
        return;
    } else if (channelIndex_ == ChatChannelIndex::GUILDCAMP) {
        auto h = hero();
        // A missing hero is treated like one without a camp. The return skips the clear below.
        if (!h || h->getGuildCamp() <= 0) {
            chat.showText("请先加入阵营");
            return;
        }
        if (chat.isReachChatLevel(channel)) chat.sendChatMsg(channel, text, 2);
    } else if (chat.isReachChatLevel(channel)) {
        chat.sendChatMsg(channel, text, 2);
    }
    // Reached after a level check that fails or a missing partner as well, not just after a send.
    input_->clear();
}

void ChatWin::onMailButton() {
    // Set ahead of the call on purpose of order: setChannelIndex then finds the index unchanged
    // and returns after updating the model and the title, so no channel messages are loaded and
    // the input row stays as it was.
    channelIndex_ = ChatChannelIndex::MAIL;
    onChannelBtnClicked(ChatChannelIndex::MAIL);
    // The mail page belongs to no channel tab: none stays lit beside it.
    if (tabs_) tabs_->clearSelection();
    mailNotice_->setVisible(false);
    // The count goes with its dot.
    mailNumber_->setVisible(false);
    // arrangeInputRow does not run for the mail button, so the anchor list has to be hidden here.
    anchorList_->setVisible(false);
    requestMail();
}

void ChatWin::closeByBackdrop() {
    auto& chat = ChatModel::instance();
    // The mail icon stays on the main screen while mails are still counted as needing notice.
    if (MailModel::instance().getisNeedNoticeNumber().value_or(0) <= 0) chat.hideMailIcon();
    // Keeps the unsent draft, which the next window's constructor puts back into its field. It is
    // read before the window is asked to hide.
    chat.setLastChatContent(input_->text());
    UIManager::instance().hide_window(kWindowName);
}

void ChatWin::closeByButton() {
    auto& chat = ChatModel::instance();
    if (chat.CheckSpeakerMsgs()) chat.showMainSpeakerMsg();
    // After this call the method uses singletons and no member, because the window has already
    // been asked to hide.
    closeByBackdrop();
    if (Instruction::instance().isMAILInstruction()) Instruction::instance().handleUIComponentClick(instruct_index::MAIL);
}

// ---- channel switching and the input box ----

void ChatWin::onChannelBtnClicked(int channelIndex) {
    // Comes first, so the model and channelIndex_ already name the new page when its rows are
    // built.
    setChannelIndex(channelIndex);
    // These pages do not show channel messages: the blacklist is filled by clickBtnCallBack, the
    // mail list follows requestMail, and the anchor tab has its own handler.
    if (channelIndex == ChatChannel::CHANNEL_BLACKNAME || channelIndex == ChatChannelIndex::MAIL ||
        channelIndex == ChatChannel::CHANNEL_ANCHOR) {
        return;
    }
    if (channelIndex == ChatChannel::CHANNEL_SECRET) {
        openSecretChannel();
        return;
    }
    if (channelIndex == ChatChannel::CHANNEL_SECRET_ONE) {
        showSecretChannelMsgs(channelIndex);
        return;
    }
    // Needed even though setChannelIndex also loads messages, because it does so on a change. A
    // window starting on WORLD already has that index, and its rows come from this call.
    showChannelMsgs(channelIndex);
}

void ChatWin::setChannelIndex(int channelIndex) {
    auto& chat = ChatModel::instance();
    // The model is told even when the index is unchanged, and so are the tip and the title below;
    // the early return comes after them.
    chat.setChannelIndex(channelIndex);
    if (channelIndex == ChatChannelIndex::WORLD || channelIndex == ChatChannel::CHANNEL_SECRET) {
        chat.showPrivateChatMsgTip(false);
    }
    // The window's title names the page shown: its mail or its chat.
    if (auto title = seekWidgetByName<engine::Text>("Text_title")) {
        title->setString(channelIndex == ChatChannelIndex::MAIL ? "邮件" : "聊天");
    }
    // From here on the work is for a real change of page: the lock, the hint and the rows.
    if (channelIndex == channelIndex_) return;
    channelIndex_ = channelIndex;
    bool locked = channelIndex == ChatChannelIndex::SYSTEM || channelIndex == ChatChannel::CHANNEL_SECRET ||
                  channelIndex == ChatChannel::CHANNEL_BLACKNAME;
    if (channelIndex == ChatChannel::CHANNEL_ANCHOR) {
        auto h = hero();
        // A missing hero or level counts as too low. With the limit of 48, level 47 locks the
        // input and shows the level hint, while 48 opens it.
        const bool low = !h || h->getLevel().value_or(0) < kAnchorMinLevel;
        tipsText_->setString(low ? kAnchorLevel : kNoInput);
        locked = low;
    } else {
        tipsText_->setString(kNoInput);
    }
    // A locked page swaps the input background for the hint and returns before showChannelMsgs, so
    // the private list and the blacklist are not overwritten by channel messages.
    if (locked) {
        input_->setLocked(true);
        inputBg_->setVisible(false);
        tips_->setVisible(true);
        mailBar_->setVisible(false);
        return;
    }
    tips_->setVisible(false);
    inputBg_->setVisible(true);
    mailBar_->setVisible(false);
    input_->setLocked(false);
    showChannelMsgs(channelIndex);
}

void ChatWin::setChatInputEditBoxText(const std::string& text) {
    input_->setText(text);
}

std::string ChatWin::getChatInputEditBoxText() const {
    return input_->text();
}

const std::shared_ptr<engine::TextField>& ChatWin::inputField() const {
    return input_->field();
}

void ChatWin::appendInputText(const std::string& text, std::optional<int> kind) {
    input_->append(text, kind);
}

void ChatWin::sendTo(std::shared_ptr<ChatSender> partner) {
    // The window takes its copy before the pointer is moved into the model; the other way round it
    // would store null. A null partner makes onSend ask for one.
    sendToObject_ = partner;
    ChatModel::instance().privateChats().setPartner(std::move(partner));
}

// The marqueen display is hidden while this window is active; unActive turns it on again without
// regard to its earlier state.
void ChatWin::active() { marqueen::setVisible(false); }

void ChatWin::unActive() {
    marqueen::setVisible(true);
}
