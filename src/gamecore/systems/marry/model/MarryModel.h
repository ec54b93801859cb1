// The marriage model: what the server says of the hero's partner, the
// wedding banquets, the bond (friendliness with the partner), the ring with
// its transformations and the couple trial. It sends every request of system
// 148, the banquet requests of system 172 and the trial requests of system
// 20; it reads every reply, keeps its state and refreshes the marriage
// windows that are open (the page on display of "MarryRoleWin" only through
// the operations that page offers).
//
// Deferred work, all on the frame scheduler: the 3 s start of the ceremony
// walk after a banquet data reply (a newer reply or the reset cancels it).
// The invitation throttle of the couple trial counts wall-clock seconds.
//
// A reply is read whole before anything changes: a reply shorter than the
// tables require fails in the packet reader (the dispatcher's banner) and
// leaves the model as it was.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"

struct ProtocolArgs;

// A friend the server finds eligible as partner (148, 1).
struct MarryCandidate {
    std::int32_t id = 0;
    std::string name;
    std::int32_t level = 0;
    std::int32_t sex = 0;
    std::int16_t headId = 0;
    std::int32_t fight = 0;
    std::int32_t guildId = 0;
    std::string guildName;
    std::int32_t friendNum = 0;
    bool operator==(const MarryCandidate&) const = default;
};

// The chosen or married partner (148, 2).
struct MarryPartnerRecord {
    std::int32_t id = 0;
    std::string name;
    std::int32_t level = 0;
    std::int32_t sex = 0;
    std::int16_t headId = 0;
    std::int32_t fight = 0;
    std::string guildName;
    std::int32_t moduleId = 0;
    std::int32_t wingId = 0;
    std::int32_t shenBingId = 0;
    std::int32_t friendLy = 0;
};

// A banquet being held (148, 6), listed until the hero joins or clears it.
struct HunYanNotice {
    std::string playerName1, playerName2;
    std::uint32_t fbHandel = 0;
    bool operator==(const HunYanNotice&) const = default;
};

// One difficulty of the couple trial (20, 76).
struct ShiLianRow {
    int nandu = 0;
    int isopen = 0;
    int isget = 0;
    int maxXing = 0;
};

// A friend invited to the couple trial: result 1 invited or agreed, 2 refused.
struct ShiLianInvite {
    std::int32_t id = 0;
    int result = 0;
    std::int64_t inviteTime = 0;
};

class MarryModel : public ModelSingleton<MarryModel> {
public:
    static constexpr int kSys = 148;
    static constexpr int kFbSys = 172;
    static constexpr int kTrialSys = 20;
    static constexpr const char* kProposalRefused = "对方拒绝了你的求婚";
    static constexpr const char* kHunYanRefused = "对方拒绝了你的婚宴请求";
    static constexpr float kWalkDelay = 3.0f;
    static constexpr int kInviteSeconds = 5;
    // Ceremony flag of a banquet data reply that walks nobody.
    static constexpr int kNoWalkFlag = 2;

    // The marriage window's pages: {id, page class}.
    struct MenuRow {
        int id;
        const char* layer;
    };
    static constexpr std::array<MenuRow, 4> _menuList{
        {{1, "PartnerLayer"}, {2, "QingYuanLayer"}, {3, "MarryShiLianLayer"}, {4, "JieZhiLayer"}}};

    // Registers the handlers of (148, 1 to 7, 9 to 12), (172, 142 and 144) and (20, 76 to 83).
    void initMarryProtocol();
    // Reset on leaving the game scene (see the header of the source).
    void fini();

    // ---- requests ----
    void requestFindPartner() { PacketDispatcher::send_protocol(kSys, 1); }
    // Stores the id first (0 cancels the choice), then (148, 2).
    void requestSelectPartner(std::int32_t playerId);
    void requestProposal() { PacketDispatcher::send_protocol(kSys, 3); }
    void requestConsentProposal(int isConsent) { PacketDispatcher::send_protocol(kSys, 4, {isConsent}); }
    void requestSelectHunYan(int hunYanType) { PacketDispatcher::send_protocol(kSys, 5, {hunYanType}); }
    void requestConsentHunYan(int hunYanType, int isConsent) {
        PacketDispatcher::send_protocol(kSys, 6, {hunYanType, isConsent});
    }
    void requestPartnerData() { PacketDispatcher::send_protocol(kSys, 7); }
    void requestDivorce() { PacketDispatcher::send_protocol(kSys, 8); }
    void requestQingYuanData() { PacketDispatcher::send_protocol(kSys, 9); }
    void requestJieZhiData() { PacketDispatcher::send_protocol(kSys, 10); }
    void requestRedPoint() { PacketDispatcher::send_protocol(kSys, 11); }
    void requestUpJieZhi() { PacketDispatcher::send_protocol(kSys, 12); }
    void requestHxJieZhi(int index, int flag) { PacketDispatcher::send_protocol(kSys, 14, {index, flag}); }
    void requestChonghunHunyan(int index) { PacketDispatcher::send_protocol(kSys, 15, {index}); }
    void requestSureChonghunHunyan(int index, int flag) { PacketDispatcher::send_protocol(kSys, 16, {index, flag}); }
    void requestIntoHunYan(std::uint32_t fbHandel) {
        PacketDispatcher::send_protocol(kFbSys, 142, {static_cast<std::int64_t>(fbHandel)});
    }
    void requestHunYanTalk() { PacketDispatcher::send_protocol(kFbSys, 143); }
    void requestHunYanZhufu() { PacketDispatcher::send_protocol(kFbSys, 145); }

    // ---- partner and banquets ----
    int getPartnerFlag() const { return s_.partnerFlag; }
    void setPartnerFlag(int flag) { s_.partnerFlag = flag; }
    std::int32_t getPartnerId() const { return s_.partnerId; }
    void setPartnerId(std::int32_t id) { s_.partnerId = id; }
    const std::string& getPartnerName() const { return s_.partnerName; }
    void setPartnerName(std::string name) { s_.partnerName = std::move(name); }
    const std::string& getChoicePartnerName() const { return s_.choicePartnerName; }
    void setChoicePartnerName(std::string name) { s_.choicePartnerName = std::move(name); }
    std::int32_t getFriendLy() const { return s_.friendLy; }
    void setFriendLy(std::int32_t value) { s_.friendLy = value; }
    // The status byte of banquet grade `index`; 0 without one.
    int getHaveDoneHunyan(int index) const;
    // True when the bag holds any of the ring items.
    bool checkIsHaveJieZhi() const;
    const std::vector<HunYanNotice>& getHunYanList() const { return s_.hunYanList; }
    void insertHunYanList(HunYanNotice notice) { s_.hunYanList.push_back(std::move(notice)); }
    void clearHunYanList() { s_.hunYanList.clear(); }
    bool getNeedHunYanTip() const { return s_.needHunYanTip; }
    void setNeedHunYanTip(bool flag) { s_.needHunYanTip = flag; }
    int getMaxTasteCount() const { return s_.maxTasteCount; }
    void setMaxTasteCount(int n) { s_.maxTasteCount = n; }
    const std::optional<std::string>& getPlayerName1() const { return s_.playerName1; }
    const std::optional<std::string>& getPlayerName2() const { return s_.playerName2; }

    // ---- ring ----
    std::int32_t getIsMarry() const { return s_.isMarry; }
    void setIsMarry(std::int32_t v) { s_.isMarry = v; }
    std::int32_t getJieZhiLevel() const { return s_.jieZhiLevel; }
    void setJieZhiLevel(std::int32_t level) { s_.jieZhiLevel = level; }
    std::array<std::int32_t, 3> getJieZhiExps() const { return s_.exps; }
    void setJieZhiExps(std::int32_t exp1, std::int32_t exp2, std::int32_t exp3) { s_.exps = {exp1, exp2, exp3}; }
    std::int32_t getJieZhiHxId() const { return s_.jieZhiHxId; }
    void setJieZhiHxId(std::int32_t index) { s_.jieZhiHxId = index; }
    const std::vector<std::int32_t>& getHuanXingIdList() const { return s_.hxIdList; }
    void setHuanXingIdList(std::vector<std::int32_t> list) { s_.hxIdList = std::move(list); }
    bool getJinHuaRedPointFlag() const { return s_.jinHuaRedPointFlag; }
    void setJinHuaRedPointFlag(bool flag) { s_.jinHuaRedPointFlag = flag; }
    bool getHxRedPointFlag() const { return s_.hxRedPointFlag; }
    void setHxRedPointFlag(bool flag) { s_.hxRedPointFlag = flag; }
    // The marriage red point: a ring evolution or an available transformation.
    bool getIsNeedRed() const { return s_.jinHuaRedPointFlag || s_.hxRedPointFlag; }

    // The ceremony walk: names stored, the cover shown to the couple, and
    // 3 s later each partner walks to the ceremony tile.
    void setPlayerNameToRun(const std::string& playerName1, const std::string& playerName2, int hunYanflag);
    bool walkPending() const { return !refreshCallBack_.isIdle(); }
    // Recomputes the transformation red point (only while married) and refreshes its red dots.
    void updateJieZhiHxRedPoint();

    // ---- couple trial ----
    void requestShiLianDayta() { PacketDispatcher::send_protocol(kTrialSys, 76); }
    void requestInviteFriend(std::int32_t id) { PacketDispatcher::send_protocol(kTrialSys, 77, {id}); }
    void requestHuiFu(std::int32_t id, int action) { PacketDispatcher::send_protocol(kTrialSys, 78, {id, action}); }
    void requestTuiChu() { PacketDispatcher::send_protocol(kTrialSys, 80); }
    // The dungeon entry guard, then (172, 100) with the dungeon and the difficulty.
    void requestEnterFuBen(int fubenId, int nandu);
    // True when the friend may be invited now (no record, or 5 s since the last); restarts the 5 s.
    bool iscanInviteById(std::int32_t id);
    void setInviteData(std::int32_t id, int result);
    int getInviteDataBy(std::int32_t id) const;
    static int getShiLianCiShu();
    static int getMaxShiLianCiShu();
    static void openShiLianWin();
    static std::vector<AwardRecord> getFubenModeReward();
    const std::optional<int>& getCiShu() const { return s_.cishu; }
    const std::vector<ShiLianRow>& getShiLianData() const { return s_.shiLianData; }
    int getNandu() const { return s_.nandu; }
    std::int64_t getTeamerId() const { return s_.teamerId.value_or(0); }
    void setTeamerId(std::int64_t id) { s_.teamerId = id; }
    bool hasInviteData() const { return s_.inviteData.has_value(); }

    // ---- handlers ----
    static void onFindPartner(const ProtocolArgs& args);
    static void onPartnerData(const ProtocolArgs& args);
    static void onProposal(const ProtocolArgs& args);
    static void onProposalResult(const ProtocolArgs& args);
    static void onHunYanRequest(const ProtocolArgs& args);
    static void onHunYanHeld(const ProtocolArgs& args);
    static void onHunYanAnswer(const ProtocolArgs& args);
    static void onQingYuanData(const ProtocolArgs& args);
    static void onJieZhiData(const ProtocolArgs& args);
    static void onRedPoint(const ProtocolArgs& args);
    static void onJieZhiExp(const ProtocolArgs& args);
    static void onHunYanFbData(const ProtocolArgs& args);
    static void onTasteCount(const ProtocolArgs& args);
    static void onShiLianData(const ProtocolArgs& args);
    static void onShiLianInvite(const ProtocolArgs& args);
    static void onShiLianAnswer(const ProtocolArgs& args);
    static void receiveOtherAddTeamResult(const ProtocolArgs& args);
    static void receiveOtherExitTeamResult(const ProtocolArgs& args);
    static void receiveShiLianDataResult(const ProtocolArgs& args);
    static void receiveFubenResult(const ProtocolArgs& args);
    static void receiveFubenLoseResult(const ProtocolArgs& args);

private:
    friend ModelSingleton;
    MarryModel();
    void listenItems();

    struct State {
        int partnerFlag = 0;
        std::int32_t partnerId = 0;
        std::string partnerName;
        std::string choicePartnerName;
        std::int32_t friendLy = 0;
        std::optional<std::vector<int>> hunyanStatusArr;
        std::vector<HunYanNotice> hunYanList;
        bool needHunYanTip = false;
        std::optional<std::string> playerName1, playerName2;
        int maxTasteCount = 0;
        std::int32_t isMarry = 0;
        std::int32_t jieZhiLevel = 1;
        std::array<std::int32_t, 3> exps{};
        std::int32_t jieZhiHxId = 0;
        std::vector<std::int32_t> hxIdList;
        bool jinHuaRedPointFlag = false;
        bool hxRedPointFlag = false;
        // couple trial
        std::optional<int> cishu;
        std::vector<ShiLianRow> shiLianData;
        int nandu = 1;
        std::optional<std::int64_t> teamerId;
        std::optional<std::vector<ShiLianInvite>> inviteData;
    };
    State s_;
    Callback refreshCallBack_;
    EventListenerHandle itemListener_;
};
