// The welfare model: the server-open day that the timed features read, and
// the state of the welfare hall's pages (monthly sign-in and its five month
// boxes, online time, level and seven-day login awards, offline hang-up).
// It registers the hall's messages, sends its requests, decides what can be
// claimed, sets the HUD's welfare dot ("fuliWin") and plays the award sound
// once at the first answer after a claim. Everything is empty from start and
// after fini until its message arrives; every predicate answers false on
// empty state.
//
// Claimed awards travel as words of bits: bit n (from 1, the least
// significant) is row n of its table.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

namespace engine {
class Widget;
}
namespace native {
class NetPacket;
}
class Timer;
struct ProtocolArgs;

class FuliModel : public ModelSingleton<FuliModel> {
public:
    // The hall's tab ids that carry a red-dot flag.
    static constexpr int kTabSign = 1, kTabOnline = 2, kTabLevel = 3, kTabSeven = 4, kTabOffline = 5,
                         kTabGiftCode = 6, kTabBoss = 7;
    // The offline hang-up token.
    static constexpr int kOfflineToken = 50007;

    // Bit n (from 1) of a word.
    static bool getBit(std::int64_t word, int n) { return n >= 1 && n <= 63 && ((word >> (n - 1)) & 1) != 0; }

    // A claim button's look: always shown; usable (touchable, bright, title
    // RGB 129, 56, 13) or not (untouchable, greyed, title RGB 65, 65, 70).
    static void setButtonState(engine::Widget& button, bool enabled);

    ~FuliModel();

    // ---- registration, start and reset ----
    // Registers (150, 1), (150, 2), (150, 3), (150, 4), (150, 6), (150, 7),
    // (26, 119) and (26, 120).
    void init_fuli_cc();
    // Asks for the online time (150, 2) and the seven-day data (150, 6).
    void init();
    // Stops the online timer and empties the state; the sound flag and the
    // first-in-game flag survive.
    void fini();

    // ---- requests ----
    void requestSign();
    void requestGetOnlineData();
    void requestOnlineAward(int index);
    void requestLevelAward(int index);
    void requestGetBackData();
    void requestGetSignMonthAward(int index);
    void requestSevenDayAward(int index);
    void reqStartOfflineAutofight(int flag);
    void reqLeftTime();

    // ---- state ----
    struct SignData {
        int signDayCount = 0;
        int signGetCount = 0;  // 0 not signed today, 1 signed once, 2 nothing more today
        std::int32_t monthFlag = 0;
        int serverOpenDay = 0;  // as the last (150, 1) carried it
    };
    std::optional<SignData> getSignData() const { return sign_; }
    struct OnlineData {
        int seconds = 0;
        int getFlag = 0;
    };
    std::optional<OnlineData> getOnlineData() const;
    std::optional<std::int32_t> getLevelAwardFlag() const { return levelAwardFlag_; }
    struct SevenDayData {
        int loginDay = 0;
        std::int32_t flag = 0;
    };
    std::optional<SevenDayData> getSevenDayData() const { return seven_; }
    struct OfflineItem {
        int id = 0;
        int count = 0;
        bool operator==(const OfflineItem&) const = default;
    };
    // The last offline hang-up: the result (26, 120) and the time left with
    // the switch (26, 119); each field absent until its message arrived.
    struct OfflineInfo {
        std::optional<int> exp, oldlv, newlv, time, len;
        std::optional<std::vector<OfflineItem>> itemInfo;
        std::optional<std::uint32_t> jingyanyuExp;
        std::optional<int> jingyanyuCount;
        std::optional<int> leftTime, isEnabled;
    };
    const OfflineInfo& getOfflineInfo() const { return offline_; }

    // ---- predicates ----
    struct CanSign {
        bool can = false;
        int slot = 0;
    };
    CanSign isCanSign() const;
    bool isCanGetSignAward() const;
    bool isCanGetOnlineAward() const;
    bool isCanGetLevelAward() const;
    bool isCanGetSevenDay() const;
    // The flags by tab id (1, 2, 3, 4, 7); also sets the HUD's welfare dot.
    std::map<int, bool> checkShowRedPoint();

    // ---- the server-open day ----
    std::optional<int> getServerOpenDay() const { return serverOpenDay_; }
    // Stores the day; above 7 it also takes the server-opening buttons off the
    // HUD's second row and forgets both events' button references.
    void setServerOpenDay(int day);

    // ---- hall hooks (nothing while the hall is closed) ----
    void updateWin();
    void onTick(int seconds);
    // The HUD dot on, and the hall's online tab dot while it is open.
    void showOnlineRedPoint();

    // ---- other operations ----
    // Plays the award sound once when a claim is waiting for its answer.
    void playGetSound();
    bool isSoundPending() const { return needSound_; }
    // Opens the hall on the offline hang-up page once that feature is open
    // and an offline result with time spent has come since the last log-in;
    // nothing otherwise.
    void openGuaJiWin();
    void setFirstInGame(bool flag = true) { firstInGame_ = flag; }
    bool isFirstInGame() const { return firstInGame_; }
    // Has no effect.
    void showSevenLoginBtn() {}
    bool onlineTimerRunning() const;

    // The handlers (public: the registration's table names them).
    void onSignState(const ProtocolArgs& a);
    void onOnlineTime(const ProtocolArgs& a);
    void onLevelAwards(const ProtocolArgs& a);
    void onSevenDay(const ProtocolArgs& a);
    void onOfflineTime(const ProtocolArgs& a);
    void onOfflineResult(native::NetPacket& p);

private:
    friend ModelSingleton;
    FuliModel();
    void claimSent() { needSound_ = true; }

    std::optional<int> serverOpenDay_;
    std::optional<SignData> sign_;
    std::optional<int> onlineSecond_;
    std::optional<int> onlineGetflag_;
    std::unique_ptr<Timer> onlineTimer_;
    std::optional<std::int32_t> levelAwardFlag_;
    std::optional<SevenDayData> seven_;
    OfflineInfo offline_;
    bool needSound_ = false;
    bool firstInGame_ = false;
};
