/*
 * Turns a list of worn pieces into a suit level and writes the bonus of that level and of the next
 * into the window's widgets. Both data calls end in the private show, which loads the rows of the
 * kind, lets compute walk them with countFor, and draws from the Result. The Result points into
 * the rows it was computed from, so those rows must outlive it. The kind stored by the last data
 * call also decides which tab the go-to button opens.
 */
#include "gamecore/systems/equip/view/EquipSuitWin.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

constexpr const char* kOwner = "EquipSuitWin:";

}  // namespace

std::shared_ptr<EquipSuitWin> EquipSuitWin::show() {
    // The cast gives null as well when the window shown under this name is of another class, so
    // callers test the result before handing over data.
    return std::dynamic_pointer_cast<EquipSuitWin>(UIManager::instance().showWindow(kWindowName));
}

EquipSuitWin::EquipSuitWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto go = requiredWidget<engine::Button>("Button_1");
    go->addClickEventListenerEx([this](engine::Widget*) { onGotoClick(); });
    if (auto close = seekWidgetByName<engine::Button>("Button_close")) {
        close->addClickEventListenerEx([this](engine::Widget*) {
            // Hides the window under the name it was opened with; kWindowName stands in while that
            // name is empty.
            UIManager::instance().hide_window(_windowName.empty() ? std::string(kWindowName) : _windowName);
        });
    }
}

// ---- the tables and the counts ----

std::vector<EquipSuitWin::Row> EquipSuitWin::rowsOf(int kind) {
    // Both tables are mapped to one Row shape so that compute and show need no case per table. An
    // unknown kind yields no rows, which compute answers with a Result without a next row.
    std::vector<Row> rows;
    if (kind == kStrongSuit) {
        for (const auto& r : EquipConfig::getStrongSuitConf())
            rows.push_back({r.level, r.needLevel, r.needStrongCount, r.desc, r.attrs});
    } else if (kind == kGemSuit) {
        for (const auto& r : EquipConfig::getGemSuitConf())
            rows.push_back({r.level, r.needGemLevel, r.needGemNbr, r.desc, r.addAttrs});
    }
    return rows;
}

int EquipSuitWin::countFor(int kind, const Worn& list, const Row& row) {
    int count = 0;
    for (const auto& piece : list) {
        // Null entries in the worn list are skipped and count for nothing.
        if (!piece) continue;
        if (kind == kStrongSuit) {
            // Reaching the level exactly is enough: with need 5, pieces at +4, +5 and +7 count 2.
            if (piece->strong >= row.need) ++count;
            continue;
        }
        // The smaller of the two bounds keeps the index valid for a piece with fewer than three
        // holes.
        const std::size_t holes = std::min<std::size_t>(kCountedHoles, piece->holes.size());
        for (std::size_t h = 0; h < holes; ++h) {
            // 0 marks a hole without a gem. A gem id that has no item row is not counted either.
            if (piece->holes[h] == 0) continue;
            const ItemRow* gem = ItemConfig::getItemById(piece->holes[h]);
            if (gem && gem->level >= row.need) ++count;
        }
    }
    return count;
}

EquipSuitWin::Result EquipSuitWin::compute(int kind, const std::vector<Row>& rows, const Worn& list) {
    Result r;
    if (rows.empty()) return r;
    for (const auto& row : rows) {
        // Stops at the first unmet row, even if a later one would be met, so the rows must come in
        // level order. With needed counts 4, 6, 8 and actual counts 6, 5, 8 the level is 1.
        if (countFor(kind, list, row) < row.needCount) break;
        ++r.level;
    }
    if (r.level > 0) r.current = &rows[static_cast<std::size_t>(r.level - 1)];
    // The level is the number of rows passed, so as an index it names the following row. At the
    // top level next stays on the last row, the same as current, and the gains shown become 0.
    r.next = r.level < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(r.level)] : &rows.back();
    r.nextCount = countFor(kind, list, *r.next);
    r.currentFight = r.current ? ItemModel::countFightValue(r.current->attrs) : 0;
    r.nextFight = ItemModel::countFightValue(r.next->attrs);
    return r;
}

// ---- the data calls ----

void EquipSuitWin::setStrongSuitData(const Worn& list) {
    show(kStrongSuit, list);
}
void EquipSuitWin::setGemSuitData(const Worn& list) {
    show(kGemSuit, list);
}

void EquipSuitWin::setText(const char* name, const std::string& value) const {
    if (auto t = seekWidgetByName<engine::Text>(name)) t->setString(value);
}

bool EquipSuitWin::isHeroList(const Worn& list) {
    const auto& own = EquipModel::instance().getEquiInfo();
    // The same vector matches at once, even when empty. A copy matches if it holds the same piece
    // pointers in the same order; an empty copy does not.
    if (&list == &own) return true;
    return !list.empty() && list == own;
}

void EquipSuitWin::show(int kind, const Worn& list) {
    kind_ = kind;
    // Kept in the member because the Result below holds pointers into these rows.
    rows_ = rowsOf(kind);
    const bool strong = kind == kStrongSuit;
    setText("text_title", strong ? "强化套装加成" : "镶嵌套装加成");
    auto go = seekWidgetByName<engine::Button>("Button_1");
    if (go) {
        go->setTitleText(strong ? "强化" : "镶嵌");
        go->setVisible(isHeroList(list));
    }
    const Result r = compute(kind, rows_, list);
    if (!r.next) {
        Log::logError(kOwner, "the suit table of kind", kind, "has no rows");
        return;
    }
    const Row& next = *r.next;
    setText("text_fightvalue", "+" + std::to_string(r.currentFight));
    setText("text_cur", r.current ? r.current->desc : std::string("无"));
    setText("text_next", next.desc);
    setText("text_next_fightvalue", "+" + std::to_string(r.nextFight));
    setText("text_add_fightvalue", std::to_string(r.nextFight - r.currentFight));
    setText("text_next_tips", strong ? "已强化" + std::to_string(next.need) + "级以上装备:"
                                     : "已镶嵌" + std::to_string(next.need) + "级以上宝石:");
    setText("text_cur_value", std::to_string(r.nextCount));
    setText("text_taget_value", "/" + std::to_string(next.needCount));
    for (int i = 1; i <= kAttrRows; ++i) {
        auto panel = seekWidgetByName("Panel_attr" + std::to_string(i));
        if (!panel) continue;
        const auto index = static_cast<std::size_t>(i - 1);
        const bool used = index < next.attrs.size();
        panel->setVisible(used);
        if (!used) continue;
        const Attribute& after = next.attrs[index];
        // Attributes are paired by position, not by type. Without a reached level, or with fewer
        // current attributes, the value before is 0: 0 and 50 show as "+0", "+50" and a gain of
        // 50.
        const double before = r.current && index < r.current->attrs.size() ? r.current->attrs[index].value : 0.0;
        const int nameType = r.current && index < r.current->attrs.size() ? r.current->attrs[index].type : after.type;
        auto text = [&panel](const char* name, const std::string& value) {
            if (auto t = std::dynamic_pointer_cast<engine::Text>(panel->seekWidgetByName(name))) t->setString(value);
        };
        text("text_attr_text", tipstext::attrName(nameType));
        text("text_attr_value", "+" + stringEX::figureText(before));
        text("text_next_atrr_value", "+" + stringEX::figureText(after.value));
        text("text_add_attr_value", stringEX::figureText(after.value - before));
    }
}

void EquipSuitWin::onGotoClick() {
    auto& model = EquipModel::instance();
    bool opened = false;
    if (kind_ == kStrongSuit) {
        opened = model.openStrongWin();
    } else if (kind_ == kGemSuit) {
        opened = model.openGemStoneWin();
    }
    // The window stays open when the model reports that the tab did not open, or when no data call
    // has set a kind yet.
    if (opened) UIManager::instance().hide_window(_windowName.empty() ? std::string(kWindowName) : _windowName);
}
