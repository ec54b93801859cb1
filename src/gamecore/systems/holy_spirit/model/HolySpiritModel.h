// The holy spirits: the records of the last (26,149) reply (each spirit's
// active flag, the star in training and every star's grade), edited by each
// successful (26,150) training; the two requests; the red dots of the active
// spirits whose star in training is affordable (recomputed on each reply and
// every bag change, and stored for the system menu); and what the windows
// read: a spirit's summed star attributes and its skill levels.
// Game thread only.
#pragma once

#include <map>
#include <optional>

#include "common/helpers/CustomEventHelper.h"
#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/holy_spirit/config/HolySpiritConf.h"

namespace native {
class NetPacket;
}  // namespace native

class HolySpiritModel : public ModelSingleton<HolySpiritModel> {
public:
    static constexpr int kSys = 26;
    static constexpr int kDataSub = 149;
    static constexpr int kTrainSub = 150;
    static constexpr const char* kFailText = "培养失败";

    struct StarData {
        int starIndex = 0;
        int grade = 0;
        bool operator==(const StarData&) const = default;
    };
    struct Record {
        int holySpiritIndex = 0;
        int isActive = 0;
        int starPos = 0;
        std::map<int, StarData> starData;
        bool operator==(const Record&) const = default;
    };
    using WinData = std::map<int, Record>;

    // Registers the handlers of (26,149) and (26,150).
    void init_protocol_cc();
    void requestWinData();
    void requestTrain(int index);

    void setWinData(WinData data) { data_ = std::move(data); }
    const std::optional<WinData>& getWinData() const { return data_; }
    const Record* record(int index) const;

    // The red dot of every active spirit (others have no entry); stores
    // whether any is lit under the menu's "HolySpiritWin" key.
    std::map<int, bool> checkRedPoint() const;

    // The spirit's star attributes at their grades, summed per type (in the
    // order the types first appear); empty without a record.
    AttributeList summedAttrs(int index) const;
    // The level of the spirit's skill row: the last entry of its level list
    // whose star has reached its grade; 0 when none is met or without a record.
    int skillLevel(int index, const HolySpiritConf::Skill& skill) const;
    // The grade row of a star at `grade` (grades past the table read the top row).
    static const HolySpiritConf::Grade* gradeRow(const HolySpiritConf::Star& star, int grade);

    // Reset on leaving the scene: drops the window data.
    void fini() { data_.reset(); }

private:
    friend ModelSingleton;
    HolySpiritModel();
    void listenBag();
    void onWinData(native::NetPacket& p);
    void onTrain(native::NetPacket& p);

    std::optional<WinData> data_;
    EventListenerHandle bagListener_;
};
