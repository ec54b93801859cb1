/*
 * Runs the titles window on top of ChenghaoModel, with one panel and list per tab. A tab tap goes
 * through selectTab to switchWin, which fills the visible list if it has no rows, while updateWin
 * empties and refills the visible list after a change. Both prepare the category and owned lists
 * first, then let fillList create the rows. Rows with a time limit enter their seconds and label
 * into two maps keyed by title id, which tick counts down once a second, writing the result back
 * to the model. Activating the window requests the titles again and starts that timer.
 */
#include "gamecore/systems/chenghao/view/ChenghaoWin.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "common/utils/Utils.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/common/ui/TopTabs.h"
#include "native/config/CCAppConfig.h"
#include "outside/GroupButton.h"
#include "outside/UpdateManager.h"

namespace {

constexpr const char* kOwner = "ChenghaoWin:";
constexpr float kTabStep = 145.0f;
constexpr int kDay = 86400;
// The order is fixed by the indexes used below: caption 0 is the owned tab, and caption n (1 to 5)
// is the tab of the table rows with titleType n.
constexpr std::array<const char*, ChenghaoWin::kTabs> kCaptions = {"已拥有", "特殊称号", "排行榜",
                                                                  "光辉事迹", "玩家对战", "特权称号"};

ChenghaoModel& model() {
    return ChenghaoModel::instance();
}

engine::Color4B colour(ColorRGB c) {
    return engine::Color4B(c.r, c.g, c.b, 255);
}

// Null when the name is not found and also when the widget found is not a T, so callers test one
// result for both cases.
template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::Node* root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root, name));
}

// There are two worn slots, normal and special, and a title in either one counts as worn.
bool isWorn(int id) {
    return id == model().getCurrentId() || id == model().getSpecialCurrentId();
}

// "攻击+2250  防御+750": each attribute's name, "+" and its value, two blanks between.
std::string attributesText(const AttributeList& attrs) {
    std::string out;
    for (const auto& a : attrs) {
        if (!out.empty()) out += "  ";
        // A type without a text still gives its "+" and value, with nothing in front.
        out += std::string(getAttributeTypeText(a.type).value_or("")) + "+" + stringEX::numberText(a.value);
    }
    return out;
}

}  // namespace

// The order of the steps matters. Panels and lists are resolved first because the tab code uses
// them without a null check, the channel ids are read before createGroupBtn decides on the
// privileged tab, and the timer exists before active() can use it.
ChenghaoWin::ChenghaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      fightValue_(requiredWidget<engine::Text>("Text_fightvalue")) {
    for (int i = 1; i <= kTabs; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        panels_[at] = requiredWidget<engine::Widget>(fmt::format("Panel_{}", i));
        lists_[at] = child<engine::ListView>(panels_[at].get(), "ListView_1");
        // Stops the construction here, since fillList and list() dereference the entry unchecked.
        if (!lists_[at]) throw std::runtime_error(fmt::format("chenghaoWin: Panel_{} has no ListView_1", i));
    }
    auto close = requiredWidget<engine::Button>("button_Close");
    const auto hide = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    close->addClickEventListenerEx(hide);
    engineUIHelper::addAreaToWidget(view.get(), close.get(), hide, 1);

    const auto& config = native::CCAppConfig::sharedAppConfig();
    // A missing key reads as 0, and with either id at 0 no privileged title belongs to the
    // channel, so the last tab stays hidden.
    ditchId_ = static_cast<int>(config.getIntegerForKey("ditch_id", 0));
    platId_ = static_cast<int>(config.getIntegerForKey("plat_id", 0));
    createGroupBtn();
    fightValue_->setString("0");
    timer_ = &createTimer();
    updateWin(std::nullopt);
}

ChenghaoWin::~ChenghaoWin() = default;

std::string ChenghaoWin::leftTimeText(int seconds) {
    // Strictly more than a day, rounded down: 90000 s gives 90000 / 86400 = "1天", while exactly
    // 86400 s is still written by formatTime.
    if (seconds > kDay) return std::to_string(seconds / kDay) + "天";
    return Utils::formatTime(seconds);
}

void ChenghaoWin::createGroupBtn() {
    auto bar = requiredWidget<engine::Widget>("Panel_1_0");
    const auto tabs = toptabs::addTo(*bar, kCaptions, 10.0f, kTabStep);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabButtons_[i] = tabs[i].button;
        tabLabels_[i] = tabs[i].caption;
    }
    // The privileged titles belong to channels: their tab shows only where one does.
    tabButtons_[kTabs - 1]->setVisible(model().isHaveDitchTitle(ditchId_, platId_));
    // The group reports indexes from 1, as selectTab expects them.
    tabs_ = toptabs::group(tabs, [this](int index) { selectTab(index); });
    for (int j = 1; j <= kTabs; ++j) {
        tabLabels_[static_cast<std::size_t>(j - 1)]->setTextColor(
            colour(j == 1 ? CommonColor::TEXT_TAB_SELECT_COLOR : CommonColor::TEXT_TAB_COLOR));
    }
    tabs_->setSelectIndex(1);
}

// Shows one panel and hides the others before calling switchWin, because switchWin finds the tab
// to fill by the panel's visibility. An index outside 1 to 6 changes nothing.
void ChenghaoWin::selectTab(int index) {
    if (index < 1 || index > kTabs) return;
    for (int j = 1; j <= kTabs; ++j) {
        const auto at = static_cast<std::size_t>(j - 1);
        panels_[at]->setVisible(j == index);
        tabLabels_[at]->setTextColor(colour(j == index ? CommonColor::TEXT_TAB_SELECT_COLOR : CommonColor::TEXT_TAB_COLOR));
    }
    // tabs_ is null until toptabs::group has returned. Setting the index only when it differs
    // keeps a call that came from the group from being sent back to it.
    if (tabs_ && tabs_->getSelectIndex() != index) tabs_->setSelectIndex(index);
    switchWin();
}

// The lists hold pointers into the model's table, not copies, so updateWin and switchWin both
// rebuild them before any row is made from them.
void ChenghaoWin::buildCategories() {
    for (auto& c : categories_) c.clear();
    // Platform first, then channel: platId 2 and ditchId 15 give "2-15". A row listing "0-0" fits
    // every channel.
    const std::string key = std::to_string(platId_) + "-" + std::to_string(ditchId_);
    for (const auto& row : model().getConf()) {
        if (row.titleType < 1 || row.titleType > kTabs - 1) continue;
        // Type 5, the privileged titles, is the one category filtered by channel.
        if (row.titleType == kTabs - 1) {
            const bool ours = std::any_of(row.ditchId.begin(), row.ditchId.end(),
                                          [&](const std::string& d) { return d == key || d == "0-0"; });
            if (!ours) continue;
        }
        if (row.id == kTenThousandGradeTitle && !UpdateManager::instance().show_10kgrade) continue;
        categories_[static_cast<std::size_t>(row.titleType - 1)].push_back(&row);
    }
}

void ChenghaoWin::buildOwned() {
    // Titles awaiting activation first, then the others by ascending
    // titleIndex (equal indexes in visiting order).
    const auto indexOf = [](int id) {
        const auto* conf = model().getConfById(id);
        return conf ? conf->titleIndex : 0;
    };
    softInfos_.clear();
    for (const auto& [id, entry] : model().getInfo()) {
        if (!model().getConfById(id)) {
            Log::logError(kOwner, "owned title", id, "has no table row and is not listed");
            continue;
        }
        if (entry.state == 0) {
            // Inserting at the front reverses the id order among the waiting titles: ids 3 and 8,
            // visited in that order, end up as 8, 3.
            softInfos_.insert(softInfos_.begin(), entry);
            continue;
        }
        const int own = indexOf(id);
        // Finds the first activated title with a larger index. Waiting titles are passed over by
        // the state test, so they stay in front, and the strict comparison puts an equal index
        // behind the earlier one: indexes 5, 2, 5 become 2, 5, 5. Without a larger index the title
        // goes to the end.
        auto at = std::find_if(softInfos_.begin(), softInfos_.end(), [&](const ChenghaoEntry& e) {
            return e.state == 1 && indexOf(e.id) > own;
        });
        softInfos_.insert(at, entry);
    }
}

// Only appends, so the list must be empty beforehand. Tab 1 takes softInfos_, and tabs 2 to 6 take
// categories_[0] to [4], so tab 3 shows the rows of titleType 2.
void ChenghaoWin::fillList(int tab) {
    auto& view = *lists_[static_cast<std::size_t>(tab - 1)];
    if (tab == 1) {
        for (const auto& entry : softInfos_) {
            if (const auto* conf = model().getConfById(entry.id)) view.pushBackCustomItem(createListViewitem(*conf, entry));
        }
        return;
    }
    for (const auto* conf : categories_[static_cast<std::size_t>(tab - 2)]) {
        view.pushBackCustomItem(createListViewitem(*conf, model().getInfoById(conf->id)));
    }
}

// Titles still waiting for activation add nothing; with no activated title the text is "0".
void ChenghaoWin::showFightValue() {
    long long sum = 0;
    for (const auto& [id, entry] : model().getInfo()) {
        if (entry.state != 1) continue;
        if (const auto* conf = model().getConfById(id)) sum += ItemModel::countFightValue(conf->attrs);
    }
    fightValue_->setString(std::to_string(sum));
}

std::shared_ptr<engine::Widget> ChenghaoWin::createListViewitem(const ChenghaoModel::Conf& conf,
                                                                const std::optional<ChenghaoEntry>& info) {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kRowLayout);
    auto row = tree ? child(tree.get(), "Panel_1") : nullptr;
    auto look = row ? child(row.get(), "Image_10") : nullptr;
    auto desc = row ? child<engine::Text>(row.get(), "Text_value2") : nullptr;
    auto attrs = row ? child<engine::Text>(row.get(), "Text_value1") : nullptr;
    auto time = row ? child<engine::Text>(row.get(), "Text_value3") : nullptr;
    auto timeLabel = row ? child(row.get(), "Text_3") : nullptr;
    auto button = row ? child<engine::Button>(row.get(), "Button_25") : nullptr;
    auto dot = button ? child(button.get(), "Image_dot") : nullptr;
    auto mark = row ? child(row.get(), "Image_12") : nullptr;
    // Each lookup yields null when its parent is null, so this one test covers the whole chain.
    // The caller then gets an empty widget instead of null and can still push it into the list.
    if (!look || !desc || !attrs || !time || !timeLabel || !button || !dot || !mark) {
        Log::logError(kOwner, "the row layout", kRowLayout, "cannot be used");
        return engine::Widget::create();
    }
    // The row is taken out of its layout tree because it gets a new parent, the list; the shared
    // pointer keeps it alive in between.
    row->removeFromParent();

    const engine::Size lookSize = look->getContentSize();
    EffectManage::playChenghaoEffectForEver(look.get(), conf.id, lookSize.width / 2.0f, lookSize.height / 2.0f);
    desc->setString(conf.Desc);
    attrs->setString(attributesText(conf.attrs));

    // A time shows only for an owned title that is not permanent (type 1) and still has seconds
    // left.
    const bool counts = info && conf.type != 1 && info->leftTime > 0;
    time->setVisible(counts);
    timeLabel->setVisible(counts);
    if (counts) {
        time->setString(leftTimeText(info->leftTime));
        // The label is held weakly, so a rebuilt list can free its old rows. The seconds restart
        // from the model's value, which tick keeps current, so a rebuild does not set the
        // countdown back.
        timeViews_[conf.id] = time;
        times_[conf.id] = info->leftTime;
    }

    mark->setVisible(!info);
    button->setVisible(info.has_value());
    dot->setVisible(info && info->state == 0);
    if (info) button->setTitleText(info->state == 0 ? "激活" : isWorn(conf.id) ? "卸下" : "佩戴");
    const int id = conf.id;
    // Only the id is captured; the entry and table row are looked up again on the tap, as the
    // state may have changed since the row was built.
    button->addClickEventListenerEx([this, id](engine::Widget*) { onAction(id); });
    return row;
}

void ChenghaoWin::onAction(int id) {
    // Decided from the model as it is at the moment of the tap.
    const auto entry = model().getInfoById(id);
    const auto* conf = model().getConfById(id);
    // A title whose time ran out has left the model while its row is still on screen; a tap on it
    // ends here.
    if (!entry || !conf) return;
    if (entry->state == 0) {
        model().reqActive(id);
    } else if (isWorn(id)) {
        // Id 0 means take off, so the title itself is not named and isUnique has to be sent along
        // as the special flag.
        model().reqSelect(0, conf->isUnique);
    } else {
        model().reqSelect(id, conf->isUnique);
    }
}

void ChenghaoWin::updateWin(const std::optional<ChenghaoEntry>& activeInfo) {
    buildCategories();
    // Patches the copy in softInfos_ and skips buildOwned below; sorting again would move the
    // title from the waiting group at the front to its titleIndex place.
    if (activeInfo) {
        // The owned list keeps its order: the activated title stays in its place.
        for (auto& e : softInfos_) {
            if (e.id == activeInfo->id) e = *activeInfo;
        }
    }
    for (int tab = 1; tab <= kTabs; ++tab) {
        if (!panels_[static_cast<std::size_t>(tab - 1)]->isVisible()) continue;
        // fillList appends, so without this the rows would appear twice.
        lists_[static_cast<std::size_t>(tab - 1)]->removeAllItems();
        if (tab == 1 && !activeInfo) buildOwned();
        fillList(tab);
    }
    showFightValue();
}

void ChenghaoWin::switchWin() {
    buildCategories();
    for (int tab = 1; tab <= kTabs; ++tab) {
        const auto at = static_cast<std::size_t>(tab - 1);
        // A list that already has rows is left alone. An owned tab without titles stays empty and
        // is therefore built again each time it is selected.
        if (!panels_[at]->isVisible() || !lists_[at]->getItems().empty()) continue;
        if (tab == 1) buildOwned();
        fillList(tab);
        showFightValue();
    }
}

void ChenghaoWin::tick() {
    for (auto& [id, seconds] : times_) {
        // A finished title stays in times_ at 0, and this test keeps it from being handled again.
        if (seconds <= 0) continue;
        seconds = std::max(seconds - 1, 0);
        // The model may have lost the title since the row was built; the label is still counted
        // then. At 1 the step gives 0, which is stored first and then drops the entry from the
        // model. Removing it there does not disturb this loop, which runs over the window's own
        // map.
        if (model().getInfoById(id)) {
            model().setLeftTime(id, seconds);
            if (seconds == 0) model().removeInfo(id);
        }
        auto it = timeViews_.find(id);
        if (it == timeViews_.end()) continue;
        // The lock fails once the row is gone; the seconds go on counting without a label.
        if (auto label = it->second.lock()) label->setString(leftTimeText(seconds));
    }
}

bool ChenghaoWin::counting() const {
    return timer_ && !timer_->isIdle();
}

void ChenghaoWin::active() {
    model().reqInfo();
    // Ends a countdown left from an earlier activation before the new one is set.
    timer_->stop();
    timer_->start(1.0f, [this](float) { tick(); });
}

// The seconds stand still from here until active() runs again, which also asks the server for the
// titles anew.
void ChenghaoWin::unActive() {
    timer_->stop();
}
