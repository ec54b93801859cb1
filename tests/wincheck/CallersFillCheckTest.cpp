// The windows that show a record their caller hands them are judged filled,
// opened by the calls and taps a player's road makes with what the
// development world's hero holds, where the hero meets them: the quest
// dialog with a quest on offer and one to hand in (the village head's first
// quest), the mail view with its attachments before and after they are
// claimed, the item tips of each kind the bag's pieces open (a worn piece, a
// piece of the bag beside the worn one, a material, a gem, a guardian gear, a
// currency card, a fashion token, a gossip card), the wash window of a piece
// that can be washed, another player's panel from the ranking, and the skill
// tip of an active and of a passive skill. Each is judged by the window rules, from its
// tree and from its picture, with the log lines written while it opened;
// one that does not show fails by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/rank/model/RankModel.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "gamecore/systems/role/view/equip_Layer.h"
#include "gamecore/systems/task/view/NpcDialog.h"
#include "gamecore/systems/task/view/TaskMiniWin.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/LogRules.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

// The shown text of the tree that reads `string`, or none.
engine::Text* textReading(engine::Node& node, const std::string& string) {
    if (!node.isVisible()) return nullptr;
    if (auto* text = dynamic_cast<engine::Text*>(&node); text && text->getString() == string) return text;
    for (const auto& child : node.getChildren()) {
        if (auto* found = textReading(*child, string)) return found;
    }
    return nullptr;
}

class CallersFill : public wincheck::HeroWorld {
protected:
    // The window shown now under that name, or none.
    static std::shared_ptr<GUIWindow> shown(const std::string& name) {
        auto window = UIManager::instance().find_window(name);
        return window && window->view && wincheck::shownOnScreen(*window->view) ? window : nullptr;
    }
    // Frames until the window shows, tapping through what `between` answers
    // meanwhile (a talk's lines); the window, or none after 20 s.
    std::shared_ptr<GUIWindow> waitFor(const std::string& name, const std::function<void()>& between = {}) {
        std::shared_ptr<GUIWindow> window;
        int n = 0;
        runUntil([&] {
            window = shown(name);
            if (!window && between && ++n % 30 == 0) between();
            return window != nullptr;
        });
        if (window) settle();
        return window;
    }
    // The window judged as it shows, named with `what`, the log lines of its
    // opening (`log`) with it.
    void judge(const std::string& what, const std::string& name, const std::shared_ptr<GUIWindow>& window,
               const wincheck::LogWatch& log) {
        ASSERT_TRUE(window && window->view && wincheck::shownOnScreen(*window->view))
            << name << " does not show: " << what;
        for (const auto& f : wincheck::openWindowFindings(name, *window, &drawn, what, [this] { settle(); })) {
            ADD_FAILURE() << what << ": " << wincheck::describe(f);
        }
        for (const auto& f : log.findings(name)) {
            if (!wincheck::knownFinding(f)) ADD_FAILURE() << what << ": " << wincheck::describe(f);
        }
    }
    // A finger's tap on the window's widget of that name, which takes it.
    void tapWidget(GUIWindow& window, const char* name) {
        auto widget = engine::seekWidgetByName<engine::Widget>(window.view.get(), name);
        ASSERT_NE(widget, nullptr) << name;
        ASSERT_TRUE(wincheck::shownOnScreen(*widget)) << name << " is not shown";
        const auto takers = engine::tapAt(engine::tapPoint(*widget));
        ASSERT_FALSE(takers.empty()) << "nothing takes the tap on " << name;
        bool own = false;
        for (const engine::Node* n = takers.front().get(); n && !own; n = n->getParent()) own = n == widget.get();
        ASSERT_TRUE(own) << "the tap on " << name << " is taken by " << takers.front()->getName();
    }
    // A talk's lines are passed by a tap on them.
    static void passTheTalk() {
        for (const char* name : {winnames::talkDialogNpc, winnames::talkDialogSelf}) {
            if (auto talk = shown(name)) engine::tapAt(engine::tapPoint(*talk->view));
        }
    }
    static void closeAllBut(const std::vector<std::string>& kept) {
        TipsModel::instance().closeOpenOverlays();
        auto& ui = UIManager::instance();
        for (const auto& name : ui.getCurAllActiveWinNameByOrder()) {
            if (name != MainPanel::kWindowName && std::find(kept.begin(), kept.end(), name) == kept.end()) {
                ui.closeWindow(name);
            }
        }
    }

    // The tips the bag's pieces open: the worn weapon's by a tap on its slot,
    // and each listed piece's by the bag's own call for a tapped slot.
    void judgeTheBagsTips(const std::string& where, const std::vector<std::pair<int, std::string>>& pieces) {
        ASSERT_TRUE(ItemModel::instance().openBagWin());
        settle();
        auto bag = BagWin::find();
        ASSERT_NE(bag, nullptr);
        ASSERT_NE(bag->equipLayer(), nullptr);
        {
            wincheck::LogWatch log;
            auto worn = bag->equipLayer()->getInstructionChild("Button_1");
            ASSERT_NE(worn, nullptr);
            ASSERT_FALSE(engine::tapAt(engine::tapPoint(*worn)).empty());
            judge(where + " a worn piece's tip", winnames::equipTips, waitFor(winnames::equipTips), log);
            closeAllBut({BagWin::kWindowName});
            settle();
        }
        // Every piece of the bag shows on its last page.
        bag->changeBagType(4);
        settle();
        for (const auto& [itemId, kind] : pieces) {
            const std::string what = where + " " + kind + " (item " + std::to_string(itemId) + ")";
            int index = 0;
            std::shared_ptr<UserItem> item;
            for (std::size_t i = 0; i < bag->items().size() && !item; ++i) {
                if (bag->items()[i] && bag->items()[i]->itemId == itemId) {
                    item = bag->items()[i];
                    index = static_cast<int>(i + 1);
                }
            }
            if (!item) {
                ADD_FAILURE() << what << ": the hero's bag holds none";
                continue;
            }
            wincheck::LogWatch log;
            bag->onItemClick(item, index);
            settle();
            auto& tips = TipsModel::instance();
            if (const auto& overlay = tips.currentEquipTip() ? tips.currentEquipTip() : tips.currentLingqiTip()) {
                // Beside the worn piece of its kind, on the comparison mask.
                judge(what + ", the touched piece", "t1", overlay->touched, log);
                judge(what + ", the worn piece", "t2", overlay->worn, log);
            } else {
                std::shared_ptr<GUIWindow> tip;
                std::string name;
                for (const char* candidate : {winnames::materialTips, winnames::LingqiTip, winnames::specialTips,
                                              winnames::equipTips, winnames::upstepEquipTips}) {
                    if ((tip = shown(candidate))) {
                        name = candidate;
                        break;
                    }
                }
                if (!tip) {
                    ADD_FAILURE() << what << ": no tip shows";
                } else {
                    judge(what, name, tip, log);
                }
            }
            closeAllBut({BagWin::kWindowName});
            settle();
        }
        // No window is held past its close.
        bag.reset();
        UIManager::instance().closeWindow(BagWin::kWindowName);
        settle();
    }
};

class CallersFillAtLevel1 : public CallersFill {};
class CallersFillAtLevel60 : public CallersFill {};
class CallersFillAtLevel150 : public CallersFill {};

// A new role: the village head's first quest, offered and handed in through
// his quest dialog, the starting mail with its gift, and the bag's tips.
TEST_F(CallersFillAtLevel1, TheQuestDialogTheMailViewAndTheBagsTips) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("callers01"));
    auto& ui = UIManager::instance();
    {
        // The mail view of the starting gift, from the chat window's mail tab.
        ASSERT_NE(ui.showWindow(ChatWin::kWindowName), nullptr);
        settle();
        auto chat = shown(ChatWin::kWindowName);
        ASSERT_NE(chat, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapWidget(*chat, "Button_mail"));
        // The row of the gift: the envelope picture the title stands beside.
        const auto giftRow = [&]() -> std::shared_ptr<engine::Widget> {
            auto* title = textReading(*chat->view, "新手礼包");
            if (!title || !title->getParent()) return nullptr;
            return engine::seekWidgetByName<engine::Widget>(title->getParent(), "Image_bg");
        };
        std::shared_ptr<engine::Widget> row;
        ASSERT_TRUE(runUntil([&] { return (row = giftRow()) && wincheck::shownOnScreen(*row); }))
            << "the mail list shows the starting gift: title " << (textReading(*chat->view, "新手礼包") != nullptr)
            << " row " << (row != nullptr) << " shown " << (row && wincheck::shownOnScreen(*row)) << " opacity "
            << (row ? int(row->getDisplayedOpacity()) : -1) << " windows " << [] {
                   std::string all;
                   for (const auto& n : UIManager::instance().getCurAllActiveWinNameByOrder()) all += n + " ";
                   return all;
               }();
        settle();
        for (const char* when : {"before", "after"}) {
            wincheck::LogWatch log;
            row = giftRow();
            ASSERT_NE(row, nullptr);
            ASSERT_FALSE(engine::tapAt(engine::tapPoint(*row)).empty());
            auto view = waitFor(winnames::chat_mail_gift);
            judge(std::string("level 1 the mail view with its attachments ") + when + " the claim", winnames::chat_mail_gift,
                  view, log);
            if (std::string(when) == "after") break;
            ASSERT_NE(view, nullptr);
            ASSERT_NO_FATAL_FAILURE(tapWidget(*view, "Button_get"));
            view.reset();
            ASSERT_TRUE(runUntil([] { return shown(winnames::chat_mail_gift) == nullptr; }));
            frames(30);
            settle();
        }
        row.reset();
        chat.reset();
        closeAllBut({});
        settle();
    }
    judgeTheBagsTips("level 1", {{131, "a piece of the bag"},
                                 {38051, "a material"},
                                 {40001, "a gem"},
                                 {50015, "a guardian gear"},
                                 {50000, "a currency card"},
                                 {62000, "a fashion token"}});
    {
        auto hud = MainPanel::find();
        ASSERT_NE(hud, nullptr);
        const auto rows = hud->taskPanel().questList()->rows();
        ASSERT_FALSE(rows.empty()) << "the tracker lists the first quest";
        wincheck::LogWatch offerLog;
        ASSERT_FALSE(engine::tapAt(engine::tapPoint(*rows.front().view)).empty());
        auto offer = waitFor(NpcDialog::kWindowName, passTheTalk);
        ASSERT_NE(offer, nullptr) << "npcDialog does not show the quest on offer";
        auto take = engine::seekWidgetByName<engine::Button>(offer->view.get(), "Button_ok");
        ASSERT_NE(take, nullptr);
        EXPECT_EQ(take->getTitleText(), NpcDialog::kTakeTitle);
        judge("level 1 the quest on offer", NpcDialog::kWindowName, offer, offerLog);
        wincheck::LogWatch handInLog;
        ASSERT_FALSE(engine::tapAt(engine::tapPoint(*take)).empty());
        take.reset();
        offer.reset();
        ASSERT_TRUE(runUntil([] { return shown(NpcDialog::kWindowName) == nullptr; }));
        auto handIn = waitFor(NpcDialog::kWindowName, passTheTalk);
        ASSERT_NE(handIn, nullptr) << "npcDialog does not show the quest to hand in";
        EXPECT_EQ(engine::seekWidgetByName<engine::Button>(handIn->view.get(), "Button_ok")->getTitleText(),
                  NpcDialog::kHandInTitle);
        judge("level 1 the quest to hand in", NpcDialog::kWindowName, handIn, handInLog);
        ASSERT_NO_FATAL_FAILURE(tapWidget(*handIn, "Button_ok"));
        handIn.reset();
        settle();
    }
}

// A hero of levels 55 and 60 wearing a whole set: the bag's tips beside the
// worn pieces at both, and at 60 the wash window of the bag's hat opened by
// its tip's 洗炼 and the panel of the fight ranking's first, 剑心, opened by
// 查看 on his row.
TEST_F(CallersFillAtLevel60, TheTipsTheWashWindowAndAnotherPlayersPanel) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("callers60"));
    ASSERT_NO_FATAL_FAILURE(grow(55, {"@sect", "@wear"}));
    judgeTheBagsTips("level 55", {{131, "a piece of the bag"}, {40001, "a gem"}, {50015, "a guardian gear"}});
    ASSERT_NO_FATAL_FAILURE(grow(60, {"@addmoney 2 20000", "@addmoney 3 5000"}));
    judgeTheBagsTips("level 60", {{131, "a piece of the bag"}, {40001, "a gem"}, {50015, "a guardian gear"}});
    {
        ASSERT_TRUE(ItemModel::instance().openBagWin());
        settle();
        auto bag = BagWin::find();
        ASSERT_NE(bag, nullptr);
        bag->changeBagType(4);
        settle();
        std::shared_ptr<UserItem> hat;
        int index = 0;
        for (std::size_t i = 0; i < bag->items().size() && !hat; ++i) {
            if (bag->items()[i] && bag->items()[i]->itemId == 131) {
                hat = bag->items()[i];
                index = static_cast<int>(i + 1);
            }
        }
        ASSERT_NE(hat, nullptr) << "the bag's hat with its wash attributes";
        bag->onItemClick(hat, index);
        settle();
        const auto& overlay = TipsModel::instance().currentEquipTip();
        ASSERT_TRUE(overlay && overlay->touched) << "the hat's tip beside the worn hat";
        wincheck::LogWatch log;
        ASSERT_NO_FATAL_FAILURE(tapWidget(*overlay->touched, "btnXiLian"));
        judge("level 60 the wash window of the bag's hat", winnames::equipWashWin, waitFor(winnames::equipWashWin), log);
        bag.reset();
        closeAllBut({});
        settle();
    }
    {
        // As the menu's ranking entry opens it.
        RankModel::instance().openRankWin();
        auto rank = waitFor(RankModel::kWindowName);
        ASSERT_NE(rank, nullptr);
        // The first of the fight ranking, 剑心.
        std::shared_ptr<engine::Widget> row;
        ASSERT_TRUE(runUntil([&] {
            auto panel = engine::seekWidgetByName<engine::Widget>(rank->view.get(), "Panel_rank1");
            if (panel && textReading(*panel, "剑心") && wincheck::shownOnScreen(*panel)) row = panel;
            return row != nullptr;
        })) << "the ranking lists 剑心 first";
        settle();
        wincheck::LogWatch log;
        // A tap on the chosen row opens its menu (the first row comes
        // chosen; another takes a first tap to choose it).
        ASSERT_NO_FATAL_FAILURE(tapWidget(*rank, "Panel_rank1"));
        settle();
        auto see = engine::seekWidgetByName<engine::Widget>(rank->view.get(), "Button_see");
        ASSERT_NE(see, nullptr);
        if (!wincheck::shownOnScreen(*see)) {
            ASSERT_NO_FATAL_FAILURE(tapWidget(*rank, "Panel_rank1"));
            settle();
        }
        ASSERT_NO_FATAL_FAILURE(tapWidget(*rank, "Button_see"));
        auto other = waitFor(winnames::OtherRoleWin);
        ASSERT_NE(other, nullptr) << "OtherRoleWin does not show 剑心's panel";
        EXPECT_NE(textReading(*other->view, "剑心"), nullptr) << "the panel shows the player viewed";
        judge("level 60 another player's panel from the ranking", winnames::OtherRoleWin, other, log);
        other.reset();
        rank.reset();
        row.reset();
        closeAllBut({});
        settle();
    }
}

// The first shown item slot of the tree that shows an item's icon.
std::shared_ptr<engine::Widget> firstFilledSlot(engine::Node& node) {
    if (!node.isVisible()) return nullptr;
    if (node.getName() == "bagSlot" && wincheck::shownOnScreen(node)) {
        auto icon = node.getChildByName("icon");
        if (icon && icon->isVisible()) return std::dynamic_pointer_cast<engine::Widget>(node.shared_from_this());
    }
    for (const auto& child : node.getChildren()) {
        if (auto found = firstFilledSlot(*child)) return found;
    }
    return nullptr;
}

// A hero of level 150: the bag's tips again, the tip of a gossip card of
// the card window's bag, opened by a tap on its slot, and in the
// transformation hall the tips of its first skill, an active one, and of its
// third, a passive one, each opened by a tap on the skill's button.
TEST_F(CallersFillAtLevel150, TheTipsOfTheBagAndOfACardAndTheSkillTips) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("callers150"));
    ASSERT_NO_FATAL_FAILURE(grow(150, {"@addmoney 2 2000000", "@addmoney 3 880000", "@sect 1", "@wear"}));
    judgeTheBagsTips("level 150", {{131, "a piece of the bag"}, {40001, "a gem"}, {50015, "a guardian gear"}});
    auto& ui = UIManager::instance();
    {
        ASSERT_NE(ui.showWindow(winnames::GossipCardWin), nullptr);
        auto cards = waitFor(winnames::GossipCardWin);
        ASSERT_NE(cards, nullptr);
        std::shared_ptr<engine::Widget> slot;
        ASSERT_TRUE(runUntil([&] { return (slot = firstFilledSlot(*cards->view)) != nullptr; }))
            << "the card window's bag shows its cards";
        settle();
        wincheck::LogWatch log;
        ASSERT_FALSE(engine::tapAt(engine::tapPoint(*slot)).empty());
        settle();
        const auto& overlay = TipsModel::instance().currentGossipCardTip();
        ASSERT_TRUE(overlay && overlay->touched) << "the card's tip does not show";
        judge("level 150 a card of the card bag", winnames::GossipCardItemTip, overlay->touched, log);
        if (overlay->worn) judge("level 150 the card worn in its place", winnames::GossipCardItemTip, overlay->worn, log);
        cards.reset();
        slot.reset();
        closeAllBut({});
        settle();
    }
    ASSERT_NE(ui.showWindow(winnames::ShenBianHall), nullptr);
    auto hall = waitFor(winnames::ShenBianHall);
    ASSERT_NE(hall, nullptr);
    for (const auto& [button, kind] : {std::pair{"Button_skill_1", "【主动技能】"}, std::pair{"Button_skill_3", "【被动技能】"}}) {
        wincheck::LogWatch log;
        ASSERT_NO_FATAL_FAILURE(tapWidget(*hall, button));
        auto tip = waitFor(SkillTips::kWindowName);
        ASSERT_NE(tip, nullptr) << "skillTips does not show for " << button;
        EXPECT_EQ(std::dynamic_pointer_cast<SkillTips>(tip)->plainText().rfind(kind, 0), 0u)
            << std::dynamic_pointer_cast<SkillTips>(tip)->plainText();
        judge(std::string("level 150 the skill tip of ") + kind, SkillTips::kWindowName, tip, log);
        tip.reset();
        ui.closeWindow(SkillTips::kWindowName);
        settle();
    }
}

}  // namespace
