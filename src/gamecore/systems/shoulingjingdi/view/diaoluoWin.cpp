/*
 * Shows the drop log as a list of rich-text lines, with buttons that lead to the boss windows. The
 * constructor requests the log, and the list is filled when the reply reaches the model, which
 * finds this window and calls updateList(). That copies the log, has lines() sort it, pin
 * legendary drops and build the markup, then loads one row layout per line. An event name made
 * from the line's position ties the item link written by lines() to the listener added in
 * updateList().
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shoulingjingdi/view/diaoluoWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/shoulingjingdi/view/ShoulingjingdiSlots.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/RichTextHelper.h"
#include "outside/WorldBossModel.h"
#include "outside/yaoshoulieshamodel.h"

namespace {

// The quality colours as they read on the cream rows of the log: darker
// shades of the same hues (white, the plain quality, in the line's ink).
int onCream(int quality) {
    switch (quality) {
        case 0xFFFFFF: return 0x32373B;
        case 0x12B91E: return 0x0B6E14;
        case 0x2B82DB: return 0x1A5FA8;
        case 0xC53ADA: return 0x9020A8;
        case 0xCF9E1C: return 0x7A5600;
        case 0xFF0000: return 0xC00000;
        default: return quality;
    }
}

// The words of a line start clear of the pin mark at its left end (the
// line's layout puts the mark's centre 16 in from the line's background) and
// keep the same margin at its right end.
constexpr float kTextLeft = 32.0f;
constexpr float kTextRight = 8.0f;
constexpr int kFontSize = 22;

// A drop counts as legendary when its tip decoded to an item with at least 2 legend stars. The
// item test must come before the star count is read, as item may be empty.
bool legendary(const shoulingjingdimodel::DropEntry& e) {
    return !e.tipStr.empty() && e.item && e.item->legendStarNum > 1;
}

}  // namespace

diaoluoWin::diaoluoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    list_ = requiredWidget<engine::ListView>("ListView_data");
    shoulingjingdimodel::instance().reqDrop();
    bossScenes_ = WorldBossModel::instance().getBossInfo();
    auto hide = [] { UIManager::instance().hide_window(winnames::diaoluoWin); };
    shoulingjingdi::hook(*this, "Button_return", hide);
    shoulingjingdi::hook(*this, "Button_zhenyao", [hide] {
        yaoshoulieshamodel::instance().requestgetZhenmoData(1);
        hide();
    });
    shoulingjingdi::hook(*this, "Button_fengmo", [hide] {
        auto& sys = GameSysModel::instance();
        // With the system closed this window stays open and a message names the level that opens
        // it, or 0 when no level is found; the request and hide() are skipped.
        if (!sys.isSysEnabled(SystemIDS::siKillBoss)) {
            ChatModel::instance().showText(fmt::format("{}级主线任务开启橙装副本封魔坛",
                                                       sys.getSysOpenLevel(SystemIDS::siKillBoss).value_or(0)));
            return;
        }
        yaoshoulieshamodel::instance().requestFengMoData(1);
        hide();
    });
    shoulingjingdi::hook(*this, "Button_yewai", [hide] {
        UIManager::instance().showWindow(winnames::worldBossWin);
        hide();
        LoginModel::instance().savePlayerActionsDot("03", "03");
    });
    shoulingjingdi::hook(*this, "Button_shouling", [hide] {
        UIManager::instance().showWindow(shoulingjingdimodel::kWindowName, 1);
        hide();
    });
}

std::shared_ptr<diaoluoWin> diaoluoWin::find() {
    return std::dynamic_pointer_cast<diaoluoWin>(UIManager::instance().find_window(winnames::diaoluoWin));
}

std::vector<diaoluoWin::Line> diaoluoWin::lines(std::vector<shoulingjingdimodel::DropEntry> drops,
                                                const std::vector<int>& worldBossScenes) {
    // Newest first. The stable sort keeps entries of equal time in the order given, so redrawing
    // the same log doesn't reshuffle its lines.
    std::stable_sort(drops.begin(), drops.end(), [](const auto& a, const auto& b) { return a.time > b.time; });
    std::vector<shoulingjingdimodel::DropEntry> pinned;
    std::vector<shoulingjingdimodel::DropEntry> rest;
    for (auto& e : drops) {
        // legendary(e) is read before either move empties e. Once kPinned drops are pinned,
        // further legendary ones go to rest and take their place by time.
        if (pinned.size() < static_cast<std::size_t>(kPinned) && legendary(e)) {
            pinned.push_back(std::move(e));
        } else {
            rest.push_back(std::move(e));
        }
    }
    // Counted before rest is appended, because afterwards pinned holds all the lines and its size
    // no longer marks where the pinned ones end.
    const std::size_t pins = pinned.size();
    pinned.insert(pinned.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    std::vector<Line> out;
    for (std::size_t i = 0; i < pinned.size(); ++i) {
        const auto& e = pinned[i];
        Line line;
        line.pinned = i < pins;
        const bool bossScene =
            std::find(worldBossScenes.begin(), worldBossScenes.end(), e.sceneId) != worldBossScenes.end();
        // The id from the decoded tip wins over the packet's plain itemId, which serves as the
        // fallback for a drop without a record.
        const int itemId = e.item ? e.item->itemId : e.itemId;
        const auto* row = ItemConfig::getItemById(itemId);
        std::string markup = "{c=32373b}" + Utils::format_time_to_date(e.time);
        markup += "  {c=2669a8}" + Utils::escapeRichText(e.roleName);
        markup += "{c=32373b}在" + Utils::escapeRichText(SceneConfig::getSceneName(e.sceneId).value_or(""));
        markup += "和{c=c41c1c}" + Utils::escapeRichText(e.monsName);
        markup += std::string("{c=32373b}") + (bossScene ? "大战三百回合" : "狂砍五百里") + "，获得";
        // e.item needs no test here, since a line is pinned only after legendary() found an item
        // in it.
        if (line.pinned) markup += fmt::format("极品{}星", e.item->legendStarNum);
        // The item in its quality's colour, darkened to read on the cream rows.
        const int itemColour = onCream(ChatRender::getItemColor(row ? row->color : 0));
        // An item without a configured name shows its id. The event name counts from 1, so the
        // first line links to showTips1, and updateList() has to build the same name.
        markup += RichTextHelper::button(ItemConfig::getItemNameByItemId(itemId).value_or(std::to_string(itemId)),
                                         fmt::format("showTips{}", i + 1), std::to_string(itemId), 0, itemColour,
                                         kFontSize);
        line.markup = std::move(markup);
        line.entry = e;
        out.push_back(std::move(line));
    }
    return out;
}

void diaoluoWin::openTip(const shoulingjingdimodel::DropEntry& entry) {
    if (!entry.tipStr.empty() && entry.item) {
        TipsModel::instance().openTips(*entry.item);
    } else {
        TipsModel::instance().openTipsByItemId(entry.itemId);
    }
}

void diaoluoWin::updateList() {
    list_->setClippingEnabled(true);
    list_->setBackGroundColorOpacity(0);
    auto next = lines(shoulingjingdimodel::instance().getDropInfo(), bossScenes_);
    for (std::size_t i = 0; i < next.size(); ++i) {
        const auto& line = next[i];
        auto loaded = engineUIHelper::createCSB(kLineLayout);
        auto node = std::dynamic_pointer_cast<engine::Widget>(loaded.getNode());
        // A layout that doesn't load as a widget loses its line, but i still advances, so the
        // lines after it keep matching their event names.
        if (!node) continue;
        auto item = engineUIHelper::findWidgetByName<engine::Widget>(node.get(), "shoulingmijing");
        if (!item) item = node;
        if (auto pin = engineUIHelper::findWidgetByName<engine::Widget>(item.get(), "Image_zhiding")) {
            pin->setVisible(line.pinned);
        }
        auto bg = engineUIHelper::findWidgetByName<engine::Widget>(item.get(), "Image_bg");
        const engine::Size lineSize = bg ? bg->getContentSize() : engine::Size{};
        // The text gets the background's width less 40 for both margins, and at least 1: a width
        // of 600 leaves 560, one of 30 gives 1.
        auto rich = bg ? RichTextHelper::create(RichTextHelper::label(line.markup, kFontSize, 0x32373b, 255),
                                                std::max(1.0f, lineSize.width - kTextLeft - kTextRight))
                       : nullptr;
        if (rich && bg) {
            rich->setAnchorPoint({0.0f, 0.5f});
            rich->setPosition({kTextLeft, lineSize.height / 2});
            // The listener holds its own copy of the entry, since next is gone once updateList()
            // returns and a tap comes later.
            const auto entry = line.entry;
            const std::string event = fmt::format("showTips{}", i + 1);
            rich->removeLinkListeners(event);
            rich->addLinkListener(event, [entry](const std::string&) { openTip(entry); });
            bg->addChild(rich);
        }
        // The row must leave the loaded layout before it enters the list, as a node has one parent
        // at a time; the shared pointer keeps it alive in between.
        item->removeFromParent();
        list_->pushBackCustomItem(item);
        drawn_.push_back(line);
    }
}
