// The login gift (登录有礼), activity record 26: one reward row per login day
// (row 1 the daily login reward, row k the reward for k days in total). The
// server sends the rows' rewards (151, 36) and the login days with a claim
// state per row (151, 35); a claim (151, 36 with the row) is answered by
// those two messages. The page `loginyouli_csb` shows them in the event
// containers; the model keeps only the rows and the red-dot flag, the
// states live in the page that received them.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

// What the replies ask of a login-gift page shown in a container.
class LoginGiftPageHook {
public:
    virtual void updateAllAwardWin(const std::vector<int>& tabDay, int addDay) = 0;
    virtual void setAwardData() = 0;

protected:
    ~LoginGiftPageHook() = default;
};

class LoginyouliModel : public ModelSingleton<LoginyouliModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int kSettingId = 26;

    struct Row {
        std::vector<AwardRecord> awards;
        bool operator==(const Row&) const = default;
    };

    // Registers the handlers of (151, 35) and (151, 36) and the page class.
    void init_LoginYouLiModel();
    void fini();

    void sendShowItemsData();
    void sendLoginGetData(int day);

    void setNoticeState(bool on) { s_.loginyouli = on; }
    std::optional<bool> getNoticeState() const { return s_.loginyouli; }
    void setreWardData(std::vector<Row> rows) { s_.wardData = std::move(rows); }
    const std::optional<std::vector<Row>>& wardData() const { return s_.wardData; }

    // The containers whose shown page the replies refresh: the event hall,
    // the flower container and the group container.
    static const std::vector<const char*>& refreshedWindows();

    void onStates(native::NetPacket& p);
    void receiveLoginYouLiServerData(native::NetPacket& p);

private:
    friend ModelSingleton;
    LoginyouliModel() = default;

    struct State {
        std::optional<bool> loginyouli;
        std::optional<std::vector<Row>> wardData;
    };
    State s_;
};
