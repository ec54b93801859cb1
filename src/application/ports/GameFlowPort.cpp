// The game's flow: the state machine, the registration, the second wave of
// feature start-up once the hero exists, and the clock's followers.
#include <string>
#include <utility>
#include <vector>

#include "application/ports/PortImpls.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineHelper.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameFlow.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/struct/SystemIDS.h"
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
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/market/model/MarketModel.h"
#include "gamecore/systems/marryrecord/model/MarryRecordModel.h"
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
#include "outside/yunyingtimemodel.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"

namespace assembly {

namespace {

// The device report (139, 64), the last step of the second wave: "pfid" and
// "ditchid" from the application configuration ("plat_id", "ditch_id",
// default 0), then "mac", "device_type" and "device", which come from the
// device services on Android, iPhone and iPad and are empty texts elsewhere.
void sendDeviceReport() {
    // Carries the core's flow calls out to the state machine, the packet registration and the
    // feature models. Once the hero exists, heroCreated runs the second wave, a long fixed list of
    // start-up calls and requests that ends with the device report. While the game runs, synced
    // server time is handed to the models that follow the clock. When the game is left, the tips
    // and the queue of self-opening windows are emptied for the next role.
    const auto& config = native::CCAppConfig::sharedAppConfig();
    std::string mac;
    std::string deviceType;
    std::string device;
    if (engineHelper::isPhonePlatform(engineHelper::getTargetPlatform())) {
        mac = native::SystemHelpers::getMacAddress();
        deviceType = native::SystemHelpers::getPhoneName();
        device = native::SystemHelpers::getPhoneIMEI();
    }
    // The three device texts are moved in here, so the local strings must not be read after this
    // statement.
    std::vector<std::pair<std::string, Value>> pairs = {
        {"pfid", Value(config.getIntegerForKey("plat_id", 0))},
        {"ditchid", Value(config.getIntegerForKey("ditch_id", 0))},
        {"mac", Value(std::move(mac))},
        {"device_type", Value(std::move(deviceType))},
        {"device", Value(std::move(device))},
    };
    // The count is taken from the vector, five at present, so a pair added above needs no second
    // change here.
    MiscCC::instance().sendData(static_cast<int>(pairs.size()), pairs);
}

// The second wave of feature initialisation, in its fixed order.
void afterHeroCreated() {
    // One reference serves all the gates below. Each gate is tested when its line is reached, and
    // a system that is still shut then is passed over; this function does not come back to it.
    auto& sys = GameSysModel::instance();
    // Reads the player avatar from the entity manager, so the hero has to be there before the wave
    // starts.
    SkillConfig::updateSkillUseSequence(EntityManager::instance().get_player_avatar());
    WholeModel::instance().updateBatteryAndTime();
    ChenghaoModel::instance().reqInfo();
    SettingModel::instance().reqSettingInfo();
    MainModel::instance().updateSkillIcon();
    LoginModel::instance().YR_Login_GameDot();
    touzimodel::instance().init();
    // Set-up comes first and the request last, so the model is initialised before an answer can
    // arrive. The next model follows the same order.
    yaoshoulieshamodel::instance().int_();
    yaoshoulieshamodel::instance().initData();
    yaoshoulieshamodel::instance().requestFengMoData(0);
    shoulingjingdimodel::instance().initData();
    shoulingjingdimodel::instance().requestAllshoulingjingdi();
    RoleInfoModel::instance().init();
    MarketModel::instance().initEvent();
    // Sent with the two numbers alone and no further arguments, as is the 7, 4 call below. Both
    // keep their places between the models' start-up calls.
    PacketDispatcher::send_protocol(5, 1);
    jingyanlunmodel::instance().entertheBack();
    PacketDispatcher::send_protocol(7, 4);
    ChatModel::instance()._init();
    XianjieModel::instance().reqInfo();
    FuliModel::instance().init();
    GuildCC::instance().reqMyGuildInfo();
    GuildCC::instance().reqGuildMemberList();
    TeamFbModel::instance().init();
    // Three gates with separate system ids, so a hero may get any mix of the button, the menu
    // update and the ride button.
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
    // The operational activities that run already are announced open.
    yunyingtimemodel::instance().onEnterGame();
    TianChiModel::instance().Init();
    EquipZhuLingModel::instance().Init();
    ShenJieFengHuoModel::instance().Init();
    RankLayerModel::instance().init();
    // Raised after the start-up calls above, so a listener may count on those having run, but not
    // on the data that is requested below.
    CustomEventHelper::dispatchEvent(CustomEvent::PlayerCreateFinish);
    // These three window requests are sent for open systems only; the teacher and card requests
    // after them go out in any case.
    if (sys.isSysEnabled(SystemIDS::siSnowMan)) SnowmanActivityModel::instance().requestWinData();
    if (sys.isSysEnabled(SystemIDS::siHolySpirit)) HolySpiritModel::instance().requestWinData();
    if (sys.isSysEnabled(SystemIDS::siGopSpell)) GodSpellModel::instance().requestWinData();
    teacherCollectWordModel::instance().requestWinData();
    HundunCardModel::instance().requestCardData();
    HundunCardModel::instance().requestEquipCard();
    sendDeviceReport();
}

// Holds no state of its own: where the game stands is known to gameStateManager alone, and the
// questions here are put to it each time.
class StateMachineFlow final : public GameFlow {
public:
    void backToLogin() override { gameStateManager::instance().setState(loginState::instance()); }
    void enterSceneState() override { gameStateManager::instance().setState(SceneState::instance()); }
    // Compares addresses, which is enough because backToLogin sets this same loginState instance.
    // A copy of the state would not count as being at the log-in.
    bool atLogin() const override { return gameStateManager::instance().getState() == &loginState::instance(); }
    bool inSceneState() const override { return gameStateManager::inSceneState(); }
    void registerAllProtocol() override { PacketRegister::registerAllProtocol(); }
    void heroCreated() override { afterHeroCreated(); }
    void serverTimeSynced(double time) override {
        // The activity model gets the time first, so if the second follower's reaction reads the
        // server time there, it finds the new value and not the one from the last sync.
        activitymodel::instance().setCurServerTime(time);
        yunyingtimemodel::instance().onServerTimeSynced(time);
    }
    void gameLeft() override {
        // What is dropped here is kept at class level and not in an object of the role, so it
        // would live on into the next log-in unless cleared. The tip that is showing goes first,
        // then the record of closed ones, then what still waits to open.
        tanchuangTips::destroy();
        // The next log-in may offer again what the player closed in this one.
        tanchuangTips::forgetClosed();
        // Nothing this role's game offered opens for the next.
        SelfOpenQueue::clear();
    }
};

}  // namespace

void installGameFlow() {
    // Built when the port is first installed, not at program start.
    static StateMachineFlow flow;
    GameFlow::port.install(flow);
}

}  // namespace assembly
