// Item use: what "使用" and "一键使用" do by the template's link, and when
// the two buttons show.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/clothes/config/ClothesConfig.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/clothes/view/ClothesWinView.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/tips/config/SpecialTipConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "outside/ActiveStepWin.h"
#include "outside/ItemType.h"
#include "outside/ItemZhishengdan.h"
#include "outside/MountModel.h"

namespace {

// The link value with which onUse sends the use request itself; other non-zero links lead to a
// window or a jump.
constexpr int kDirectUse = -1;
// Compared with a gift's conditiontype, whereas the equal number below is compared with
// condition2type; the two are independent.
constexpr int kPayFirst = 3;
constexpr int kYuanbao = 3;
constexpr const char* kClosed = "系统未开启";

// An item without a template counts as having no link, which hides both use buttons.
int linkOf(int itemId) {
    const auto* row = ItemConfig::getItemById(itemId);
    return row ? row->link : 0;
}

// Gems and the strengthen material never offer use.
bool neverUsed(int itemId) {
    // An item of unknown type is not barred here; its link decides.
    const auto type = ItemConfig::getItemTypeById(itemId);
    return type && (ItemType::isInlayGem(*type) || *type == TipsModel::kStrongMaterialType);
}

void hideDialog() {
    UIManager::instance().hide_window(SkillResetTips::kWindowName);
}

// Replaces a question that is still open. The confirm function has to hide the dialog itself, as
// both callers' functions do.
void askFirst(const std::string& text, SkillResetTips::Function confirm) {
    auto& ui = UIManager::instance();
    if (ui.find_window(SkillResetTips::kWindowName)) ui.hide_window(SkillResetTips::kWindowName);
    if (auto win = ui.showWindowAs<SkillResetTips>(SkillResetTips::kWindowName)) {
        win->showTips(text, std::string("提示"), [] { hideDialog(); }, std::move(confirm));
    }
}

}  // namespace

void TipsModel::useStack(int itemId, std::optional<int> bindFlag, int count) {
    ItemModel::instance().useItem(ItemModel::instance().getSeriesById(itemId, bindFlag), count);
}

void TipsModel::onUse(int itemId, std::optional<int> bindFlag, std::optional<int> count) {
    const int amount = count.value_or(0);
    const int link = linkOf(itemId);
    auto& items = ItemModel::instance();

    if (link == kDirectUse) {
        // The stack is chosen now, so a confirmation uses the stack it was asked for.
        const auto series = items.getSeriesById(itemId, bindFlag);
        const auto* gift = ItemConfig::getGiftConfig(itemId);
        // Without a gift row, or with another condition type, the item is used at once. A gift to
        // be paid for asks first, and with condition2type 0 it neither asks nor sends anything.
        if (!gift || gift->conditiontype != kPayFirst) {
            items.useItem(series, amount);
        } else if (gift->condition2type != 0) {
            const std::string money = gift->condition2type == kYuanbao ? "元宝" : "仙币";
            const std::string name = ItemConfig::getItemNameByItemId(itemId).value_or("");
            // A price of 50 with condition2type 3 reads "是否花费50元宝开启" followed by the item's name.
            // The function captures values because it runs after onUse has returned.
            askFirst("是否花费" + std::to_string(gift->condition2value) + money + "开启" + name, [series, amount] {
                ItemModel::instance().useItem(series, amount);
                hideDialog();
            });
        }
    } else if (link == HyperLinkIds::ZhiShengDan) {
        const auto type = ItemConfig::getItemTypeById(itemId);
        const int line = ItemZhishengdan::keyOf(type.value_or(0)).value_or(1) - 1;
        auto& mount = MountModel::instance();
        const auto level = MountModel::isLine(line) ? mount.getSysModel()[static_cast<std::size_t>(line - 1)].getMountLevel()
                                                    : std::nullopt;
        if (!level) {
            CenterNotice::addNotice(kClosed);
            return;
        }
        // Runs either at once or later from the dialog, so it captures by value. Unlike the direct
        // use above, it picks the stack when it runs.
        auto pillUse = [itemId, bindFlag, amount, line] {
            const auto series = ItemModel::instance().getSeriesById(itemId, bindFlag);
            MountModel::instance().getOpenWinByTag(line);
            ItemModel::instance().useItem(series, amount);
            hideDialog();
            UIManager::instance().hide_window(winnames::materialTips);
        };
        const auto trigger = mount.getTrigger(line, itemId);
        // With a trigger of 5, a mount at level 3 asks first and one at level 5 uses the pill at
        // once, as does an item without a trigger.
        if (trigger && *level < *trigger) {
            // The doubled braces are fmt's escape: the text begins with a literal {c=fff1c4}, and
            // the two empty pairs take the name and the trigger.
            askFirst(fmt::format("{{c=fff1c4}}{}提升至{}阶使用效果最佳，确定现在使用吗？", mount.getSysName()[line - 1],
                                 *trigger),
                     pillUse);
        } else {
            pillUse();
        }
        return;
    } else if (link == HyperLinkIds::huanxing) {
        const auto* special = SpecialTipConfig::getContentByItemId(itemId);
        const int line = special ? special->itemType - 5 : 0;
        const auto sysId = MountModel::isLine(line) ? std::optional<int>(MountModel::getSysIds()[line - 1]) : std::nullopt;
        if (!sysId || !GameSysModel::instance().isSysEnabled(*sysId)) {
            CenterNotice::addNotice(kClosed);
        } else {
            // The item is not used here; this only opens the window for its line.
            ActiveStepWin::createTipWin(line);
        }
        return;
    } else if (link != 0) {
        if (link == HyperLinkIds::siFashion) {
            useStack(itemId, bindFlag, amount);
            // The member keeps the callback beyond this call; another fashion use puts a new one
            // in its place.
            callback_delay_show = Callback::create();
            callback_delay_show->start(kFashionReopenDelay, [itemId](float) {
                auto window = UIManager::instance().showWindow(ClothesWinView::kWindowName);
                const auto* fashion = ClothesConfig::getClothesConfByItemId(itemId);
                if (auto* view = dynamic_cast<ClothesWinView*>(window.get()); view && fashion) {
                    view->updateSelect(fashion->id);
                    // A list reply slower than this delay stays on it too.
                    ClothesModel::instance().keepSelectionOn(fashion->id);
                }
            });
        }
        // Fashion items come through here too, after their use request. The material tooltip stays
        // open when the link reports that it did not jump.
        if (HyperLink::gotoLink(link, itemId)) UIManager::instance().hide_window(winnames::materialTips);
    }

    // Reached after a direct use, a general link or no link at all; the two branches that return
    // never get here. Both ends of the id range count.
    if (itemId >= kVipCardMin && itemId <= kVipCardMax) {
        UIManager::instance().showWindow(winnames::vipcardWin);
        UIManager::instance().hide_window(winnames::materialTips);
    }
}

void TipsModel::onOneKeyUse(int itemId, int bindFlag) {
    if (linkOf(itemId) != kDirectUse) return;
    auto& items = ItemModel::instance();
    for (const auto& stack : items.getBagItemsById(itemId)) {
        // A missing flag counts as 0. Stacks of 20 and 5 with the same flag give two requests, for
        // 20 and for 5.
        if (stack && stack->flag.value_or(0) == bindFlag) items.useItem(stack->series, stack->count);
    }
}

// Any non-zero link is enough, including those that only open a window.
bool TipsModel::isShowUse(const UserItem* item) {
    if (!item || neverUsed(item->itemId)) return false;
    if (linkOf(item->itemId) == 0) return false;
    return !ItemModel::isExpire(item);
}

bool TipsModel::isShowOneKeyUse(const UserItem* item) {
    if (!item) return false;
    const auto& except = MonsterConfig::getEntitySizeConfig().onekeyItemIdExcept;
    if (std::find(except.begin(), except.end(), item->itemId) != except.end()) return false;
    if (neverUsed(item->itemId)) return false;
    // Counted for the record's own flag, matching the stacks onOneKeyUse will take. A total of 1
    // hides the button, as plain use covers that case.
    const int total = ItemModel::instance().getItemCountExById(item->itemId, item->flag.value_or(0));
    return linkOf(item->itemId) == kDirectUse && total > 1 && !ItemModel::isExpire(item);
}
