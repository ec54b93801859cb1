/*
 * Builds the camp's pages and windows from their layouts and fills them from the config tables,
 * the hero and the camp models. The two hall pages redraw through update(), while the ranking
 * views first send a request and are filled later, when updateInfo or updateRankItems is called
 * with the model already holding the reply. The long lists share one table helper whose rows are
 * made once and may be filled again for another index, so each filler has to clear what the last
 * fill left. Award slots are held in members beside the widgets they stand in and are dropped
 * before new ones are made.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/campvocation/view/CampWindows.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "config/AttributeType.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/campvocation/config/CampConfig.h"
#include "gamecore/systems/campvocation/control/CampLayerCC.h"
#include "gamecore/systems/campvocation/control/RankLayerCC.h"
#include "gamecore/systems/campvocation/control/ShenMoLuCC.h"
#include "gamecore/systems/campvocation/model/CampLayerModel.h"
#include "gamecore/systems/campvocation/model/RankLayerModel.h"
#include "gamecore/systems/campvocation/model/ShenMoLuModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/rule/model/rulemodel.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr const char* kAwardWin = AwardPreview::kWindowName;
constexpr const char* kTopListWin = ShenMoRankLayer::kWindowName;
constexpr const char* kNoCamp = "请先加入阵营归属";
// Added to a post's icon id to get the id of its looped effect: icon 3 plays effect 325.
constexpr int kEmblemBase = 322;

// A null root gives null, so a lookup can start from the result of another lookup without a check
// between them.
template <typename T = engine::Widget>
std::shared_ptr<T> child(const engine::Node* root, std::string_view name) {
    return root ? engine::seekWidgetByName<T>(root, name) : nullptr;
}

void setText(const engine::Node* root, std::string_view name, const std::string& text) {
    if (auto t = child<engine::Text>(root, name)) t->setString(text);
}

// A page cannot work without its view, so a layout whose root is missing or is no widget throws
// here, and the page constructors can use view_ unchecked.
engine::WidgetPtr pageFrom(std::string_view layout) {
    auto node = resourceHelper::loadCSB(layout).getNode();
    auto w = std::dynamic_pointer_cast<engine::Widget>(node);
    if (!w) throw std::runtime_error("the page layout " + std::string(layout) + " cannot be loaded");
    return w;
}

// Unlike a page, a row that cannot be found is only logged and replaced by an empty widget; the
// fillers then find no children in it and write nothing.
engine::WidgetPtr rowFrom(std::string_view layout, std::string_view panel) {
    auto root = resourceHelper::loadCSB(layout).getNode();
    auto row = child(root.get(), panel);
    if (!row) {
        Log::logError("campvocation: the row layout", layout, "has no", panel);
        return std::make_shared<engine::Widget>();
    }
    // The panel has to leave its layout root before a table or list can become its parent. The
    // local pointer keeps it alive once the root is released.
    row->removeFromParent(false);
    return row;
}

std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
int heroCamp() { return hero() ? hero()->getGuildCamp() : 0; }

// A medal for places 1 to 3, the number from 4 on.
void showPlace(const engine::Node* row, const char* image, const char* label, std::size_t place) {
    auto medal = child<engine::ImageView>(row, image);
    // Both the medal and the number are set on each call, because the row may have shown another
    // place before: going from place 2 to place 5 has to hide the medal and bring the number back.
    const bool top = place >= 1 && place <= 3;
    if (medal) {
        medal->setVisible(top);
        if (top) medal->loadTexture(fmt::format("ui/common_/rank_{}.png", place));
    }
    if (auto t = child<engine::Text>(row, label)) {
        t->setVisible(!top);
        t->setString(top ? std::string() : std::to_string(place));
    }
}

// The line of a rank bracket on the camp rank's award tab.
constexpr float kBracketLineX = 20.0f;
// The doubled braces are fmt escapes and come out as single ones, which mark the colours for the
// rich text. A bracket with equal ends names one place, and ranks 4 to 10 read as "第4-10名".
std::string bracketLine(const RankBracket& b) {
    return b.minRank == b.maxRank
               ? fmt::format("{{c=32373B}}本阵营官职积分达到{{c=2669A8}}第{}名{{c=32373B}}玩家获得: ", b.minRank)
               : fmt::format("{{c=32373B}}本阵营官职积分达到{{c=2669A8}}第{}-{}名{{c=32373B}}玩家获得: ", b.minRank,
                             b.maxRank);
}

// The table takes the size its place has now and shows no rows until the caller runs reloadData
// with a count. The maker and filler are kept by the table, so whatever they capture has to live
// as long as it does.
std::shared_ptr<engine::TableView> tableOver(engine::Widget& place, float rowHeight,
                                             engine::TableView::RowMaker maker,
                                             engine::TableView::RowFiller filler) {
    auto table = engine::TableView::create();
    table->setContentSize(place.getContentSize());
    table->setAnchorPoint({0.0f, 0.0f});
    table->setPosition(0.0f, 0.0f);
    table->setRowHeight(rowHeight);
    table->setBounceEnabled(false);
    table->setRowMaker(std::move(maker));
    table->setRowFiller(std::move(filler));
    place.addChild(table);
    return table;
}

}  // namespace

// ---- the post page ----

CampLayer::CampLayer() : view_(pageFrom(kLayout)) {
    effectPanel_ = child(view_.get(), "Panel_effect");
    // Read before any action has moved the panel; restartEmblem returns to this point.
    if (effectPanel_) effectHome_ = effectPanel_->getPosition();
    upBtn_ = child<engine::Button>(view_.get(), "startUpBtn");
    for (int i = 1; i <= 3; ++i) {
        setText(view_.get(), fmt::format("Text_attr_data_{}", i), "--");
    }
    setText(view_.get(), "Text_fightvalue", "--");
    setText(view_.get(), "Text_extra", "--");
    // The button starts grey and deaf to touches, since the score is not known until update() has
    // run.
    if (upBtn_) {
        upBtn_->setVisible(true);
        upBtn_->setBright(false);
        upBtn_->setTouchEnabled(false);
        upBtn_->addClickEventListenerEx([this](engine::Widget*) {
            // Switched off before the request goes out, so a second tap cannot send another one.
            // It stays off until update() compares the score with the need again.
            upBtn_->setBright(false);
            upBtn_->setTouchEnabled(false);
            CampLayerCC::instance().RequestCampLayerData();
        });
    }
    if (auto b = child(view_.get(), "btn_rank")) {
        b->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().show_window(winnames::RankLayer); });
    }
    if (auto b = child(view_.get(), "btn_preview")) {
        b->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().show_window(kAwardWin); });
    }
    if (auto b = child(view_.get(), "Button_question")) {
        b->addClickEventListenerEx(
            [](engine::Widget*) { rulemodel::instance().showRuleWin(SystemIDS::siCampVocation); });
    }
}

void CampLayer::restartEmblem(int iconId) {
    if (!effectPanel_) return;
    // Without this, each refresh would leave one more looped effect on the panel.
    if (effect_) effect_->remove();
    effectPanel_->stopAllActions();
    // The moves below are relative, so the panel has to start from its home. Restarted 12 units
    // up, it would otherwise swing between 12 and 32 from then on.
    effectPanel_->setPosition(effectHome_);
    const auto size = effectPanel_->getContentSize();
    // The emblem is the post's looped effect alone, drawn over the panel.
    effect_ = EffectManage::playUIEffectForEver(effectPanel_.get(), iconId + kEmblemBase, size.width / 2.0f,
                                                size.height / 2.0f, 11, {}, true);
    // Up 20 in 1.5 seconds and down 20 in the next 1.5: each round ends where it began, so the
    // panel does not drift.
    effectPanel_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(1.5f, engine::Vec2(0.0f, 20.0f)), engine::MoveBy::create(1.5f, engine::Vec2(0.0f, -20.0f))})));
}

void CampLayer::showAttributes(int row) {
    const auto attrs = CampConfig::getAttr(row);
    for (int i = 1; i <= 3; ++i) {
        auto name = child<engine::Text>(view_.get(), fmt::format("Text_attr_{}", i));
        auto value = child<engine::Text>(view_.get(), fmt::format("Text_attr_data_{}", i));
        // The layout has three attribute lines. A row with two attributes hides the third line,
        // and the visibility is set both ways so that a later row can show it again.
        const bool has = static_cast<std::size_t>(i) <= attrs.size();
        if (name) name->setVisible(has);
        if (value) value->setVisible(has);
        if (!has || !name || !value) continue;
        const auto& a = attrs[static_cast<std::size_t>(i - 1)];
        name->setString(std::string(getAttributeTypeText(a.type).value_or("--")) + ":");
        // The cast drops any fraction: 12.9 would show as 12.
        value->setString(std::to_string(static_cast<long long>(a.value)));
        engineUIHelper::adjustText(name.get(), value.get(), 5.0f);
    }
    // The fight value is counted over the whole attribute list, including attributes past the
    // third that have no line of their own.
    setText(view_.get(), "Text_fightvalue", std::to_string(ItemModel::countFightValue(attrs)));
    setText(view_.get(), "Text_extra", CampConfig::getDesc(row));
}

void CampLayer::update() {
    const int n = CampConfig::getAllCount();
    auto h = hero();
    const int post = h ? h->getCampVocation().value_or(0) : 0;
    const int camp = h ? h->getGuildCamp() : 0;
    const std::int64_t score = h ? h->getCampScore().value_or(0) : 0;
    // Noted before the empty-table return, so the model measures the next change from this post
    // even when nothing can be drawn.
    CampLayerModel::instance().notePost(post);
    // This has to come before the clamp, whose upper bound must not lie below its lower bound of
    // 1.
    if (n == 0) {
        Log::logError("CampLayer: the post table is empty");
        return;
    }
    // Posts count from 0 and rows from 1. In a table of 10 rows, post 0 gives row 1 and post 9
    // gives row 10, while post 12 is held at row 10 and logged.
    const int row = std::clamp(post + 1, 1, n);
    if (post + 1 != row) Log::logError("CampLayer: post", post, "outside the table of", n, "rows");
    // The last row has no further post to rise to, so it gets a full bar, three lit stars, and
    // neither button nor awards.
    const bool top = row >= n;
    restartEmblem(CampConfig::getIconId(top ? n : row).value_or(0));
    auto bar = child<engine::LoadingBar>(view_.get(), "LoadingBar_1");
    auto award = child(view_.get(), "Panel_26");
    const auto* data = CampConfig::getConfigData(top ? n : row);
    setText(view_.get(), "vocationName", CampConfig::postName(camp, top ? n : row));
    if (top) {
        setText(view_.get(), "Text_point_data", "Max");
        if (bar) bar->setPercent(100.0f);
        for (int k = 1; k <= 3; ++k) {
            if (auto star = child<engine::ImageView>(view_.get(), fmt::format("Image_star{}", k))) {
                star->loadTexture("ui/up_step/stars.png");
            }
        }
        showAttributes(n);
        if (upBtn_) upBtn_->setVisible(false);
        // The slots are released along with hiding their panel; the return then skips the score
        // and award steps, which only make sense below the top.
        awardSlots_.clear();
        if (award) award->setVisible(false);
        return;
    }
    // A row without a needed score counts as needing 0, so any score from 0 up turns the button
    // on.
    const std::int64_t need = CampConfig::getNeedScore(row).value_or(0);
    const bool enough = score >= need;
    if (upBtn_) {
        upBtn_->setVisible(true);
        upBtn_->setBright(enough);
        upBtn_->setTouchEnabled(enough);
    }
    // A needed score of 0 (or less) reads as a full bar.
    const float percent = enough || need <= 0 ? 100.0f : static_cast<float>(score) * 100.0f / static_cast<float>(need);
    // A score of 300 against 400 gives 75. A met need already reads 100, so the clamp matters for
    // a negative score, which is held at 0.
    if (bar) bar->setPercent(std::clamp(percent, 0.0f, 100.0f));
    setText(view_.get(), "Text_point_data", fmt::format("{}/{}", score, need));
    for (int k = 1; k <= 3; ++k) {
        if (auto star = child<engine::ImageView>(view_.get(), fmt::format("Image_star{}", k))) {
            // With curStar 2 the first two stars are lit and the third is grey; without row data
            // all three are grey.
            star->loadTexture(data && k <= data->curStar ? "ui/up_step/stars.png" : "ui/up_step/starsGrey.png");
        }
    }
    showAttributes(row);
    // Old slots and their widgets both go before new ones are made, otherwise a refresh would lay
    // a second set over the first. If no slots can be made, the member is simply left empty.
    awardSlots_.clear();
    if (award) {
        award->setVisible(true);
        award->removeAllChildren();
        // Whole slots, a small gap between them.
        awardSlots_ = engineUIHelper::createMultiBagSlot(award.get(), CampConfig::getPromoteAwards(row),
                                                         BagSlot::kSlotSize + 8.0f)
                          .value_or(std::vector<std::shared_ptr<BagSlot>>{});
    }
}

void CampLayer::onHide() {
    // The panel may stop in mid-swing; the next update() puts it back home through restartEmblem
    // and starts the motion again.
    if (effectPanel_) effectPanel_->stopAllActions();
}

// ---- the top-players page ----

ShenMoLu::ShenMoLu() : view_(pageFrom(kLayout)) {
    if (auto bg = child(view_.get(), "Image_1")) {
        GUIWindow::setUITextureAsync(bg, "async_ui/campvocation/ShenMoLu/bg_shenmolu.png");
    }
    for (int c = 1; c <= 2; ++c) {
        setText(view_.get(), fmt::format("btn_title_{}", c), c == 1 ? "神\n\n榜" : "魔\n\n榜");
        if (auto b = child(view_.get(), fmt::format("Button_camp_{}", c))) {
            // The camp number is captured by value, so each button keeps its own after the loop
            // has moved on.
            b->addClickEventListenerEx([this, c](engine::Widget*) { changeMode(c); });
        }
    }
    if (auto b = child(view_.get(), "Button_2")) {
        b->addClickEventListenerEx([](engine::Widget*) {
            auto win = UIManager::instance().show_window(kTopListWin);
            // The window's constructor adds no rows, so the list is filled here each time it is
            // shown. The cast gives null when no such window came back.
            if (auto* list = dynamic_cast<ShenMoRankLayer*>(win.get())) list->showRankView();
        });
    }
    if (auto b = child(view_.get(), "Button_question")) {
        b->addClickEventListenerEx([](engine::Widget*) { rulemodel::instance().showRuleWin(1000); });
    }
}

// Each camp has three consecutive title ids: one for place 1, one shared by places 2 and 3, and
// one for the rest. Camp 2 at place 3 gives 96, and camp 1 at place 5 gives 93.
int ShenMoLu::titleId(int camp, int place) {
    const int first = camp == 2 ? 95 : 91;
    if (place <= 1) return first;
    if (place <= 3) return first + 1;
    return first + 2;
}

void ShenMoLu::changeMode(int camp) {
    // Stored before the request, because updateInfo takes the titles' camp from here; the list
    // entries do not say which camp they belong to.
    camp_ = camp;
    for (int c = 1; c <= 2; ++c) {
        if (auto b = child<engine::Button>(view_.get(), fmt::format("Button_camp_{}", c))) {
            b->loadTextureNormal(c == camp ? "ui/campvocation/campBtn_selected.png" : "ui/campvocation/campBtn.png");
        }
    }
    // The panels keep the former list until updateInfo is called for the new data.
    ShenMoLuCC::instance().RequestSMRankData(camp);
}

void ShenMoLu::update() {
    // The hero's camp decides only while no camp has been chosen. changeMode stores its argument,
    // so later refreshes stay on that camp. A hero without a camp starts on camp 1.
    int camp = camp_.value_or(heroCamp());
    if (camp != 1 && camp != 2) camp = 1;
    changeMode(camp);
}

void ShenMoLu::updateInfo() {
    const auto& list = ShenMoLuModel::instance().getRankData();
    const int camp = camp_.value_or(1);
    for (int i = 1; i <= 5; ++i) {
        auto panel = child(view_.get(), fmt::format("Panel_effect_{}", i));
        if (!panel) continue;
        // Emptied before the length check, so a list of three leaves panels 4 and 5 blank instead
        // of showing players from the former list.
        panel->removeAllChildren();
        if (static_cast<std::size_t>(i) > list.size()) continue;
        const auto& e = list[static_cast<std::size_t>(i - 1)];
        auto item = rowFrom(kItem, "Panel_7");
        panel->addChild(item);
        // This is null when the row layout failed to load, and the texts below then write nothing.
        auto data = child(item.get(), "Panel_data");
        if (auto medal = child<engine::ImageView>(data.get(), "Image_rank")) {
            medal->loadTexture(fmt::format("ui/common_/rank_{}.png", i));
        }
        setText(data.get(), "name", e.playerName);
        setText(data.get(), "score_data", std::to_string(e.score));
        if (auto bottom = child(item.get(), "Image_bottom")) {
            const auto size = bottom->getContentSize();
            if (auto figure = EntityManager::instance().displayModels().createShowPlayerModel(bottom.get(), e.waiguan,
                                                                                              e.shenbing)) {
                figure->setPosition(size.width / 2.0f, size.height / 2.0f);
            }
            // The title hangs 180 units above the top edge of the base, centred on it like the
            // figure.
            auto title = EffectManage::playChenghaoEffectForEver(bottom.get(), titleId(camp, i), size.width / 2.0f,
                                                                 size.height + 180.0f);
            if (title) title->setScale(0.7f);
        }
    }
}

// ---- the camp rank window ----

RankLayer::RankLayer(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      remark_(std::make_unique<Callback>()) {
    requiredWidget<engine::Widget>("closeBtn1")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::RankLayer); });
    requiredWidget<engine::Widget>("Panel_rank_2")->setVisible(false);
    setText(view.get(), "myRank", "");
    setText(view.get(), "myPoint", "");
    auto bar = requiredWidget<engine::ListView>("subTabListView");
    const char* captions[] = {"神榜排行", "魔榜排行", "排名奖励"};
    for (int i = 1; i <= 3; ++i) {
        auto tab = engine::Button::create();
        tab->loadTextureNormal("ui/common_/btn_white.png");
        tab->setScale9Enabled(true);
        tab->setContentSize(engine::Size(170.0f, 52.0f));
        // markTab finds the tabs again by these names, so the two have to change together.
        tab->setName(fmt::format("tab_{}", i));
        tab->setTitleText(captions[i - 1]);
        tab->setTitleFontName("font0.ttf");
        tab->setTitleFontSize(22.0f);
        // Dark ink on both of the tab's light faces (cream, and gold when chosen).
        tab->setTitleColor(engine::Color3B(58, 42, 20));
        tab->setTouchEnabled(true);
        tab->addClickEventListenerEx([this, i](engine::Widget*) { selectTab(i); });
        bar->pushBackCustomItem(tab);
    }
    // Comes last, since it marks a tab by name and sends the first rank request.
    selectTab(1);
}

// Defined here, where Callback is a complete type, as the unique_ptr in remark_ needs in order to
// delete it.
RankLayer::~RankLayer() = default;

// Changes the look alone; tab_ and the panels are left to selectTab, which lets a refused tab
// light up for a moment.
void RankLayer::markTab(int tab) {
    for (int i = 1; i <= 3; ++i) {
        if (auto b = seekWidgetByName<engine::Button>(fmt::format("tab_{}", i))) {
            b->loadTextureNormal(i == tab ? "ui/common_/btn_yellow2.png" : "ui/common_/btn_white.png");
        }
    }
}

void RankLayer::selectTab(int tab) {
    // The award tab needs a camp to pick its brackets. Without one, the tab is marked for 0.08
    // seconds and the mark then goes back to the former tab, while tab_ and the visible panel stay
    // as they were.
    if (tab == 3 && heroCamp() == 0) {
        CenterNotice::addNotice(kNoCamp);
        markTab(tab);
        const int previous = tab_;
        remark_->start(0.08f, [this, previous](float) { markTab(previous); });
        return;
    }
    // Set before the request, because updateRankItems reads tab_ to choose the camp's post names
    // and the hero's points.
    tab_ = tab;
    markTab(tab);
    auto rankPanel = requiredWidget<engine::Widget>("Panel_rank_1");
    auto awardPanel = requiredWidget<engine::Widget>("Panel_rank_2");
    if (tab == 1 || tab == 2) {
        rankPanel->setVisible(true);
        awardPanel->setVisible(false);
        // The first two tabs carry the camp's own number, so the tab can be passed as the camp.
        RankLayerCC::instance().RequestRankData(tab);
        return;
    }
    rankPanel->setVisible(false);
    awardPanel->setVisible(true);
    // Built on the first visit only. The camp is fixed at that moment and the filler keeps using
    // it; later visits just reload the rows.
    if (!awardTable_) {
        awardCamp_ = heroCamp();
        const int brackets = RankLayerConfig::getMaxCount(awardCamp_);
        // The awards stand in one column: where the layout puts them, or after
        // the longest bracket line when the numbers make it run that far.
        awardColumn_ = 0.0f;
        // Each bracket line is built once only to measure it. If the widest is 340, the column
        // lands at 340 + 20 + 8 = 368: a layout position of 350 moves out to 368, and one of 400
        // stays.
        for (int i = 1; i <= brackets; ++i) {
            if (const auto* b = RankLayerConfig::getRankData(awardCamp_, i)) {
                awardColumn_ =
                    std::max(awardColumn_, RichTextHelper::createRichText(bracketLine(*b), {})->getContentSize().width);
            }
        }
        awardColumn_ += kBracketLineX + 8.0f;
        awardTable_ = tableOver(
            *awardPanel, 90.0f, [] { return rowFrom(kAwardRow, "Panel_item"); },
            [this](engine::Widget& row, std::size_t index) {
                // Table rows count from 0 and brackets from 1.
                const auto* b = RankLayerConfig::getRankData(awardCamp_, static_cast<int>(index) + 1);
                if (auto name = child(&row, "itemName")) name->setVisible(false);
                // The line added by the last fill has to go, or a reused row would show two texts
                // on top of each other.
                if (auto old = row.getChildByName("txt_name")) old->removeFromParent();
                // Slots are filed under the row's address, so this lets go of just the ones this
                // row held. The clearing is done before the bracket check, which leaves a row
                // without a bracket blank.
                awardSlots_.erase(&row);
                auto slots = child(&row, "pnl_endAward");
                if (slots) slots->removeAllChildren();
                if (!b) return;
                auto text = RichTextHelper::createRichText(bracketLine(*b), engine::Size(0.0f, 0.0f));
                text->setName("txt_name");
                text->setAnchorPoint({0.0f, 0.5f});
                text->setPosition(kBracketLineX, row.getContentSize().height / 2.0f);
                row.addChild(text);
                if (!slots) return;
                // A new row remembers where its layout put the awards.
                if (!slots->getUserData().has_value()) slots->setUserData(slots->getPositionX());
                // The position set below would hide the layout's own on the next fill, hence the
                // stored copy. It must stay a float: the pointer form of any_cast gives null for
                // another type, and the current position then serves.
                const float* home = std::any_cast<float>(&slots->getUserData());
                slots->setPositionX(std::max(home ? *home : slots->getPositionX(), awardColumn_));
                if (auto made = engineUIHelper::createMultiBagSlot(slots.get(), b->awards, 75.0f, 0.0f, 0.8f)) {
                    awardSlots_[&row] = std::move(*made);
                }
            });
    }
    // Counted with the stored camp rather than the hero's present one, so the count matches the
    // brackets the filler looks up.
    awardTable_->reloadData(static_cast<std::size_t>(RankLayerConfig::getMaxCount(awardCamp_)));
}

void RankLayer::updateRankItems(const std::vector<CampRankEntry>& list) {
    // Copied because the filler runs later, whenever the table needs a row, when the caller's list
    // may be gone.
    list_ = list;
    auto panel = requiredWidget<engine::Widget>("Panel_rank_1");
    // The filler holds the camp by value, so a new table replaces the old one instead of being
    // reloaded with the wrong camp's post names.
    if (rankTable_) rankTable_->removeFromParent();
    const int camp = tab_ == 2 ? 2 : 1;
    rankTable_ = tableOver(
        *panel, 70.0f, [] { return rowFrom(kRow, "Panel_item"); },
        [this, camp](engine::Widget& row, std::size_t index) {
            // The row count comes from the model's amount, not from this list. With an amount of
            // 50 and 30 entries, this check stops reads past the end.
            if (index >= list_.size()) return;
            const auto& e = list_[index];
            // The place shown is the position in the list, while getMyRank uses the rank the entry
            // carries.
            showPlace(&row, "Image_rank", "rank_num", index + 1);
            setText(&row, "vocationName_0", e.playerName);
            if (auto icon = child<engine::ImageView>(&row, "Image_yuxi")) {
                // The entry's post is already a row number counted from 1, so nothing is added
                // here.
                const auto id = CampConfig::getIconId(e.post);
                icon->setVisible(id.has_value());
                if (id) icon->loadTexture(CampConfig::iconPath(*id));
            }
            const auto name = CampConfig::postName(camp, e.post);
            setText(&row, "vocationName", name.empty() ? std::string("--") : name);
            setText(&row, "itemPoint", std::to_string(e.score));
            if (auto hidden = child(&row, "Image_16")) hidden->setVisible(false);
        });
    // A negative amount cast to size_t would ask for an enormous number of rows. The model's
    // amount has to be set before this method is called.
    rankTable_->reloadData(static_cast<std::size_t>(std::max(0, RankLayerModel::instance().getRankAmount())));
    setText(view.get(), "myRank", RankLayerModel::getMyRank(list));
    auto h = hero();
    // The hero's score belongs to the hero's own camp: a hero of camp 2 sees it on tab 2 and 0 on
    // tab 1.
    const bool own = h && h->getGuildCamp() == tab_;
    setText(view.get(), "myPoint", std::to_string(own ? h->getCampScore().value_or(0) : 0));
}

// ---- the award preview ----

AwardPreview::AwardPreview(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    setText(view.get(), "time_desc", "赛季奖励于次月1日0点结算");
    requiredWidget<engine::Widget>("closeBtn1")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kAwardWin); });
    auto place = requiredWidget<engine::Widget>("guildList");
    const int n = CampConfig::getAllCount();
    // Read once when the window is built; the filler names the posts by this camp for as long as
    // the table lives.
    const int camp = heroCamp();
    // Filled from the bottom: the lowest post sits at the bottom, the highest on top.
    table_ = tableOver(
        *place, 96.0f, [] { return rowFrom(kRow, "Panel_item"); },
        [this, n, camp](engine::Widget& row, std::size_t index) {
            // Turns the index round: with 10 posts, index 0 shows row 10 and index 9 shows row 1.
            const int r = n - static_cast<int>(index);
            const auto* data = CampConfig::getConfigData(r);
            if (auto icon = child<engine::ImageView>(&row, "Image_yuxi")) {
                if (data) icon->loadTexture(CampConfig::iconPath(data->icon));
            }
            setText(&row, "itemName", CampConfig::postName(camp, r));
            setText(&row, "itemPoint", data ? std::to_string(data->curScore) : std::string("--"));
            // The row may have held another post's awards, so its slots are released and its panel
            // emptied before it is filled.
            awardSlots_.erase(&row);
            if (auto slots = child(&row, "pnl_upAward")) {
                slots->removeAllChildren();
                auto made =
                    data ? engineUIHelper::createMultiBagSlot(slots.get(), data->promoteAwards, 75.0f, 0.0f, 0.8f)
                         : std::nullopt;
                // Held here under the row until that row is filled again.
                if (made) awardSlots_[&row] = std::move(*made);
            }
        });
    table_->reloadData(static_cast<std::size_t>(n));
}

// ---- the top-players list ----

ShenMoRankLayer::ShenMoRankLayer(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("ListView_rank");
    auto panel = requiredWidget<engine::Widget>("Panel_rank");
    // The whole panel acts as the close button, so it has to accept touches.
    panel->setTouchEnabled(true);
    panel->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().hide_window(kTopListWin); });
}

void ShenMoRankLayer::showRankView() {
    // Cleared first, so that showing the window again does not add the players a second time.
    list_->removeAllItems();
    // Sends no request: it lists all the entries the model holds, where the page shows at most
    // five.
    const auto& list = ShenMoLuModel::instance().getRankData();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto row = rowFrom(kRow, "Panel_1");
        showPlace(row.get(), "Image_rank", "text_rank", i + 1);
        setText(row.get(), "Text_name", list[i].playerName);
        setText(row.get(), "Text_score", std::to_string(list[i].score));
        list_->pushBackCustomItem(row);
    }
}

// Refers to the list's own items, so a later showRankView changes what the caller sees through it.
const std::vector<engine::WidgetPtr>& ShenMoRankLayer::rows() const { return list_->getItems(); }
