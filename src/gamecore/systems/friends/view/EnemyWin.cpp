/*
 * Fills a window that switches between two lists drawn into the same list widget: enemies the
 * player can take revenge on, and a board of wanted players with a countdown per row. FriendModel
 * holds the data; button handlers send requests through it, and the update methods redraw the view
 * when called. isWant_ records which list is showing, so an update meant for the other list is
 * dropped. The constructor looks up the widgets first, because the touch handlers and the first
 * drawing of the enemy list use them. The countdown callback uses the window itself, so the timer
 * has to be stopped before the window goes away.
 */
#include <utility>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/friends/view/FriendWins.h"

namespace {

using friendwins::child;
using friendwins::headPicture;
using friendwins::rowOf;

FriendModel& model() {
    return FriendModel::instance();
}

// Either pointer may be null and is then skipped. The order of arguments decides which button
// lights up, so swapping them inverts the pair.
void highlight(const std::shared_ptr<engine::Widget>& on, const std::shared_ptr<engine::Widget>& off) {
    if (on) on->setHighlighted(true);
    if (off) off->setHighlighted(false);
}

}  // namespace

EnemyWin::EnemyWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("ListView_item");
    ruleList_ = requiredWidget<engine::ListView>("ListView_1");
    tagEnemy_ = requiredWidget<engine::Widget>("Image_Tag_enemy");
    tagWant_ = requiredWidget<engine::Widget>("Image_Tag_want");
    friendRed_ = requiredWidget<engine::Widget>("Image_Button_friend_red");
    enemyRed_ = requiredWidget<engine::Widget>("Image_Button_enemy_red");
    wantRed_ = requiredWidget<engine::Widget>("Image_Button_want_red");
    caption_ = requiredWidget<engine::Text>("Text_5");
    number_ = requiredWidget<engine::Text>("Text_number");
    timeCaption_ = requiredWidget<engine::Text>("Text_5_0");
    time_ = requiredWidget<engine::Text>("Text_time");
    question_ = requiredWidget<engine::Widget>("Panel_question");
    requiredWidget<engine::Widget>("Panel_1")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(winnames::enemywin);
        model().destroy();
    });
    requiredWidget<engine::Widget>("Button_quiestion")->addClickEventListenerEx(
        [this](engine::Widget*) { showshowRuleWin(); });
    // The marks start hidden; updateRed at the end of the constructor turns on those the model
    // asks for.
    friendRed_->setVisible(false);
    enemyRed_->setVisible(false);
    wantRed_->setVisible(false);
    question_->setVisible(false);
    registerTouch();
    initEnemyView();
    // This must be set before updateRed runs, since that method branches on it to choose between
    // showing a mark and clearing a flag.
    isWant_ = false;
    timeList_.clear();
    isSelectPk_ = false;
    // When the model has no count yet, the maximum is assumed. startRecovery then returns at once,
    // so no recovery clock starts for a count that is merely unknown.
    fuchouNumber_ = model().getfuchouNumber().value_or(FriendConfig::settings().maxFuchouTimes);
    startRecovery();
    // The board pointer is null while there is no board. Otherwise one refresh is requested per
    // row, identified by the pair killId and publicId.
    if (const auto* board = model().getWantList()) {
        for (const auto& row : *board) model().requestUpdateWantData(row.killId, row.publicId);
    }
    updateRed();
    // The window opens on the enemy list, so its news counts as seen: the flag is cleared and the
    // mark stays off.
    model().setNeedFuchou(0);
    enemyRed_->setVisible(false);
}

// Stops the timer because its callback reads timeList_ through this and must not fire after the
// members are gone.
EnemyWin::~EnemyWin() {
    endTime();
}

bool EnemyWin::inDungeon() {
    return SceneManager::instance().isFuben();
}

// Hands the time label and a remaining time to the model, but only while at least one revenge is
// used up. With a maximum of 3, a count of 3 is greater than 2 and returns, while a count of 2
// goes on. A time of zero or less from the model is replaced by 7200.
void EnemyWin::startRecovery() {
    if (fuchouNumber_ > FriendConfig::settings().maxFuchouTimes - 1) return;
    const std::int64_t t = model().getfuchouTime() > 0 ? model().getfuchouTime() : 7200;
    model().updatefuchouTime(time_, t);
}

// Connects the tabs and the closing buttons. It needs question_ and wantRed_ to be looked up
// already, as the handlers work on them later.
void EnemyWin::registerTouch() {
    auto friendBtn = requiredWidget<engine::Widget>("Button_friend");
    auto enemyBtn = requiredWidget<engine::Widget>("Button_enemy");
    auto enemyList = requiredWidget<engine::Widget>("Button_enemy1");
    auto want = requiredWidget<engine::Widget>("Button_want");
    highlight(enemyBtn, friendBtn);
    // For these two inner tabs the highlighted button is the one whose list is not showing. The
    // window starts with the enemies, so the want button is lit; both click handlers below keep to
    // the same rule.
    highlight(want, enemyList);
    friendBtn->addClickEventListenerEx([this, friendBtn, enemyBtn](engine::Widget*) {
        highlight(friendBtn, enemyBtn);
        auto& ui = UIManager::instance();
        ui.hide_window(winnames::enemywin);
        auto win = ui.showWindow(FriendModel::kWindowName);
        // showWindow may return a window that is null or of another type; the cast then gives null
        // and the refresh is skipped.
        if (auto v = std::dynamic_pointer_cast<FriendViews>(win)) v->initData();
        model().destroy();
        endTime();
    });
    enemyBtn->addClickEventListenerEx([this, friendBtn, enemyBtn](engine::Widget*) {
        endTime();
        highlight(enemyBtn, friendBtn);
    });
    requiredWidget<engine::Widget>("Button_return")->addClickEventListenerEx([this](engine::Widget*) {
        UIManager::instance().hide_window(winnames::enemywin);
        model().destroy();
        endTime();
        model().checkRed();
    });
    enemyList->addClickEventListenerEx([this, enemyList, want](engine::Widget*) {
        highlight(want, enemyList);
        model().setFirstShowWinTime();
        initEnemyView();
        // The wanted rows have just been removed from the list, so their countdown has nothing
        // left to show and is stopped.
        endTime();
        isWant_ = false;
    });
    want->addClickEventListenerEx([this, enemyList, want](engine::Widget*) {
        highlight(enemyList, want);
        model().setShowTime();
        isWant_ = true;
        initWantView();
        // Opening the board counts as having seen its news, so both the flag in the model and the
        // red mark are reset.
        model().setNeedZhuapu(0);
        wantRed_->setVisible(false);
    });
    // One closure serves the close button and the panel itself, so a tap on the panel also
    // dismisses the rules.
    auto close = [this](engine::Widget*) { question_->setVisible(false); };
    question_->addClickEventListenerEx(close);
    requiredWidget<engine::Widget>("Button_close")->addClickEventListenerEx(close);
}

// Rebuilds the list from scratch. The caption, the number and the time widgets are shared with the
// wanted board, so each of the two views has to set them again when it takes over.
void EnemyWin::initEnemyView() {
    tagEnemy_->setVisible(true);
    tagWant_->setVisible(false);
    list_->removeAllItems();
    caption_->setString("剩余复仇次数");
    timeCaption_->setVisible(true);
    time_->setVisible(true);
    const auto left = model().getfuchouNumber();
    // An absent count gives an empty text, which keeps "not known yet" apart from a real 0.
    number_->setString(left ? std::to_string(*left) : "");
    if (const auto* enemies = model().getEnemyList()) {
        for (const auto& [id, r] : *enemies) createEnemyItem(r);
    }
}

// Counterpart of initEnemyView for the board. It also hides the recovery time, which has no
// meaning here, and starts the countdown once the rows exist.
void EnemyWin::initWantView() {
    tagWant_->setVisible(true);
    tagEnemy_->setVisible(false);
    list_->removeAllItems();
    // createWantItem appends to this list. Without clearing it first, entries of removed rows
    // would go on counting down and sending refresh requests.
    timeList_.clear();
    caption_->setString("剩余抓捕次数");
    timeCaption_->setVisible(false);
    time_->setVisible(false);
    const auto left = model().getZhuapuCishu();
    number_->setString(left ? std::to_string(*left) : "");
    const auto* board = model().getWantList();
    // With no board the list stays empty and no timer is started.
    if (!board) return;
    int position = 1;
    for (const auto& row : *board) createWantItem(row, position++);
    updateTime();
}

void EnemyWin::updateEnemyView() {
    if (isWant_) return;
    initEnemyView();
}

// Stops the timer before rebuilding, so that it does not keep running if the board turns out to be
// null and initWantView returns early.
void EnemyWin::updateWantView() {
    if (!isWant_) return;
    endTime();
    initWantView();
}

// The argument is the number already spent, not the number left: with a maximum of 3 and 1 used, 2
// is stored and shown. After a revenge was requested from this window, isSelectPk_ keeps the
// recovery clock from being started again here.
void EnemyWin::updatefuchouCishu(int used) {
    fuchouNumber_ = FriendConfig::settings().maxFuchouTimes - used;
    number_->setString(std::to_string(fuchouNumber_));
    if (!isSelectPk_) startRecovery();
}

// A flag equal to 1 means there is news; an absent flag counts as 0. News for the list on screen
// is cleared in the model, news for the other list shows a mark. For example, needZhuapu 1 with
// the enemy list open lights the want mark, and the flag stays until the want tab is clicked.
void EnemyWin::updateRed() {
    friendRed_->setVisible(model().haveApply());
    if (model().needZhuapu().value_or(0) == 1) {
        if (isWant_) {
            model().setNeedZhuapu(0);
        } else {
            wantRed_->setVisible(true);
        }
    } else {
        wantRed_->setVisible(false);
    }
    if (model().needFuchou().value_or(0) == 1) {
        if (isWant_) {
            enemyRed_->setVisible(true);
        } else {
            model().setNeedFuchou(0);
        }
    } else {
        enemyRed_->setVisible(false);
    }
}

// Builds one enemy row. A missing layout drops the row, while a missing child widget just leaves
// that piece out.
void EnemyWin::createEnemyItem(const FriendRecord& r) {
    auto row = rowOf(kEnemyRow);
    if (!row) return;
    if (auto icon = child<engine::ImageView>(row.get(), "Image_icon")) {
        icon->loadTexture(headPicture(r.iconId, r.sex));
    }
    if (auto level = child<engine::Text>(row.get(), "Text_level")) level->setString(std::to_string(r.level));
    if (auto name = child<engine::Text>(row.get(), "Text_name")) name->setString(r.name);
    if (auto gang = child<engine::Text>(row.get(), "Text_gang")) gang->setString(r.guildname);
    if (auto title = child<engine::ImageView>(row.get(), "Image_chenghao")) {
        // No picture for the title level hides the image, so the layout's own placeholder is not
        // shown as a title.
        const auto picture = friendwins::titlePicture(r.titlelv);
        title->setVisible(picture.has_value());
        if (picture) title->loadTexture(*picture, engine::TextureResType::Frame);
    }
    if (auto hate = child<engine::Text>(row.get(), "Text_chouhendu")) hate->setString(std::to_string(r.friendly));
    // Copied out because the handlers run long after r, a reference into the model's list, may
    // have changed or gone.
    const std::int64_t id = r.id;
    const int type = r.type;
    if (auto revenge = child(row.get(), "Button_fuchou")) {
        revenge->addClickEventListenerEx([this, id](engine::Widget*) {
            // The dungeon check comes before the count, so a player inside one gets that message
            // even with no revenge left. fuchouNumber_ is read at the click, not when the row is
            // built, and is not lowered here: updatefuchouCishu sets the new value.
            if (inDungeon()) {
                ChatModel::instance().showText(kInDungeon);
            } else if (fuchouNumber_ >= 1) {
                model().requestPKArrest(id);
                model().destroy();
                endTime();
                isSelectPk_ = true;
            } else {
                ChatModel::instance().showText("你没有复仇次数了");
            }
        });
    }
    if (auto del = child(row.get(), "Button_delete")) {
        del->addClickEventListenerEx([id, type](engine::Widget*) { model().requestDelete(id, type); });
    }
    list_->pushBackCustomItem(row);
}

// Builds one board row, whose button depends on the state and on who published it. State 0 keeps
// the layout's caption, 1 and 2 set their own, and other states hide the button, show the stamp
// and put arrestName where the time was.
void EnemyWin::createWantItem(const WantedRow& w, int position) {
    auto row = rowOf(kWantedRow);
    if (!row) return;
    auto stamp = child(row.get(), "Image_compiled");
    if (stamp) stamp->setVisible(false);
    if (auto title = child(row.get(), "Image_chenghao")) title->setVisible(false);
    if (auto badge = child(row.get(), "Image_level")) badge->setVisible(false);
    if (auto icon = child<engine::ImageView>(row.get(), "Image_icon")) {
        icon->loadTexture(headPicture(w.iconId, w.sex));
    }
    auto time = child<engine::Text>(row.get(), "Text_time");
    // Rows in state 3 show a name in this label, so they are left out of the countdown, which
    // would overwrite it.
    if (w.state != 3 && time) timeList_.push_back({time, w.escapeTime, w.killId, w.publicId});
    if (auto l = child<engine::Text>(row.get(), "Text_level")) l->setString(std::to_string(w.killLevel));
    if (auto l = child<engine::Text>(row.get(), "Text_name")) l->setString(w.killName);
    if (auto l = child<engine::Text>(row.get(), "Text_gang")) l->setString(w.guildName);
    if (auto l = child<engine::Text>(row.get(), "Text_publish")) l->setString(w.publicName);
    if (time) time->setString(FriendModel::timeOfDay(w.escapeTime));
    auto button = child<engine::Button>(row.get(), "Button_fabu");
    if (button) {
        if (w.state == 1) {
            button->setTitleText("已发布");
            button->setTouchEnabled(false);
        } else if (w.state == 2) {
            button->setTitleText("抓捕中");
        } else if (w.state != 0) {
            if (time) time->setString(w.arrestName);
            button->setVisible(false);
            if (stamp) stamp->setVisible(true);
        }
    }
    auto hero = EntityManager::instance().get_player_avatar();
    // Without a player avatar the row is treated as somebody else's.
    const bool mine = hero && w.publicId == hero->getID();
    // Must come after the state block, since it overrides it: another player's row in state 1 is
    // first captioned 已发布 and disabled, then becomes 抓捕 and clickable. Visibility is untouched, so
    // a finished row keeps its button hidden.
    if (!mine && button) {
        button->setTitleText("抓捕");
        button->setTouchEnabled(true);
    }
    const WantedRow copy = w;
    if (button) {
        // On others' rows the refusals are tested in order: capture in progress, no captures left,
        // inside a dungeon. State 1 with a count of 0 therefore reports the missing captures and
        // sends nothing. On the player's own row the button works only in state 0, where it opens
        // the publishing window.
        button->addClickEventListenerEx([copy, mine](engine::Widget*) {
            if (!mine) {
                if (copy.state != 1 && copy.state != 2) return;
                if (copy.state == 2) {
                    ChatModel::instance().showText("有玩家正在抓捕中");
                } else if (model().getZhuapuCishu().value_or(0) < 1) {
                    ChatModel::instance().showText("你没有抓捕次数了");
                } else if (inDungeon()) {
                    ChatModel::instance().showText(kInDungeon);
                } else {
                    model().requestCaptureArrest(copy.killId, copy.publicId);
                }
                return;
            }
            if (copy.state != 0) return;
            auto win = UIManager::instance().showWindow(winnames::enemy_wanted);
            if (auto v = std::dynamic_pointer_cast<FriendViews>(win)) v->initWantedView(copy);
        });
    }
    (void)position;
    list_->pushBackCustomItem(row);
}

// Restarts a one-second tick that lowers each stored time by 1. An entry starting at 5 reaches 0
// on the fifth tick, and its row's data is then requested anew. Stopping first keeps a second call
// from leaving two ticks running. Labels are held weakly, because rows can be removed from the
// list while their entries remain.
void EnemyWin::updateTime() {
    downCountTimer_.stop();
    downCountTimer_.start(1.0f, [this](float) {
        for (auto& e : timeList_) {
            e.escapeTime -= 1;
            if (e.escapeTime <= 0) model().requestUpdateWantData(e.killId, e.publicId);
            if (auto label = e.label.lock()) label->setString(FriendModel::timeOfDay(e.escapeTime));
        }
    });
}

// Stops the tick but leaves timeList_ as it is; initWantView clears it before filling it again.
void EnemyWin::endTime() {
    downCountTimer_.stop();
}

void EnemyWin::showshowRuleWin() {
    question_->setVisible(true);
    friendwins::fillRules(*ruleList_, true);
}
