// The world level: the server reports the world level and the hero's
// experience bonus from it (179, 32). Once the feature is open and the hero
// has reached the table's minimum level the HUD shows the world-level icon;
// a tap asks for the current figures (179, 31) and the next open reply
// shows them in the general dialog. The values stay until the next reply,
// across HUD rebuilds.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "gamecore/model/ModelSingleton.h"

class ProtocolArgs;

class WorldLevelModel : public ModelSingleton<WorldLevelModel> {
public:
    static constexpr const char* kTitle = "世界等级";
    static constexpr const char* kDescColor = "{c=c41c1c}";

    // Registers the raw handler of (179, 32).
    void registerProtocol();
    // Asks for the figures: (179, 31).
    void sendShowLevel();
    void setMySend(bool flag) { MySend = flag; }
    bool getMySend() const { return MySend; }
    void setData(int kaiqi, int worldlevel, int mylevel, int present, int yaoqiu);
    // The show step with the stored values, when the bonus is open; the
    // role model calls it when the hero's level reaches the minimum.
    void updateWorldLevel();
    // After a tap the dialog; otherwise the HUD icon once the hero has the
    // minimum level.
    void showLevelWin(int kaiqi, int worldlevel, int mylevel, int present, int yaoqiu);
    // The dialog's description line of a bonus.
    static std::string getWorldLevelDescByPresent(int present);
    // The dialog's whole text.
    static std::string dialogText(int worldlevel, int mylevel, int present);

    // The raw reply: kaiqi (int8), worldlevel, mylevel, present, yaoqiu (int32 each).
    void onWorldLevel(const ProtocolArgs& args);

    int getKaiqi() const { return kaiqi; }
    int getWorldlevel() const { return worldlevel; }
    int getMylevel() const { return mylevel; }
    int getPresent() const { return present; }
    int getYaoqiu() const { return yaoqiu; }

    // Nothing is reset on leaving the scene state: the values wait for the next reply.
    void fini() {}

private:
    friend ModelSingleton;
    WorldLevelModel() = default;

    int kaiqi = 0;
    int worldlevel = 0;
    int mylevel = 0;
    int present = 0;
    int yaoqiu = 0;
    bool MySend = false;
};
