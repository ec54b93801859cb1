// The collectible titles: the title table (res/data/config/chenghao/
// chenghaoConf.json, rows looked up by their id, kept in table order for the
// tabs), the owned titles as the server last reported them, the two worn
// titles (normal and special slot), the red dot, the push-tip of a newly
// gained title (held back inside dungeons until the next outdoor entry) and
// the requests of system 43.
//
// A reply is read whole before it changes anything (a short one changes
// nothing; the dispatcher reports it).
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/chenghao/model/ChenghaoEntry.h"

namespace native {
class NetPacket;
}

class ChenghaoModel : public ModelSingleton<ChenghaoModel> {
public:
    static constexpr const char* kConfigFile = "res/data/config/chenghao/chenghaoConf.json";
    // Activated and worn as soon as it is gained, without a tip.
    static constexpr int kAutoWornTitle = 17;

    struct Conf {
        int id = 0;
        std::string Desc;
        AttributeList attrs;
        int titleType = 0;  // 1 special, 2 rankings, 3 deeds, 4 player battles, 5 privileged
        int titleIndex = 0;
        int type = 1;       // 1 permanent, else time-limited
        int isUnique = 0;   // the special flag of the wear and take-off request
        std::vector<std::string> ditchId;
        int way = 0;
    };

    void registerProtocol();

    // ---- requests ----

    void reqInfo();                                 // (43, 1)
    void reqSelect(int id, int isSpecialChenhao = 0);  // (43, 2); id 0 takes the title off
    void reqActive(int id);                         // (43, 3); the activation becomes pending

    // ---- state ----

    const std::map<int, ChenghaoEntry>& getInfo() const { return held_.entries; }
    std::optional<ChenghaoEntry> getInfoById(int id) const;
    // Drops one entry (the titles window, when a countdown ends).
    void removeInfo(int id) { held_.entries.erase(id); }
    // The seconds left of an owned title, as the titles window counts them down.
    void setLeftTime(int id, std::int32_t seconds) {
        if (auto it = held_.entries.find(id); it != held_.entries.end()) it->second.leftTime = seconds;
    }
    int getCurrentId() const { return held_.currentId; }
    int getSpecialCurrentId() const { return held_.specialCurrentId; }
    int pendingActivation() const { return pendingActivation_; }
    std::optional<int> deferredTip() const { return held_.deferredTip; }

    // ---- the table ----

    const std::vector<Conf>& getConf() const { return table_; }
    const Conf* getConfById(int id) const;
    // Whether a privileged title belongs to the channel: some row lists
    // "<platId>-<ditchId>" or "0-0"; false when either id is 0.
    bool isHaveDitchTitle(int ditchId, int platId) const;

    // ---- the red dot ----

    void setNotice(bool flag) { notice_ = flag; }
    bool getNotice() const { return notice_; }

    // After every scene entry: outside a dungeon the held-back tip shows.
    void enterSceneCB();

    // ---- replies (the registered handlers) ----

    void repInfo(native::NetPacket& packet);        // (43, 1)
    void repAddNewOne(native::NetPacket& packet);   // (43, 2)

    // Reset when the scene state ends: no worn titles, no entries, no held-back
    // tip; the red dot and a pending activation stay.
    void fini();
    void reloadTable();

private:
    friend ModelSingleton;
    ChenghaoModel();

    void loadTable();
    void showTip(int id);

    std::vector<Conf> table_;
    std::map<int, std::size_t> byId_;
    // The titles held and worn: fini forgets them (the red dot and a pending activation stay).
    struct Held {
        std::map<int, ChenghaoEntry> entries;
        int currentId = 0;
        int specialCurrentId = 0;
        std::optional<int> deferredTip;
    };
    Held held_;
    bool notice_ = false;
    int pendingActivation_ = -1;
};
