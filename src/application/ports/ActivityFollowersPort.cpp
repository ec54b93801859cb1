// Who follows the operational-activity records: the containers keep the
// times of their tabs (by the record's index where the container asks for
// it), and at an activity's start or end its event's own class runs its
// open check or end operation, by activity id.
#include "application/ports/PortImpls.h"
#include "gamecore/systems/benzhoujingxuan/model/BenzhoujingxuanModel.h"
#include "gamecore/systems/biaobai/model/biaoBaiModel.h"
#include "gamecore/systems/caishenjubao/model/caiShenJuBaoModel.h"
#include "gamecore/systems/chongzhihaoli/model/chongZhiHLModel.h"
#include "gamecore/systems/childtehui/model/ShenWenHuiModel.h"
#include "gamecore/systems/childtehui/model/ZiNvTeHuiModel.h"
#include "gamecore/systems/criticalday/model/CriticalDayModel.h"
#include "gamecore/systems/dailyrecharge/model/DailyRechargeModel.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/denglong/model/DengLongModel.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/groupActivity/model/GroupActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "gamecore/systems/hundunmibao/control/HunDunMiBaoCtrl.h"
#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"
#include "gamecore/systems/hunrentehui/model/huiRenTeHuiModel.h"
#include "gamecore/systems/jingxuansudi/model/JingxuansudiModel.h"
#include "gamecore/systems/jubaoge/model/juBaoGeModel.h"
#include "gamecore/systems/limitfanfan/model/LimitFanFanModel.h"
#include "gamecore/systems/limitmachine/model/LimitmachineModel.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"
#include "gamecore/systems/longkubaozang/model/longkubaozangmodel.h"
#include "gamecore/systems/midautumnactivity/model/MidautumnActModel.h"
#include "gamecore/systems/mysterystore/model/MysteryLimitBuyModel.h"
#include "gamecore/systems/mysterystore/model/MysteryModel.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/qiuwangzhengba/model/QiuwangzhengbaModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "outside/ActivityFollowers.h"

namespace assembly {

namespace {

// The record indexes of the containers.
constexpr int kDailyIndex = 1;
// These are values of a record's index, not activity ids: index 5 means the festival container,
// whereas openingSetting and the second switch below look at the id.
constexpr int kHeFuIndex = 4;
constexpr int kFestivalIndex = 5;
// Both ends belong to the range, so indexes 13, 14 and 15 go to the flower container.
constexpr int kFlowerFirst = 13, kFlowerLast = 15;
constexpr int kGroupIndex = 20;

// Takes ids 1 to 13 and 35, so 13 passes and 14 does not. It reads the record's id; the 13 here
// has nothing to do with index 13 of the flower container.
bool openingSetting(int id) { return (id >= 1 && id <= 13) || id == 35; }

// Compares the id with the model's own rows, so a row added there is followed without a change in
// this function.
bool nationalDayRow(int id) {
    for (const auto& row : GuoQingActivityModel::instance().rows()) {
        if (row.settingId == id) return true;
    }
    return false;
}

// Holds no state: it passes each call on to the model singletons, which keep the times and the
// buttons. The order of calls matters, because recordArrived stores times that a later open check
// reads.
class ModelFollowers final : public ActivityFollowers {
public:
    // The first four models are given every record, and any choosing is left to them; the last
    // three calls are filtered here by index or id. The conditions do not exclude each other: a
    // record with index 14 and id 5 reaches the first four, the flower container and the
    // opening-server model.
    void recordArrived(const YunyingRecord& r) override {
        DailyActivityModel::instance().setActivityTime(r);
        FestivalActivityModel::instance().setActivityTime(r);
        HeFuActivityModel::instance().setActivityTime(r);
        GuoQingActivityModel::instance().setActivityTime(r);
        if (r.index >= kFlowerFirst && r.index <= kFlowerLast) FlowerActivityModel::instance().setActivityTime(r);
        if (r.index == kGroupIndex) GroupActivityModel::instance().setActivityTime(r);
        if (openingSetting(r.id)) OpenServerActivityModel::instance().setActivityTime(r);
    }

    // Runs four independent steps: the container by index, the flower range, the national-day rows
    // and the event by id. One record can therefore trigger several: index 1 with id 33 checks the
    // daily container and also shows the activity of longkubaozangmodel.
    void activityOpened(const YunyingRecord& r) override {
        // The containers' button checks, by the record's container.
        switch (r.index) {
            case kDailyIndex: DailyActivityModel::instance().checkIsOpen(); break;
            case kHeFuIndex: HeFuActivityModel::instance().addHeFuActivityBtn(); break;
            case kFestivalIndex: FestivalActivityModel::instance().showBtn(); break;
            case kGroupIndex: GroupActivityModel::instance().FlushMainPanelBtn(); break;
            default: break;
        }
        // Stands apart from the switch because it covers a range. None of the cases above lies
        // between 13 and 15, so a record's index leads to one container at most.
        if (r.index >= kFlowerFirst && r.index <= kFlowerLast) FlowerActivityModel::instance().FlushMainPanelBtn();
        // The national-day tabs open by their stored times, whatever the index.
        if (nationalDayRow(r.id)) GuoQingActivityModel::instance().showBtn();
        // The events' open checks, by activity id.
        switch (r.id) {
            // Case labels must differ, so a model constant changed to a number already listed here
            // stops the build instead of silently sending one activity to two models.
            case fabaoMagicmodel::kActivityId: fabaoMagicmodel::instance().showBtn(); break;
            case biaoBaiModel::kActivityId: biaoBaiModel::instance().checkIsOpen(); break;
            case 33: longkubaozangmodel::instance().showActivity(); break;
            case 40: HunDunMiBaoCtrl::instance().ShowActivity(); break;
            case 41: LimitFanFanModel::instance().showLimitFanFanBtn(); break;
            case 62: CriticalDayModel::instance().showCriticalDayBtn(); break;
            case 65: DengLongModel::instance().checkShowBtn(); break;
            // One model serves two offers, each with its own id and its own check, so 68 and 69
            // must not be merged into one case.
            case 68: huiRenTeHuiModel::instance().checkHunRenTeHuiIsOpen(); break;
            case 69: huiRenTeHuiModel::instance().checkLingDunTeHuiIsOpen(); break;
            case 71: LimitmachineModel::instance().showLimitBtn(); break;
            case 90: ZiNvTeHuiModel::instance().showZiNvTeHuiActBtn(); break;
            case 91: ShenWenHuiModel::instance().showShenWenTeHuiActBtn(); break;
            case QiuwangzhengbaModel::activityId: QiuwangzhengbaModel::instance().checkIsOpen(); break;
            case 110: linglonghuanjingModel::instance().checkIsOpen(); break;
            case FirstTopUpModel::kActivityId:
                // The one event here with a second condition: its button is shown only while the
                // siShouchong system is enabled. Otherwise the opening is passed over without a
                // message.
                if (GameSysModel::instance().isSysEnabled(SystemIDS::siShouchong)) FirstTopUpModel::instance().showBtn();
                break;
            case DailyRechargeModel::kActivityId: DailyRechargeModel::instance().checkIsOpen(); break;
            case juBaoGeModel::kActivityId: juBaoGeModel::instance().checkJuBaoGeIsOpen(); break;
            case caiShenJuBaoModel::kActivityId: caiShenJuBaoModel::instance().checkJuBaoGeIsOpen(); break;
            case chongZhiHLModel::kActivityId: chongZhiHLModel::instance().checkChongZhiHLIsOpen(); break;
            case 42: MysteryModel::instance().showMysteryStoreBtn(); break;
            case 75: MysteryLimitBuyModel::instance().showMysteryStoreBtn(); break;
            case 108: JingxuansudiModel::instance().checkIsOpen(); break;
            case 109: BenzhoujingxuanModel::instance().checkIsOpen(); break;
            case GodBigGiftModel::kActivityId: GodBigGiftModel::instance().showGodBigGiftBtn(); break;
            case GuoQingZaDanModel::kSettingId: GuoQingZaDanModel::instance().checkIsOpen(); break;
            // Two ids lead to the same button, so the first label falls through to the second on
            // purpose.
            case MidautumnActModel::kHappyId:
            case MidautumnActModel::kMoonId: MidautumnActModel::instance().showMidautumnActBtn(); break;
            // An id without a case is no error; what belongs to a container has been dealt with
            // above.
            default: break;
        }
    }

    // Gets only an id and no record, so a container cannot be chosen by index here; its tabs are
    // found by comparing the id with its rows. The conditions for the single events test the id
    // first and then exists(), so an end is passed only to a model that is already there. None of
    // them returns early, so each condition is tried at every end.
    void activityClosed(int id) override {
        // The festival resets itself when its last tab has ended.
        if (FestivalActivityModel::exists()) {
            auto& festival = FestivalActivityModel::instance();
            // The loop stops at the first row with this id, so the button is refreshed once even
            // if several rows carry it.
            for (const auto& row : festival.rows()) {
                if (row.settingId == id) {
                    // The same call as at an opening: other tabs may still be running, so one
                    // ended tab does not remove the button outright, and the model is asked again.
                    festival.showBtn();
                    break;
                }
            }
        }
        // The national day resets itself when its last tab has ended.
        if (nationalDayRow(id) && GuoQingActivityModel::exists()) GuoQingActivityModel::instance().showBtn();
        // Unlike the containers above, a single event has its button removed directly, with no
        // further look at rows.
        if (id == fabaoMagicmodel::kActivityId && fabaoMagicmodel::exists()) fabaoMagicmodel::instance().removeButton();
        // The lantern hanging ends on the client with its activity.
        if (id == DengLongModel::kActivityId && DengLongModel::exists()) DengLongModel::instance().hideDengLong();
        // The advancement offers and the critical day take their buttons and windows away at their end.
        if (id == ZiNvTeHuiModel::kLine.actId && ZiNvTeHuiModel::exists()) ZiNvTeHuiModel::instance().hideZiNvTeHuiActBtn();
        // The end is matched by the model's own constant, while some openings in the switch above
        // are matched by plain numbers. The start and the end of one activity have to carry the
        // same id, or its button would stay behind.
        if (id == ShenWenHuiModel::kLine.actId && ShenWenHuiModel::exists()) {
            ShenWenHuiModel::instance().hideShenWenTeHuiActBtn();
        }
        // The model's two offers end separately: this id removes only the first offer's button,
        // and the condition after it takes care of the other.
        if (id == huiRenTeHuiModel::kHunRen.actId && huiRenTeHuiModel::exists()) {
            huiRenTeHuiModel::instance().removeHunRenTeHuiBtn();
        }
        if (id == huiRenTeHuiModel::kLingDun.actId && huiRenTeHuiModel::exists()) {
            huiRenTeHuiModel::instance().removeLingDunTeHuiBtn();
        }
        if (id == CriticalDayModel::kActId && CriticalDayModel::exists()) CriticalDayModel::instance().hidecCriticalDayBtn();
        // The winter contest is taken away with its activity.
        if (id == QiuwangzhengbaModel::activityId && QiuwangzhengbaModel::exists()) QiuwangzhengbaModel::instance().removeBtn();
        // The linglong illusion and the dragon cave end on the client with their activities.
        if (id == linglonghuanjingModel::kActivityId && linglonghuanjingModel::exists()) {
            linglonghuanjingModel::instance().removeBtn();
        }
        if (id == longkubaozangmodel::kActivityId && longkubaozangmodel::exists()) {
            longkubaozangmodel::instance().hideActivity();
        }
        // The recharge promotions leave the HUD with their activities.
        if (id == juBaoGeModel::kActivityId && juBaoGeModel::exists()) juBaoGeModel::instance().removeJuBaoGeBtn();
        if (id == caiShenJuBaoModel::kActivityId && caiShenJuBaoModel::exists()) {
            caiShenJuBaoModel::instance().removeCaiShenJuBtn();
        }
        if (id == chongZhiHLModel::kActivityId && chongZhiHLModel::exists()) chongZhiHLModel::instance().removeChongZhiHLBtn();
        // MysteryTwin holds the ids of both stores, and each store has its own model. The two hide
        // calls share one name, so the pairing of id and class is what picks the right button.
        if (id == MysteryTwin::kMystery.activityId && MysteryModel::exists()) MysteryModel::instance().hidemysteryStoreBtn();
        if (id == MysteryTwin::kLimit.activityId && MysteryLimitBuyModel::exists()) {
            MysteryLimitBuyModel::instance().hidemysteryStoreBtn();
        }
        // Here too one type holds two ids: kWeekly belongs to BenzhoujingxuanModel and kExpress to
        // JingxuansudiModel. Swapping them would take away the button of the offer that is still
        // running.
        if (id == ListOfferTwin::kWeekly.activityId && BenzhoujingxuanModel::exists()) BenzhoujingxuanModel::instance().removeBtn();
        if (id == ListOfferTwin::kExpress.activityId && JingxuansudiModel::exists()) JingxuansudiModel::instance().removeBtn();
        // An event gets its end handled only through a condition in this method. One that has an
        // opening case but none here, such as HunDunMiBaoCtrl's, is not told of its end by this
        // class.
        if (id == GodBigGiftModel::kActivityId && GodBigGiftModel::exists()) GodBigGiftModel::instance().hideGodBigGiftBtn();
    }
};

}  // namespace

// Has to be called once before activity records are to reach the models through the port.
void installActivityFollowers() {
    // A function-local static is built at the first call and lives until the program exits, so the
    // port can go on using it after this function has returned. A second call installs the same
    // object again.
    static ModelFollowers followers;
    ActivityFollowers::port.install(followers);
}

}  // namespace assembly
