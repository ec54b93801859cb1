/*
 * Draws one list's knockout bracket and lets the player cheer for a selected contestant. The
 * constructor requests fresh data, wires the slots and picks a tab; SetSelectTab() clears what
 * belonged to the former list and calls UpdateRankList(), which passes each entry to
 * SetItemData(). Slots are addressed by stage and position, both counted from 1, with kSlots
 * giving the number per stage. A click on a slot stores that pair, and pressZhuWei() later turns
 * it into a cheer request after a confirmation. Tab and selection live in the window, everything
 * else comes from KuaFuLeiTaiModel.
 */
#include "gamecore/systems/shenjiefenghuo/view/KuaFuLeiTaiRankWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/rule/model/rulemodel.h"

namespace {

const engine::Color3B kBlack{0, 0, 0};
// White leaves a slot untinted, so setting it undoes an earlier dimming.
const engine::Color3B kWhite{255, 255, 255};

// Slots of different stages do not need the same set of texts; a name the slot lacks is skipped.
void setText(engine::Widget& root, std::string_view name, const std::string& value) {
    if (auto t = engine::seekWidgetByName<engine::Text>(&root, name)) t->setString(value);
}

}  // namespace

std::shared_ptr<KuaFuLeiTaiRankWin> KuaFuLeiTaiRankWin::find() {
    return std::dynamic_pointer_cast<KuaFuLeiTaiRankWin>(UIManager::instance().find_window(kWindowName));
}

// The result can be null, and callers check it. Stage 3, position 2 is the widget rank_item_3_2.
engine::WidgetPtr KuaFuLeiTaiRankWin::slot(int stage, int position) const {
    return seekWidgetByName(fmt::format("rank_item_{}_{}", stage, position));
}

// One mark serves a pair of neighbouring slots, hence half as many marks as slots in stages 1 to
// 3. A null result means the layout has no such mark.
engine::WidgetPtr KuaFuLeiTaiRankWin::branch(int stage, int k) const {
    return seekWidgetByName(fmt::format("img_branch_{}_{}", stage, k));
}

KuaFuLeiTaiRankWin::KuaFuLeiTaiRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto& m = KuaFuLeiTaiModel::instance();
    // Requested first, but SetSelectTab() below does not wait: it draws what the model holds
    // already.
    m.RequestCompetitionInfo();
    m.RequestTopFour();
    setUITextureAsync(requiredWidget<engine::Widget>("bg"), "async_ui/shenjiefenghuo/bg_4.jpg");
    requiredWidget<engine::Widget>("img_select")->setVisible(false);
    requiredWidget<engine::Widget>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    for (int i = 1; i <= 2; ++i) {
        requiredWidget<engine::Widget>(fmt::format("btn_tab_{}", i))->addClickEventListener([i](engine::Widget*) {
            if (auto win = find()) win->SetSelectTab(i);
        });
    }
    requiredWidget<engine::Widget>("btn_rule")->addClickEventListener(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(SystemIDS::siKuaFuLeiTai); });
    requiredWidget<engine::Widget>("btn_zhuwei")->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->pressZhuWei();
    });
    for (int stage = 1; stage <= 5; ++stage) {
        // Stage 4 has 0 slots, so this loop passes over it without looking for widgets.
        for (int p = 1; p <= kSlots[static_cast<std::size_t>(stage - 1)]; ++p) {
            auto s = slot(stage, p);
            if (!s) throw std::runtime_error(fmt::format("the bracket has no slot {} {}", stage, p));
            auto content = engine::seekWidgetByName(s.get(), "panel_content");
            if (content) content->setVisible(false);
            if (auto rank = engine::seekWidgetByName(s.get(), "img_rank")) rank->setVisible(false);
            // The champion's slot takes no touches and gets no handler, so stage 5 can never
            // become the selection.
            if (stage == 5) {
                s->setTouchEnabled(false);
                if (auto empty = engine::seekWidgetByName<engine::ImageView>(s.get(), "img_null")) {
                    setUITextureAsync(empty, "async_ui/shenjiefenghuo/img_3.png");
                }
                continue;
            }
            s->setTouchEnabled(true);
            s->addClickEventListener([stage, p](engine::Widget*) {
                if (auto win = find()) win->OnClickItem(stage, p);
            });
            if (stage == 3) setText(*s, "text_fight", "0");
            for (const char* name : {"text_name", "text_null"}) {
                if (auto t = engine::seekWidgetByName<engine::Text>(s.get(), name)) {
                    t->setTextColor(engine::Color4B(kBlack.r, kBlack.g, kBlack.b, 255));
                }
            }
        }
    }
    for (int stage = 1; stage <= 3; ++stage) {
        for (int k = 1; k <= kBranches[static_cast<std::size_t>(stage - 1)]; ++k) {
            if (auto b = branch(stage, k)) b->setVisible(false);
        }
    }
    // Opens on the list of the hero's next fight. With no fight known, or a type other than 1 and
    // 2, the first list is shown.
    const auto& next = m.GetNextFightInfo();
    SetSelectTab(next && (next->rank_type == 1 || next->rank_type == 2) ? next->rank_type : 1);
}

// Gives a pair only when both halves are set. OnClickItem() sets them together and SetSelectTab()
// clears them together.
std::optional<std::pair<int, int>> KuaFuLeiTaiRankWin::selectedItem() const {
    if (!cur_select_item_type_ || !cur_select_item_index_) return std::nullopt;
    return std::make_pair(*cur_select_item_type_, *cur_select_item_index_);
}

// A single mark is shared by all slots, so a new selection moves and resizes it instead of
// switching marks on and off.
void KuaFuLeiTaiRankWin::OnClickItem(int stage, int position) {
    auto s = slot(stage, position);
    if (!s) return;
    cur_select_item_type_ = stage;
    cur_select_item_index_ = position;
    auto mark = requiredWidget<engine::Widget>("img_select");
    mark->setContentSize(s->getContentSize());
    const auto size = s->getContentSize();
    // The slot and the mark may have different parents, so the slot's centre goes through world
    // coordinates into the space of the mark's parent.
    const auto world = s->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    if (auto parent = mark->getParent()) mark->setPosition(parent->convertToNodeSpace(world));
    mark->setVisible(true);
}

void KuaFuLeiTaiRankWin::SetSelectTab(int index) {
    if (index != 1 && index != 2) return;
    // On the first call the tab is still 0, so there is no former button to reset. This has to
    // happen before cur_select_tab_ takes the new value.
    if (cur_select_tab_ != 0) {
        requiredWidget<engine::Button>(fmt::format("btn_tab_{}", cur_select_tab_))
            ->loadTextureNormal("ui/shenjiefenghuo/btn_tab_normal_2.png");
    }
    requiredWidget<engine::Button>(fmt::format("btn_tab_{}", index))->loadTextureNormal("ui/shenjiefenghuo/btn_tab_select_2.png");
    // Must be set before UpdateRankList(), which reads the list of the current tab.
    cur_select_tab_ = index;
    // A selection is only a stage and a position. Kept across a switch, it would point at another
    // player in the new list.
    cur_select_item_type_.reset();
    cur_select_item_index_.reset();
    requiredWidget<engine::Widget>("img_select")->setVisible(false);
    setUITextureAsync(requiredWidget<engine::Widget>("img_best"), fmt::format("async_ui/shenjiefenghuo/img_{}.png", index));
    // SetItemData() changes only hidden marks, so those of the former list would stay if they were
    // not hidden before the redraw.
    for (int stage = 1; stage <= 3; ++stage) {
        for (int k = 1; k <= kBranches[static_cast<std::size_t>(stage - 1)]; ++k) {
            if (auto b = branch(stage, k)) b->setVisible(false);
        }
    }
    UpdateRankList();
}

void KuaFuLeiTaiRankWin::UpdateRankList() {
    auto& m = KuaFuLeiTaiModel::instance();
    for (int stage = 1; stage <= 5; ++stage) {
        const auto* list = m.GetRankList(cur_select_tab_, stage);
        if (!list) continue;
        for (std::size_t j = 0; j < list->size(); ++j) {
            const int position = static_cast<int>(j + 1);
            // Entries beyond the drawn slots are dropped. For stage 4, with 0 slots, the loop ends
            // at the first entry.
            if (position > kSlots[static_cast<std::size_t>(stage - 1)]) break;
            if (auto s = slot(stage, position)) SetItemData(*s, (*list)[j], stage, position);
        }
    }
}

void KuaFuLeiTaiRankWin::SetItemData(engine::Widget& s, const KuaFuLeiTaiModel::Entry& entry, int stage, int position) {
    // A level above 0 marks a slot with a player. It decides between the player's details and the
    // empty plate, and whether a head image is loaded.
    const bool taken = entry.level > 0;
    if (auto content = engine::seekWidgetByName(&s, "panel_content")) content->setVisible(taken);
    if (auto empty = engine::seekWidgetByName(&s, "panel_null")) empty->setVisible(!taken);
    setText(s, "text_name", entry.name);
    setText(s, "text_zhuwei", fmt::format("助威:{}", entry.zhuwei_num));
    if (auto head = engine::seekWidgetByName<engine::ImageView>(&s, "img_head")) {
        head->setVisible(taken);
        if (taken) {
            head->loadTexture(fmt::format("icon/head/head_{}_{}.png", entry.icon_id, entry.sex));
            head->setScale(0.8f);
        }
    }
    setText(s, "text_level", std::to_string(entry.level));
    setText(s, "text_fight", std::to_string(entry.zhanli));
    if (stage <= 3) {
        // Neighbours share a mark: positions 5 and 6 both give 3, from 6 / 2 and 7 / 2 rounded
        // down.
        const int k = (position + 1) / 2;
        // The visibility check protects the first winner of a pair. If position 5 advanced, mark 3
        // is shown unflipped and position 6 leaves it alone. If 5 did not, the mark is still
        // hidden, and 6 shows it flipped when it advanced. Without the check the loser at 6 would
        // hide the mark of 5.
        if (auto b = std::dynamic_pointer_cast<engine::ImageView>(branch(stage, k)); b && !b->isVisible()) {
            b->setVisible(entry.is_up == 1);
            b->setFlippedY(position % 2 == 0);
        }
    }
    if (stage == 3 || stage == 5) {
        if (auto rank = engine::seekWidgetByName<engine::ImageView>(&s, "img_rank")) {
            // Hidden first, because the same slot is used for both lists and may still carry a
            // badge from the last drawing.
            rank->setVisible(false);
            if (const auto* names = KuaFuLeiTaiModel::instance().GetTopFourInfo(cur_select_tab_)) {
                for (std::size_t i = 0; i < names->size(); ++i) {
                    // Top-four entries are matched by name, and the index gives the badge: a match
                    // at index 1 loads top_2.png. Empty names are skipped so that an unfilled
                    // place cannot match a slot without a name.
                    if ((*names)[i].empty() || (*names)[i] != entry.name) continue;
                    rank->loadTexture(fmt::format("ui/shenjiefenghuo/top_{}.png", i + 1));
                    rank->setVisible(true);
                }
            }
        }
    }
    const int round = KuaFuLeiTaiModel::instance().GetCurCompetitionType();
    // A slot dims once the current round has reached its stage and its player is not marked as
    // advanced. In round 2 this covers stages 1 and 2, while stage 3 keeps full colour. The
    // champion's slot is exempt, as there is no further stage to advance to.
    const bool dim = stage != 5 && round >= stage && entry.is_up != 1;
    s.setColor(dim ? kDimmed : kWhite);
    // The plate takes the dimming; its words keep their own colours and read.
    if (auto plate = engine::seekWidgetByName(&s, "img_slot_bg")) plate->setCascadeColorEnabled(false);
}

void KuaFuLeiTaiRankWin::pressZhuWei() {
    auto& m = KuaFuLeiTaiModel::instance();
    // Once this list has a champion, cheering is over. The level test matters because the entry
    // may be there without a player.
    if (const auto* champion = m.GetRankList(cur_select_tab_, 5); champion && !champion->empty() && champion->front().level > 0) {
        CenterNotice::addNotice(kNotCheerTime);
        return;
    }
    const auto selected = selectedItem();
    if (!selected) {
        CenterNotice::addNotice(kNoSelection);
        return;
    }
    const auto& cost = KuaFuLeiTaiModel::GetZhuWeiConsumeCfg();
    // The tab and the selection are copied now, so the request concerns the player chosen at the
    // press even if either changes while the question is open.
    const int list = cur_select_tab_;
    const auto [stage, position] = *selected;
    Popup::create(fmt::format("是否花费{}{}助威选手？", cost.moneyValue, ItemConfig::getMoneyIconNameByType(cost.moneyType)),
                  [list, stage, position] {
                      auto& ring = KuaFuLeiTaiModel::instance();
                      // Read on confirmation and not at the press, because the round may move on
                      // while the question is open.
                      const int next = ring.GetCurCompetitionType() + 1;
                      if (next >= 4) {
                          // From the fourth round on, the request uses stage 4 and a position
                          // counted across both lists, four numbers to a list. Position 3 of list
                          // 2 becomes (3 + 1) / 2 + 4 = 6, and position 3 of list 1 becomes 2. The
                          // stage that was clicked plays no part here.
                          ring.RequestZhuWei(list, 4, (position + 1) / 2 + (list - 1) * 4);
                      } else {
                          ring.RequestZhuWei(list, stage, position);
                      }
                  },
                  2, {"确定", "取消"}, std::string("提示"), 310.0f);
}
