/*
 * Draws one row per reward row held by the model and marks each row's claim button from the
 * server's states. setAwardData builds the rows, and updateAllAwardWin only changes rows that
 * already exist. A claim click just sends a request; the button changes when a state reply comes
 * in. update refreshes the remaining time and the red dot.
 */
#include "gamecore/systems/loginyouli/view/loginyouli_csb.h"

#include <fmt/format.h>

#include <utility>

#include "common/ui/GUIWindow.h"
#include "common/utils/ActivityTimeText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/fuli/view/FuliPage.h"
#include "gamecore/systems/openserver/view/AwardIcons.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/yunyingtimemodel.h"

loginyouli_csb::loginyouli_csb(const EventPageArgs& args) : settingId_(args.settingId) {
    loadView(kLayout);
    GUIWindow::setUITextureAsync(widget("image_act_bg"), "async_ui/wonderfulActivity/gift.png");
    GUIWindow::setUITextureAsync(widget("image_title"), "async_ui/wonderfulActivity/title_bg9.png");
    list_ = widget<engine::ListView>("ListView_reward");
    remainTime_ = widget<engine::Text>("Text_RemainTime");
    // Without a record for the activity the date text stays as the layout has it.
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(settingId_)) {
        widget<engine::Text>("Text_huodongTime")
            ->setString("活动时间：" + ActivityTimeText::monthDayText(record->startTime) + "—" +
                        ActivityTimeText::monthDayText(record->endOrZero()));
    }
    // Draws the rows the model already holds before asking for the states, since a state reply can
    // mark only rows in rows_. The request is for (151, 35) alone; it does not ask for the
    // rewards.
    setAwardData();
    LoginyouliModel::instance().sendShowItemsData();
}

std::shared_ptr<engine::Text> loginyouli_csb::text(std::string_view name) const { return widget<engine::Text>(name); }

void loginyouli_csb::registerPage() {
    EventPageRegistry::add("loginyouli_csb", [](const EventPageArgs& args) { return std::make_unique<loginyouli_csb>(args); });
}

// Rebuilds everything from the model. The list and rows_ are emptied together so that they stay in
// step and index i stays login day i + 1. Before the first reward reply there is no data and the
// page is left with no rows. New rows carry the layout's button look until the next
// updateAllAwardWin.
void loginyouli_csb::setAwardData() {
    list_->removeAllItems();
    rows_.clear();
    const auto& data = LoginyouliModel::instance().wardData();
    if (!data) return;
    for (std::size_t i = 0; i < data->size(); ++i) {
        RowPanel row;
        row.panel = FuliPage::takePanel(kItemLayout, "Panel_item");
        GUIWindow::setUITextureAsync(FuliPage::child(row.panel.get(), "image_item_bg"),
                                     "async_ui/wonderfulActivity/awardBtnBg2.png");
        GUIWindow::setUITextureAsync(FuliPage::child(row.panel.get(), "Image_3"),
                                     "async_ui/wonderfulActivity/awardBtnScale9.png");
        row.slots = awardicons::place(*FuliPage::child(row.panel.get(), "Panel_icons"), (*data)[i].awards, true);
        const int day = static_cast<int>(i) + 1;
        // The day is captured by value because the click comes long after the loop has ended; the
        // first row sends 1, not 0.
        FuliPage::child(row.panel.get(), "btn_lingqu")->addClickEventListener([day](engine::Widget*) {
            LoginyouliModel::instance().sendLoginGetData(day);
        });
        list_->pushBackCustomItem(row.panel);
        // Moved only after the list has been given the panel, as the move empties row.
        rows_.push_back(std::move(row));
    }
}

// With states 2, 0, 1 and four rows, row 1 reads "已领取" and is disabled, row 2 reads "领取" and is
// disabled, and rows 3 and 4 can be claimed, row 4 because it lies past the end.
void loginyouli_csb::updateAllAwardWin(const std::vector<int>& tabDay, int addDay) {
    widget<engine::Text>("Text_addDay")->setString(std::to_string(addDay));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto& panel = rows_[i].panel;
        // The first row has its own wording; index 2 gives "累计3天登录".
        FuliPage::child<engine::Text>(panel.get(), "Text_leiji")
            ->setString(i == 0 ? std::string("每日登录") : fmt::format("累计{}天登录", i + 1));
        auto button = FuliPage::child<engine::Button>(panel.get(), "btn_lingqu");
        // A row past the end of the states, or an unknown state, is claimable.
        const int state = i < tabDay.size() ? tabDay[i] : 1;
        // Both branches set the same four properties, because a panel is marked again by later
        // replies: a row going from 1 to 2 must lose the enabled look and the notice dot.
        if (state == 2 || state == 0) {
            button->setTitleText(state == 2 ? "已领取" : "领取");
            button->setEnabled(false);
            button->setBright(false);
            button->setNoticeVisibleState(false);
        } else {
            button->setTitleText("领取");
            button->setEnabled(true);
            button->setBright(true);
            button->setNoticeVisibleState(true);
        }
    }
}

void loginyouli_csb::update(int curIndex) {
    const auto* record = yunyingtimemodel::instance().getYunyingById(LoginyouliModel::kSettingId);
    // Indexes 13, 14 and 15 have their time text written by the flower model; other indexes, or no
    // record at all, go to the general activity model.
    if (record && record->index >= 13 && record->index <= 15) {
        FlowerActivityModel::instance().showLeftTime(remainTime_, curIndex);
    } else {
        wonderfulActivityModel::instance().showLeftTime(remainTime_, curIndex);
    }
    wonderfulActivityModel::instance().checkShowRedPoint();
}
