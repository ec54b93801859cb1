/*
 * Shows the list of sects page by page and collects the data for founding a new one. The list
 * window asks GuildCC for a page and redraws when updateGuildPage delivers it; the page number,
 * markers and highlighted row all belong to the page last delivered. Choosing a row stores the
 * sect's id, which the apply button and the later updateListState both use. The founding window
 * keeps option, money type and camp as fields and reads the two text fields when confirmed.
 * Neither window changes the sect data itself: requests go out through GuildCC, and membership is
 * read from GuildModel.
 */
#include "gamecore/systems/guild/view/GuildDoorWins.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/DisableWord.h"
#include "common/utils/TextMeasure.h"
#include "common/utils/Utils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guild/model/GuildConfig.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/guild/view/GuildViewKit.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "outside/GUIRichText.h"
#include "outside/RichTextHelper.h"

namespace {

using guildkit::child;

GuildModel& model() {
    return GuildModel::instance();
}

// Gives an empty string both when there is no avatar yet and when the avatar has no name, so
// callers can compare the result without a null check.
std::string heroName() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getName().value_or("") : std::string();
}


}  // namespace

// ---- the sect list ----

GuildListWin::GuildListWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("listView");
    guildkit::bindClose(*this, "closeBtn", kWindowName);
    auto create = requiredWidget<engine::Widget>("createBtn");
    auto apply = requiredWidget<engine::Widget>("applyBtn");
    auto edit = requiredWidget<engine::Widget>("editNoticeBtn");
    // A state other than 0 means the hero already belongs to a sect: founding and applying
    // disappear, and editing stays for the leader, who is recognised by name. With state 0 the
    // three buttons keep the visibility set by the layout.
    if (model().getState() != 0) {
        create->setVisible(false);
        apply->setVisible(false);
        edit->setVisible(heroName() == model().getGuildLeaderName());
    }
    create->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().showWindow(GuildCreateWin::kWindowName); });
    edit->addClickEventListenerEx([](engine::Widget*) { guildkit::openNoticeEdit(2); });
    // The selection is read at the click and not when the listener is bound, so the request names
    // the row highlighted at that moment.
    apply->addClickEventListenerEx([this](engine::Widget*) {
        if (!selected_) {
            CenterNotice::addNotice("请选择要加入的仙宗");
            return;
        }
        GuildCC::instance().reqApplyInGuild(*selected_);
    });
    // page_ is not advanced here; it changes when the answer reaches updateGuildPage. On page 2 of
    // 3 a click asks for page 3, and a second click before the answer asks for page 3 again.
    requiredWidget<engine::Widget>("nextBtn")->addClickEventListenerEx([this](engine::Widget*) {
        if (page_ < pageCount_) GuildCC::instance().reqGuildList(page_ + 1, kRowsPerPage);
    });
    requiredWidget<engine::Widget>("prevBtn")->addClickEventListenerEx([this](engine::Widget*) {
        if (page_ > 1) GuildCC::instance().reqGuildList(page_ - 1, kRowsPerPage);
    });
    // Matches the initial page_ and pageCount_ of 1. With these values both paging buttons do
    // nothing until the first page arrives.
    guildkit::setText(view.get(), "pageTxt", "1/1");
    GuildCC::instance().reqGuildList(1, kRowsPerPage);
}

const char* GuildListWin::campText(int camp) {
    return camp == 0 ? "无" : camp == 1 ? "神" : "魔";
}

void GuildListWin::updateGuildPage(const std::vector<GuildListStruct>& rows, int page, int pageCount) {
    page_ = page;
    pageCount_ = pageCount;
    guildkit::setText(view.get(), "pageTxt", fmt::format("{}/{}", page, pageCount));
    // These hold shared pointers to rows of the old page. Left in place, they would keep removed
    // widgets alive, and updateListState could show a marker that is no longer on screen.
    highlighted_.reset();
    markers_.clear();
    list_->removeAllItems();
    const bool inSect = model().getState() != 0;
    for (const auto& r : rows) {
        auto row = guildkit::rowFrom(kRow);
        guildkit::setText(row.get(), "camp", campText(r.guildCamp));
        guildkit::setText(row.get(), "guildName", r.guildName);
        guildkit::setText(row.get(), "level", std::to_string(r.level));
        guildkit::setText(row.get(), "num", fmt::format("{}/{}", r.realNum, r.maxNum));
        guildkit::setText(row.get(), "leaderName", r.leaderName);
        guildkit::setIcon(row.get(), "vip", fmt::format("icon/vip/vip{}.png", r.vip));
        // The path is optional: without one the badge is hidden and no texture is loaded.
        const auto title = GuildModel::getTitlePath(r.title);
        if (auto badge = child<engine::ImageView>(row.get(), "title")) {
            badge->setVisible(title.has_value());
            if (title) badge->loadTexture(*title, engine::TextureResType::Frame);
        }
        if (auto marker = child<engine::ImageView>(row.get(), "marker")) {
            marker->setVisible(r.hasApplyFlag != 0);
            // The hero's own sect gets another picture, and its marker is shown even when the
            // apply flag is 0. This runs after the flag was evaluated, so it has the last word.
            if (inSect && r.leaderName == model().getGuildLeaderName()) {
                marker->loadTexture("ui/guild/curGuild.png", engine::TextureResType::Frame);
                marker->setVisible(true);
            }
            // Stored by sect id and only when the widget exists, so updateListState can use what
            // it finds without a null check.
            markers_[r.guildId] = marker;
        }
        if (auto bg = child(row.get(), "bg")) bg->setOpacity(0);
        row->setTouchEnabled(true);
        // Leaves the touch available to the list behind the row, so dragging on a row can still
        // scroll.
        row->setSwallowTouches(false);
        // The listener outlives this call and the rows passed in, so it keeps its own copy of the
        // record.
        const GuildListStruct record = r;
        row->addClickEventListenerEx([this, record](engine::Widget* w) { select(record, *w); });
        list_->pushBackCustomItem(row);
        // Brings back the highlight and the declaration when the chosen sect is on the new page.
        // It has to follow the push, because select searches the list for the row; before that,
        // highlighted_ would not be set to it. An empty selection equals no id.
        if (selected_ == r.guildId) select(r, *row);
    }
}

void GuildListWin::select(const GuildListStruct& row, engine::Widget& widget) {
    selected_ = row.guildId;
    // The old row is dimmed before the new one is lit. In this order, choosing the same row twice
    // leaves it lit.
    if (highlighted_) {
        if (auto bg = child(highlighted_.get(), "bg")) bg->setOpacity(0);
    }
    // The listener supplies a plain reference, while highlighted_ needs shared ownership. The loop
    // finds the list's own pointer to the same widget.
    for (const auto& item : list_->getItems()) {
        if (item.get() == &widget) highlighted_ = item;
    }
    if (auto bg = child(&widget, "bg")) bg->setOpacity(255);
    updateNotice(row.notice);
    auto apply = requiredWidget<engine::Widget>("applyBtn");
    // A sect at 30/30 gets a dimmed button that takes no touch; at 29/30 it is usable again. Both
    // calls are needed, one for the look and one for the input.
    const bool full = row.realNum == row.maxNum;
    apply->setBright(!full);
    apply->setTouchEnabled(!full);
    if (model().getState() != 0) {
        requiredWidget<engine::Widget>("editNoticeBtn")->setVisible(row.leaderName == model().getGuildLeaderName());
    }
}

void GuildListWin::updateListState(int result) {
    // Marks the sect as applied for result 1 only. The answer carries no sect id, so the current
    // selection decides which marker is shown.
    if (!selected_ || result != 1) return;
    auto it = markers_.find(*selected_);
    // The selection survives paging, so the chosen sect may be absent from the present page; then
    // there is no marker to show.
    if (it != markers_.end()) it->second->setVisible(true);
}

void GuildListWin::updateNotice(const std::string& text) {
    // The declaration is player text, so it is escaped before the colour tag is put in front;
    // otherwise its characters could be read as markup. The previous rich text is handed in, and
    // the one returned replaces it in notice_.
    notice_ = guildkit::richTextIn(*requiredWidget<engine::Widget>("noticePanel"),
                                   "{c=384962}" + Utils::escapeRichText(text), notice_);
}

// ---- founding ----

GuildCreateWin::GuildCreateWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    guildkit::bindClose(*this, "closeBtn", kWindowName);
    guildkit::bindClose(*this, "cancelBtn", kWindowName);
    requiredWidget<engine::Widget>("helpBtn")->addClickEventListenerEx(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(200); });
    // Rows 2 and 3 are the ones the text editor reads in its modes for the declaration and the
    // sect name. If a row is missing, the limits fall back to 48 and 5.
    const auto* declaration = GuildConfig::getContentConsumeByIndex(2);
    const auto* name = GuildConfig::getContentConsumeByIndex(3);
    auto notice = requiredWidget<engine::TextField>("noticeInput");
    notice->setMaxLengthEnabled(true);
    notice->setMaxLength(declaration ? declaration->limitLen : 48);
    notice->setString("无仙宗，不兄弟");
    auto nameField = requiredWidget<engine::TextField>("nameInput");
    const int nameLen = name ? name->limitLen : 5;
    nameField->setMaxLengthEnabled(true);
    nameField->setMaxLength(nameLen);
    nameField->setPlaceHolder(fmt::format("最多输入{}个字", nameLen));
    // Prices and camps both come in twos, so one loop binds them. The listeners capture i by
    // value, since the loop variable is gone when they run.
    for (int i = 1; i <= 2; ++i) {
        auto option = requiredWidget<engine::Widget>(fmt::format("option_{}", i));
        // Without a config row the price text and icon stay as the layout has them, but the option
        // can still be chosen.
        if (const auto* cost = GuildConfig::getCreateConsume(i)) {
            guildkit::setText(option.get(), "price", std::to_string(cost->needMoney));
            if (auto icon = child<engine::ImageView>(option.get(), "moneyIcon")) {
                icon->loadTexture(ItemConfig::getMoneyIconByType(cost->moneyType), engine::TextureResType::Frame);
            }
        }
        option->addClickEventListenerEx([this, i](engine::Widget*) { chooseOption(i); });
        auto camp = requiredWidget<engine::Widget>(fmt::format("camp_{}", i));
        camp->addClickEventListenerEx([this, i](engine::Widget*) { chooseCamp(i); });
    }
    requiredWidget<engine::Widget>("okBtn")->addClickEventListenerEx([this](engine::Widget*) { confirm(); });
    // Preselects a price so that option_ and its tick agree from the start. The camp gets no
    // default and remains 0, which confirm rejects.
    chooseOption(1);
}

void GuildCreateWin::chooseOption(int option) {
    option_ = option;
    // The option fixes the money type: 1 gives type 2, and 2 gives type 3. Both fields are sent in
    // the founding request, so they are set together here.
    moneyType_ = option == 1 ? 2 : 3;
    for (int i = 1; i <= 2; ++i) {
        if (auto tick = child(requiredWidget<engine::Widget>(fmt::format("option_{}", i)).get(), "tick")) {
            tick->setVisible(i == option);
        }
    }
}

void GuildCreateWin::chooseCamp(int camp) {
    camp_ = camp;
    for (int i = 1; i <= 2; ++i) {
        if (auto tick = child(requiredWidget<engine::Widget>(fmt::format("camp_{}", i)).get(), "tick")) {
            tick->setVisible(i == camp);
        }
    }
}

void GuildCreateWin::confirm() {
    const std::string name = requiredWidget<engine::TextField>("nameInput")->getString();
    const std::string declaration = requiredWidget<engine::TextField>("noticeInput")->getString();
    // The first failing check shows its notice and ends the attempt, so the player sees one
    // message at a time. The window and the typed text stay, ready for correction.
    if (name.empty()) {
        CenterNotice::addNotice("请输入仙宗名字");
        return;
    }
    if (utf8byte4(name) || CheckIsDisableWord(name)) {
        CenterNotice::addNotice("名字重复或含有非法字符");
        return;
    }
    if (CheckIsDisableWord(declaration)) {
        CenterNotice::addNotice("公告含有非法词语");
        return;
    }
    // 0 is the initial value and means that neither camp has been clicked.
    if (camp_ == 0) {
        CenterNotice::addNotice("请选择阵营");
        return;
    }
    // Sends the request and leaves the window open; closing it is not done here.
    GuildCC::instance().reqCreateGuild(0, option_, moneyType_, name, declaration, camp_);
}
