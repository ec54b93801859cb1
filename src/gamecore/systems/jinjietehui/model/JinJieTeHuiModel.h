// The time-limited offers of the seven advancement kinds (mount, divine
// weapon, wing, spirit pet, magic instrument, sword qi, shadow trace). The
// server's offer list names the kinds running, each at a stage of the kind's
// offer table and with its seconds left; for each running kind the model
// keeps a third-row HUD button with a live countdown under it, takes it away
// when the time is up or the list no longer names the kind, opens the offer
// window "JinJieBaseWin" by itself when an offer has just begun (its seconds
// left equal the stage's `keepTime`), and hands the window its time and
// awards. Activity 98 only picks the table's variant.
// Game thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"

class Timer;
namespace native {
class NetPacket;
}

// What the model asks of the offer window.
class JinJieOfferView {
public:
    virtual ~JinJieOfferView() = default;
    virtual int getCurJinJieType() const = 0;
    virtual void flushRemainTime(double seconds) = 0;
    virtual void showAwards(int kind, int stage, const std::vector<AwardRecord>& awards) = 0;
    // The window, already open, shows another kind.
    virtual void showKind(int kind) = 0;
};

class JinJieTeHuiModel : public ModelSingleton<JinJieTeHuiModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int kActId = 98;
    static constexpr int kKinds = 7;
    static constexpr const char* kTableFile = "res/data/config/yunying/jinjiexianshitehuiConf.json";

    struct Describe {
        std::string str1, str2;
    };
    // One stage row of a kind's offer table.
    struct StageRow {
        std::optional<int> keepTime;
        std::vector<Describe> describe;
        int showItemId = 0, showModelId = 0, grade = 0, consunmeCount = 0, consunmeType = 0, equipItemId = 0;
    };
    struct Row {
        int jinJieType = 0;
        int activityIndex = 0;
        const char* btnName = "";
        std::unique_ptr<EventHudButton> btn;
        // Seconds left; 0 without an offer, nothing before the first list.
        std::optional<double> remainTime;
        // Whether the beginning of the offer running now was offered to open
        // by itself: the window asks for the list again as it opens, and the
        // answer, within the offer's first second, reads as just begun too.
        bool beginningOffered = false;
    };

    void init_protocol_cc();
    // Forgets the buttons and stops the timer; the times stay.
    void fini();
    // Back to the state at program start.
    void reset();

    void requestWinData();
    void requestBuyAward(int kind);
    void requestAwardData(int kind);

    int getConfIndex() const;
    // The stage row of a kind at a stage, or nothing when the table lacks the variant, kind or stage.
    const StageRow* getConfByTypeAndStage(int kind, int stage) const;
    // The advancement line of a kind: kinds 2 and 3 swap (2 is line 3, 3 is line 2); kinds outside 1 to 7 read as 1.
    static int getTypeForUpsetp(int kind);
    // The caption of a kind's button.
    static const char* captionOf(int kind);

    const std::array<Row, kKinds>& rows() const { return rows_; }
    bool timerRunning() const;
    // Opens the window on a kind; an open window shows the kind instead.
    static void openWindow(int kind);
    // The countdown's step (the timer's action).
    void tick(double dt);

    void reloadTable() { tableRead_ = false; }

private:
    friend ModelSingleton;
    JinJieTeHuiModel();
    ~JinJieTeHuiModel();

    void receiveList(native::NetPacket& p);
    void receiveAwards(native::NetPacket& p);

    std::array<Row, kKinds> rows_;
    std::shared_ptr<Timer> timeObject_;
    mutable bool tableRead_ = false;
    // Variant, kind and stage, each from 1.
    mutable std::vector<std::vector<std::vector<StageRow>>> table_;
};
