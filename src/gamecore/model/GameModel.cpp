#include "gamecore/model/GameModel.h"

#include <string>
#include <utility>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineHelper.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/campvocation/model/RankLayerModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/god_spell/model/GodSpellModel.h"
#include "gamecore/systems/groupActivity/model/GroupActivityModel.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/holy_spirit/model/HolySpiritModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hundunmibao/control/HunDunMiBaoCtrl.h"
#include "gamecore/systems/hunrenlingdun/model/HunRenLingDunModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/model/SystemIDS.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/market/model/MarketModel.h"
#include "gamecore/systems/marryrecord/model/MarryRecordModel.h"
#include "gamecore/systems/role/config/SkillConfig.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "native/config/CCAppConfig.h"
#include "native/system/SystemHelpers.h"
#include "outside/TeamFbModel.h"
#include "outside/TianChiModel.h"
#include "outside/VipcardModel.h"
#include "outside/XianjieModel.h"
#include "outside/teacherCollectWordModel.h"
#include "outside/touzimodel.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/xianqipu_model.h"
#include "outside/yaoshoulieshamodel.h"

GameModel& GameModel::instance() {
    static GameModel model;
    return model;
}

void GameModel::setServerTime(double time) {
    if (session_.firstTimeStamp == 0.0) session_.firstTimeStamp = time;
    session_.timeStamp = time;
    // Starting again replaces the schedule: the tick phase restarts at every
    // sync. The timer is a member, so it stops when the model goes.
    clockTimer_.start(kClockInterval, [this](float dt) { tick(dt); });
    kept_.dateTable = Utils::format_time_to_info(time);
    activitymodel::instance().setCurServerTime(time);
}

void GameModel::tick(float dt) {
    session_.timeStamp += dt;
    session_.releaseCounter += dt;
    if (session_.releaseCounter >= kReleaseInterval) {
        session_.releaseCounter = 0.0;
        const auto platform = engineHelper::getTargetPlatform();
        if (platform == TargetPlatform::iPhone || platform == TargetPlatform::iPad) {
            engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
        }
    }
}

void GameModel::fini() {
    clockTimer_.stop();
    session_ = Session{};
    tanchuangTips::destroy();
}

void GameModel::reset() {
    fini();
    kept_ = Kept{};
}

void GameModel::onPlayerCreateFinish() {
    auto& sys = GameSysModel::instance();
    SkillConfig::updateSkillUseSequence(EntityManager::instance().get_player_avatar());
    WholeModel::instance().updateBatteryAndTime();
    ChenghaoModel::instance().reqInfo();
    SettingModel::instance().reqSettingInfo();
    MainModel::instance().updateSkillIcon();
    LoginModel::instance().YR_Login_GameDot();
    touzimodel::instance().init();
    yaoshoulieshamodel::instance().int_();
    yaoshoulieshamodel::instance().initData();
    yaoshoulieshamodel::instance().requestFengMoData(0);
    shoulingjingdimodel::instance().initData();
    shoulingjingdimodel::instance().requestAllshoulingjingdi();
    RoleInfoModel::instance().init();
    MarketModel::instance().initEvent();
    PacketDispatcher::send_protocol(5, 1);
    jingyanlunmodel::instance().entertheBack();
    PacketDispatcher::send_protocol(7, 4);
    ChatModel::instance()._init();
    XianjieModel::instance().reqInfo();
    FuliModel::instance().init();
    GuildCC::instance().reqMyGuildInfo();
    GuildCC::instance().reqGuildMemberList();
    TeamFbModel::instance().init();
    if (sys.isSysEnabled(SystemIDS::siXianQiPu)) xianqipu_model::instance().showBtn();
    if (sys.isSysEnabled(SystemIDS::siFuliHall)) MainPanel::updateRightMenuPanel(3);
    if (sys.isSysEnabled(SystemIDS::siMount)) MainPanel::showRideBtn(true);
    activitymodel::instance().Init();
    MarryRecordModel::instance().showMarryRecordBtn();
    HunDunMiBaoCtrl::instance().init();
    VipcardModel::instance().init();
    HunRenLingDunModel::instance().Init();
    wonderfulActivityModel::instance().init();
    FestivalActivityModel::instance().init();
    GuoQingActivityModel::instance().init();
    FlowerActivityModel::instance().init();
    GroupActivityModel::instance().init();
    TianChiModel::instance().Init();
    EquipZhuLingModel::instance().Init();
    ShenJieFengHuoModel::instance().Init();
    RankLayerModel::instance().init();
    CustomEventHelper::dispatchEvent(CustomEvent::PlayerCreateFinish);
    if (sys.isSysEnabled(SystemIDS::siSnowMan)) SnowmanActivityModel::instance().requestWinData();
    if (sys.isSysEnabled(SystemIDS::siHolySpirit)) HolySpiritModel::instance().requestWinData();
    if (sys.isSysEnabled(SystemIDS::siGopSpell)) GodSpellModel::instance().requestWinData();
    teacherCollectWordModel::instance().requestWinData();
    HundunCardModel::instance().requestCardData();
    HundunCardModel::instance().requestEquipCard();
    sendDeviceReport();
}

void GameModel::sendDeviceReport() {
    const auto& config = native::CCAppConfig::sharedAppConfig();
    std::string mac;
    std::string deviceType;
    std::string device;
    if (engineHelper::isPhonePlatform(engineHelper::getTargetPlatform())) {
        mac = native::SystemHelpers::getMacAddress();
        deviceType = native::SystemHelpers::getPhoneName();
        device = native::SystemHelpers::getPhoneIMEI();
    }
    std::vector<std::pair<std::string, Value>> pairs = {
        {"pfid", Value(config.getIntegerForKey("plat_id", 0))},
        {"ditchid", Value(config.getIntegerForKey("ditch_id", 0))},
        {"mac", Value(std::move(mac))},
        {"device_type", Value(std::move(deviceType))},
        {"device", Value(std::move(device))},
    };
    MiscCC::instance().sendData(static_cast<int>(pairs.size()), pairs);
}
