// yaoshoulieshamodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class yaoshoulieshamodel : public ModelSingleton<yaoshoulieshamodel> {
public:
    // Registers nothing.
    void initYaoshoulieshaProtocol() {}

    // Starts the model after the hero has been created. (Its original name, "int", is a C++ keyword.)
    void int_() {}

    // Clears and reloads its data.
    void initData() {}

    // Asks for a floor of the sealing altar, and of the demon-suppression
    // tower; the requests lie with the model: they are noted (with the floor).
    void requestFengMoData(int floor) { StandInCalls::note("yaoshoulieshamodel::requestFengMoData", floor); }
    void requestgetZhenmoData(int floor) { StandInCalls::note("yaoshoulieshamodel::requestgetZhenmoData", floor); }

    // The demon-suppression time the server last gave, when there is one,
    // and the HUD's refresh of the hunt state with it (noted with the time).
    std::optional<int> ZhenyaoTime;
    void updateZhenyaoState(int time) { StandInCalls::note("yaoshoulieshamodel::updateZhenyaoState", time); }

    // After a return to the foreground; the call is noted.
    void EnterForeground() { StandInCalls::note("yaoshoulieshamodel::EnterForeground"); }

    // Reset: clears the data of the role that played.
    void finish() {
        haveEnd = false;
        isGuideing = false;
        instruct = false;
    }

    // The hunt ended (set when the dungeon HUD closes over its window); its
    // guide is running; the guide was left on the way out.
    bool haveEnd = false;
    bool isGuideing = false;
    bool instruct = false;

    // Enters the demon altar or the demon tower; the entry lies with the model.
    void enterFengMo() {}
    void enterZhenYao() {}
    // Whether the sealing altar's or the demon tower's notice is due (kept as set).
    bool getFengMoneedNotice() const { return fengMoNotice; }
    bool getZhenyaoneedNotice() const { return zhenyaoNotice; }
    bool fengMoNotice = false;
    bool zhenyaoNotice = false;

    // The tower's bosses (index and seconds until they come back) and the
    // altar's seconds per boss, kept as set.
    struct ZhenYaoBoss {
        int id = 0;
        int time = 0;
    };
    std::vector<ZhenYaoBoss> zhenYaoData;
    std::vector<int> fengMoTime;
    const std::vector<ZhenYaoBoss>& getAllZhenYaoData() const { return zhenYaoData; }
    const std::vector<int>& getFengMoFubenTime() const { return fengMoTime; }
    // Whether the hero may fight the boss (kept as set; every boss when none is listed).
    std::vector<std::pair<int, bool>> barred;
    bool isCanPlayerThisBoss(int index, bool altar) const {
        return std::find(barred.begin(), barred.end(), std::pair<int, bool>{index, altar}) == barred.end();
    }
    // The floor of a boss: `floorsPerTower` bosses stand on each floor.
    static constexpr int kBossesPerFloor = 2;
    static int getZhaoyaoCengByIndex(int index) { return (index - 1) / kBossesPerFloor + 1; }
    static int getZhenyaoCengByIndex(int index) { return getZhaoyaoCengByIndex(index); }
    static int getFengMoCengByIndex(int index) { return (index - 1) / kBossesPerFloor + 1; }
    // The follow flags per floor (kept as set).
    std::map<int, bool> CheckBox_ZhenYaoNotice;
    std::map<int, bool> CheckBox_FengMoNotice;

private:
    friend ModelSingleton;
    yaoshoulieshamodel() = default;
};
