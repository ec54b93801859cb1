// The dragon-cave treasure (operational activity 33): a board of 30 cells
// with chests, the last the grand chest. The player rolls a die (free, with
// scrolls from the bag, or buying the missing scrolls with gold), the marker
// walks to the cell the server names and every passed cell is opened; once
// on the last cell the board can be reset for gold a few times a day. The
// model keeps the board data (marker cell, free rolls, the scroll figure,
// the reset flag and resets left, and the log of winnings with display
// names), sends the four requests of system 174 (216 to 219), owns the
// second-row HUD button and the red-dot state of "longkubaozangWin". Roll,
// cell and reset results go to the open window only.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/OperationalActivitiesConfig.h"

namespace native {
class NetPacket;
}

// What the model asks of the dragon-cave window.
class LongkuViews {
public:
    virtual ~LongkuViews() = default;
    // True once the first board data after opening has built the view.
    virtual bool built() const = 0;
    virtual void initView() = 0;
    virtual void updateView() = 0;
    virtual void showSiziResult(int number, int target) = 0;
    virtual void onAction(int chestKind, int claimState, int rewardState) = 0;
    virtual void Reset(int result, int yuanbao) = 0;
    // Sends the open-cell request for every cell of an unfinished walk.
    virtual void openUnfinishedCells() = 0;
};

class longkubaozangmodel : public ModelSingleton<longkubaozangmodel> {
public:
    static constexpr int kSys = 174;
    static constexpr int kActivityId = 33;
    static constexpr int kCells = 30;
    static constexpr const char* kCaption = "龙窟宝藏";

    // One line of the log of winnings.
    struct LogEntry {
        int type = 0;
        int id = 0;
        int count = 0;
        int bind = 0;
        std::string name;
    };

    // Registers the handlers of (174, 216) to (174, 219).
    void initlongkubaozangProtocol();
    // Leaving the game scene: the board data and the button forgotten.
    void fini();

    // The level hook: the button while activity 33 runs and feature 189 is open.
    void showActivity();
    // The end of the activity: an unfinished walk's cells opened, the window
    // closed, the button removed.
    void hideActivity();
    bool hasButton() const { return btn_.held(); }
    const EventHudButton& button() const { return btn_; }

    void requestlongkubaozangData();
    // 0 a free roll, 1 paid with scrolls, 2 buying the missing scrolls.
    void requestXunbao(int kind);
    // Cells outside 1 to 30 are not sent: the request carries one byte.
    void requestOpenReward(int cell);
    void requestResetData();

    // The board data; none before the first board message of a stay.
    std::optional<int> pos() const { return pos_; }
    void setPos(int cell) { pos_ = cell; }
    std::optional<int> shengyucishu() const { return shengyucishu_; }
    std::optional<int> mijuancishu() const { return mijuancishu_; }
    std::optional<int> isreset() const { return isreset_; }
    std::optional<int> resetNumber() const { return resetNumber_; }
    const std::vector<LogEntry>& data() const { return data_; }

private:
    friend ModelSingleton;
    longkubaozangmodel() = default;

    void receivelongkubaozangData(native::NetPacket& p);
    void receiveXunbaoResult(native::NetPacket& p);
    void receiveRewardState(native::NetPacket& p);
    void receiveReset(native::NetPacket& p);

    std::optional<int> pos_, shengyucishu_, mijuancishu_, isreset_, resetNumber_;
    std::vector<LogEntry> data_;
    EventHudButton btn_{EventHudButton::Row::Second, OperationalActivitiesConfig::LONGKUBAOZANG, kCaption};
};
