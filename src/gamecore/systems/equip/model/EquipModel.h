// The hero's worn equipment: the worn list (the bag's own record objects, so
// an item-data change reaches every holder), the server's strengthen state
// of each piece, the equipment growth requests of system 7 with their
// replies, the entry points into the growth window "equipBaseWin", the
// growth checks behind buttons, marks and red dots, and the debounced
// recomputation of the red dots (at most once per 0.5 s).
//
// The server decides every outcome: a request changes nothing here, only
// the replies do. A reply calls an operation of the window's current page
// only when that page implements it (EquipBaseWin.h).
// Game thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ui/WindowNames.h"
#include "engine/base/Types.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"

class Callback;
namespace native {
class NetPacket;
}

// The gem kinds; a kind's value is also the hole it goes into.
struct Gemstone_type {
    static constexpr int attack = 1;
    static constexpr int defense = 2;
    static constexpr int life = 3;
    // Opens at hero VIP level 5.
    static constexpr int color = 4;
};

// The colour of a legend attribute by its percent of the maximum (the
// quality index: 0 up to 20 %, 1 up to 40 %, ... 4 up to 100 %, 0 outside
// 0..100), and that maximum for an item template (0 without a pool row).
int _G_getLegendColorIndex(int percent);
std::optional<engine::Color3B> _G_getLegendColor(int percent);
double _G_getMaxLegendAttrValue(int itemId, int attrType);

class EquipModel : public ModelSingleton<EquipModel> {
public:
    using Record = std::shared_ptr<UserItem>;
    static constexpr float kRedPointDelay = 0.5f;
    static constexpr int kMaxWash = 6;
    static constexpr int kPrismVip = 5;

    // The server's strengthen state of one piece.
    struct StrongState {
        std::int64_t series = 0;
        int rate = 0;
        int tupo = 0;
        bool operator==(const StrongState&) const = default;
    };

    // One tab of "equipBaseWin".
    struct MenuRow {
        int id = 0;
        const char* text = "";
        const char* title = "";
        const char* layer = "";
        bool (EquipModel::*redPoint)() const = nullptr;
        bool (EquipModel::*condition)() const = nullptr;
    };
    static const std::vector<MenuRow>& menuList();

    // ---- registration and start ----
    // Registers the handlers of (7, 1), (7, 2), (7, 3), (7, 8) to (7, 15),
    // (7, 30), (7, 34), (7, 38) and (26, 200), and the
    // growth window's class.
    void init_equip_cc();
    // Asks for the worn list (7, 4), then the strengthen state (7, 8).
    void initEquip();
    // Cancels a pending red-dot recomputation; everything else stays until
    // the next replies replace it.
    void fini();

    // ---- requests ----
    void requestPutOnEquit(std::int64_t series, const Record& item);
    void requestPutOnEquit(std::int64_t series, const UserItem& item);
    void requestPutDownEquit(std::int64_t series);
    void requestTestEquit(std::int64_t series, std::optional<int> index = std::nullopt);
    void requestStrongMessage();
    void requestStrongEquip(std::int64_t series, int isAuto);
    void requestTupo(std::int64_t series, int isAuto);
    void requestWash(std::int64_t series1, std::int64_t series2, int index, int index2);
    void requestWashRever();
    void requestInlayGem(std::int64_t equipGuid, std::int64_t gemGuid, int index);
    void requstUpQuality(std::int64_t series);
    void requstUpStage(std::int64_t series, std::optional<std::int64_t> costSeries = std::nullopt);
    void reqPayLingqi(std::int64_t series);
    void requestIsFristTime(int sysId);
    void requestIsFristTimeWash() { requestIsFristTime(2); }

    // ---- replies ----
    void GetOnOneEquipment(std::int64_t series);
    void GetOffOneEquipment(std::int64_t series);
    void setEquiInfo(std::vector<Record> records) { worn_ = std::move(records); }
    void setStrongMessage(std::vector<StrongState> states);
    void onStrongResult(int success, int rate);
    void onTupoResult(std::int64_t series);
    void doResultWash(int place);
    void onResultLayin(int hole);
    void onIdentified(std::int64_t series);
    void doResultUpQuality(int result);
    void doResultUpStage(int result);
    void onFirstTime(int sysId, int flag);
    void onWornList(native::NetPacket& pack);
    void onStrongList(native::NetPacket& pack);

    // ---- queries ----
    std::vector<Record>& getEquiInfo() { return worn_; }
    Record getEquipByType(int type) const;
    std::vector<Record> getEquipExceptOne() const;
    std::optional<std::int64_t> getLastEquipSeries() const { return lastEquipSeries_; }
    std::vector<StrongState> getStrongMessage() const { return strong_.value_or(std::vector<StrongState>{}); }
    const StrongState* getStrongMessageBySeries(std::int64_t series) const;
    Record getEquiById(std::int64_t series) const;
    std::optional<bool> isFirstWash() const { return isFirstI_; }
    void setIsFirstWash(bool first) { isFirstI_ = first; }
    // The piece a put-on request is waiting for, and the strengthen requests
    // still waiting for their replies, oldest first.
    const Record& rememberedPutOn() const { return item_; }
    const std::deque<std::int64_t>& strongWaiting() const { return strongWaiting_; }
    // The strengthen page forgets its requests when it is made or goes.
    void forgetStrongRequests() { strongWaiting_.clear(); }

    // ---- refreshes ----
    void updateEquipLayer();
    void updateCoin();
    void updateStrongItemCount();

    // ---- entry points into "equipBaseWin" ----
    bool openStrongWin(std::optional<int> itemId = std::nullopt);
    bool openGemStoneWin(std::optional<int> itemId = std::nullopt);
    bool openJinglianWin(std::optional<int> itemId = std::nullopt);
    bool openZhuLingWin(std::optional<int> itemId = std::nullopt);
    bool openUpQualityWin();
    bool openUpStageWin(std::optional<int> itemId = std::nullopt);
    bool openRongLianWin(std::optional<int> itemId = std::nullopt);
    bool hasWornEquipment() const { return !worn_.empty(); }

    // ---- guardian gear ----
    void checkLingqiPopup(const Record& userItem);
    void showPayLingqi(const Record& item, int yuanbao);
    // The renewal text for the price and the renewal seconds.
    static std::string payLingqiText(int yuanbao, int seconds);

    // ---- growth checks ----
    // (can strengthen now, shortage flag: +1 material, +2 money; none when
    // the attempt is not open at all).
    std::pair<bool, std::optional<int>> isCanStrong(const UserItem& item) const;
    bool isCanBreak(const UserItem& item) const;
    bool isWeaponCanStrong() const;
    bool isCanLayIn(const UserItem& item) const;
    bool isCanUpgradGem(int gemId) const;
    std::shared_ptr<UserItem> getMaxGemStone(int gemType) const;
    bool isCanWash(const Record& item) const;
    bool isCanWash(const UserItem& item) const;
    bool isCanUpQuality(const UserItem& item) const;
    bool isCanUpStage(const UserItem& item) const;
    bool isCanExchangeWear(const UserItem& item) const;
    bool isCanWear(const UserItem& item) const;
    bool isCanWearUpstep(const UserItem& item) const;
    bool isShowUpQuality() const;
    bool isShowUpStage() const;
    bool isShowJinglian() const;
    bool isShowSwallow() const;
    bool isShowZhuLing() const;
    bool checkPonit1() const;
    bool checkPonit2() const;
    bool checkPonit3() const;
    bool checkPonit4() const;
    bool checkPonit5() const { return false; }
    bool checkPonit6() const;
    bool checkPonit7() const;
    std::vector<MenuRow> checkOpenMenu() const;
    // Schedules one recomputation 0.5 s from now unless one is pending or
    // strengthening is closed.
    void checkShowRedPoint();
    bool redPointPending() const;
    // The recomputation itself: the flags of the open tabs, in tab order.
    std::vector<bool> runRedPoint();

private:
    friend ModelSingleton;
    EquipModel();
    ~EquipModel();

    bool openBase(int tab, std::optional<int> itemId);
    void bagRedPoint();

    std::vector<Record> worn_;
    std::optional<std::vector<StrongState>> strong_;
    Record item_;
    std::optional<std::int64_t> lastEquipSeries_;
    std::optional<bool> isFirstI_;
    std::shared_ptr<Callback> cb_;
    std::deque<std::int64_t> strongWaiting_;
};

