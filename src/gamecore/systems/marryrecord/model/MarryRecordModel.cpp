/*
 * Works out on each call whether the advert button and its red point show, and passes the answer
 * to MainPanel; a change of level, feature or partner shows only after another call.
 */
#include "gamecore/systems/marryrecord/model/MarryRecordModel.h"

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/marry/config/MarryConfig.h"
#include "gamecore/systems/marry/model/MarryModel.h"

namespace {

// An unknown hero or level counts as level 0, which still passes a positive end level.
int heroLevel() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getLevel().value_or(0) : 0;
}

}  // namespace

void MarryRecordModel::showMarryRecordBtn() {
    const bool show = GameSysModel::instance().isSysEnabled(SystemIDS::siMarryRecord) &&
                      heroLevel() < MarryConfig::getRecordConf().endlevel &&
                      MarryModel::instance().getPartnerFlag() == 0;
    MainPanel::setMarryRecordBtn(show);
}

// Equality, not at least: with an advert level of 30, level 31 turns the point off.
void MarryRecordModel::showMarryRecordBtnRedPoint() {
    MainPanel::setMarryRecordBtnRedPoint(heroLevel() == MarryConfig::getRecordConf().level);
}
