/*
 * Fills the rename dialog and carries a typed name to the server. The constructor asks for the
 * running cooldown and puts up the configured one; updateNameData later overwrites that notice and
 * sets the OK button from the seconds it is given. pressOk reads the field at the moment of the
 * press and works through early returns, so a refused name leaves the dialog open for another try.
 */
#include "gamecore/systems/role/view/EditNameWin.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/DisableWord.h"
#include "common/utils/TextMeasure.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/role/config/RoleConfig.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;
// Bounds in bytes, not characters. A common Chinese character takes 3 bytes in UTF-8, so six of
// them make 18.
constexpr std::size_t kMinNameBytes = 2;
constexpr std::size_t kMaxNameBytes = 20;
constexpr int kMallTab = 1;

void toast(const char* text) {
    ChatModel::instance().showText(text);
}

}  // namespace

EditNameWin::EditNameWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      input_(requiredWidget<engine::TextField>("TextField_name")),
      ok_(requiredWidget<engine::Button>("okBtn")),
      notice_(requiredWidget<engine::Text>("Text_notice")) {
    RoleInfoModel::instance().reqEditNameData();
    // The field accepts far more than the six characters a name may have, so a name that is too
    // long reaches pressOk and gets its own message there.
    input_->setMaxLength(kInputLimit);
    input_->setMaxLengthEnabled(true);
    notice_->setString(cooldownNotice(RoleConfig::getChangeNameConf().ChangeCd));
    ok_->setEnabled(true);
    ok_->addClickEventListenerEx([this](engine::Widget*) { pressOk(); });
    requiredWidget<engine::Button>("cancelBtn")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
}

EditNameWin::~EditNameWin() = default;

std::string EditNameWin::cooldownNotice(int cooldownMinutes) {
    // Dividing as double keeps the fraction for the rounding: 2500 minutes are 1.74 days and read
    // as 2, where integer division would give 1.
    const auto days = static_cast<long long>(Utils::math_round(static_cast<double>(cooldownMinutes) / kMinutesPerDay));
    return fmt::format("{}天内只能进行1次改名", days);
}

// Zero or fewer seconds means no cooldown is left: OK becomes usable and the notice is emptied.
// Otherwise OK is disabled and grey, and the notice tells the time still to wait.
void EditNameWin::updateNameData(int seconds) {
    const bool free = seconds <= 0;
    ok_->setEnabled(free);
    ok_->setBright(free);
    engineUIHelper::setIsGray(!free, ok_.get());
    notice_->setString(free ? std::string() : Utils::formatTime(seconds, true) + "后才可进行下一次改名");
}

void EditNameWin::pressOk() {
    const int card = RoleConfig::getChangeNameConf().ItemId;
    if (ItemModel::instance().getItemCountById(card) <= 0) {
        MallModel::instance().openWin(kMallTab, card);
        return;
    }
    const std::string name = input_->getString();
    if (name.empty()) {
        toast("请输入名字");
        return;
    }
    // Counts characters, so the limit is the same for Latin and Chinese names.
    if (utf8len(name) > kMaxCharacters) {
        toast("很抱歉，名字不能超过6个字");
        return;
    }
    // Four-byte UTF-8 sequences are code points above U+FFFF, emoji among them.
    if (utf8byte4(name) || CheckIsDisableWord(name)) {
        toast("很抱歉，名字包含非法内容");
        return;
    }
    if (RoleModel::checkStrLengthLimit(name, kMinNameBytes, kMaxNameBytes)) RoleModel::instance().setRoleName(name);
    RoleInfoModel::instance().reqEditName(name);
    UIManager::instance().hide_window(kWindowName);
}
