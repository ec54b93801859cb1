/*
 * Takes the server's world-level reply, keeps its five figures and decides how to show them. A
 * reply and updateWorldLevel both end in showLevelWin, where the MySend flag chooses between the
 * dialog and the HUD icon. The flag has to be set before the reply arrives for the dialog to open.
 */
#include "gamecore/systems/main/model/WorldLevelModel.h"

#include <fmt/format.h>

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/main/config/WorldLevelGeneralConf.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "engine/ui/Button.h"
#include "common/ui/UIManager.h"
#include "native/net/NetPacket.h"

void WorldLevelModel::registerProtocol() {
    // The handler captures this, so the model has to live as long as the registration does.
    PacketDispatcher::register_protocol_callback(179, 32, [this](const ProtocolArgs& args) { onWorldLevel(args); });
}

void WorldLevelModel::sendShowLevel() { PacketDispatcher::send_protocol(179, 31); }

void WorldLevelModel::setData(int kaiqi_, int worldlevel_, int mylevel_, int present_, int yaoqiu_) {
    kaiqi = kaiqi_;
    worldlevel = worldlevel_;
    mylevel = mylevel_;
    present = present_;
    yaoqiu = yaoqiu_;
}

void WorldLevelModel::onWorldLevel(const ProtocolArgs& args) {
    // A short packet throws before anything is stored (the dispatcher's banner).
    native::NetPacket& in = args.pack();
    // The reads follow the packet's layout, one byte and then four ints, so their order can't
    // change. Locals hold the values until the last read has succeeded.
    const int open = in.readChar();
    const int world = in.readInt();
    const int mine = in.readInt();
    const int bonus = in.readInt();
    const int need = in.readInt();
    setData(open, world, mine, bonus, need);
    // A reply with any other open value is stored but shows nothing, and it leaves MySend set for
    // a later one.
    if (open == 1) showLevelWin(open, world, mine, bonus, need);
}

void WorldLevelModel::updateWorldLevel() {
    if (kaiqi == 1) showLevelWin(kaiqi, worldlevel, mylevel, present, yaoqiu);
}

std::string WorldLevelModel::getWorldLevelDescByPresent(int bonus) {
    // The match is exact: a bonus that lies between two rows gets the fallback text.
    for (const auto& row : WorldLevelGeneralConf::WorldLevelConf()) {
        if (row.expBuffQuality == bonus) return std::string(9, ' ') + kDescColor + row.decs;
    }
    return std::string(30, ' ') + kDescColor + "无经验加成";
}

std::string WorldLevelModel::dialogText(int world, int mine, int bonus) {
    std::string text = std::string(20, ' ') + fmt::format("当前世界等级：{}级", world) + "\n";
    text += std::string(24, ' ') + fmt::format("我的等级：{}级", mine) + "\n";
    text += std::string(24, ' ') + (bonus > 0 ? fmt::format("经验加成：{}%", bonus) : std::string("经验加成：无")) + "\n";
    text += getWorldLevelDescByPresent(bonus) + "\n";
    return text;
}

void WorldLevelModel::showLevelWin(int /*kaiqi*/, int world, int mine, int bonus, int /*yaoqiu*/) {
    if (MySend) {
        // Cleared before the dialog opens, so one request gives one dialog and the next reply goes
        // to the icon path.
        MySend = false;
        SkillModel::showTipsWin(dialogText(world, mine, bonus), std::string(kTitle), nullptr, nullptr);
        auto win = std::dynamic_pointer_cast<SkillResetTips>(UIManager::instance().find_window(SkillResetTips::kWindowName));
        // The dialog may not be there or may lack this button, so both are checked before the
        // button is shown and made to close the window.
        if (win && win->getBreakBtn()) {
            win->getBreakBtn()->setVisible(true);
            win->getBreakBtn()->addClickEventListener(
                [](engine::Widget*) { UIManager::instance().hide_window(SkillResetTips::kWindowName); });
        }
        return;
    }
    auto hero = EntityManager::instance().get_player_avatar();
    const auto minLevel = WorldLevelGeneralConf::minLevel();
    // An unknown hero level counts as 0; a level equal to the minimum passes.
    if (!hero || !minLevel || hero->getLevel().value_or(0) < *minLevel) return;
    if (auto hud = MainPanel::find()) hud->initworldLevel();
}
