// The buff table BuffConf (res/data/config/buff/BuffConf.json): every buff by
// id with its name, icon, whether the HUD lists it, and per level its
// attribute changes, description, effects and control states; with the
// status numbers the client acts on.
//
// The file is one JSON object from buff id (decimal text) to the row:
//   "1": { "name": "攻击加强", "icon": 1, "type": 0, "showType": 1, "maxOverlay": 0,
//          "levels": [ { "attri": [ { "type": 6, "value": 0.5 } ], "desc": "...",
//                        "effect": [ { "delay": 0, "effectId": 2005, "type": 3 } ],
//                        "interval": 20,
//                        "status": [ { "type": 7, "count": 1, "param1": 0, ... } ] } ] }
// Read once on first use; a row without that shape is logged and left out.
// Game thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class BuffConfig {
public:
    BuffConfig() = delete;

    // Status types of a level's control states.
    static constexpr int TYPE_STOP_MOVE = 1;
    static constexpr int TYPE_DISABLE_SKILL = 11;
    static constexpr int TYPE_DIZZY = 12;
    // A buff id: poison, which tints its carrier green.
    static constexpr int TYPE_POISON = 360;

    static constexpr const char* kFile = "res/data/config/buff/BuffConf.json";

    struct Attri {
        int type = 0;
        double value = 0.0;
    };
    struct Effect {
        double delay = 0.0;
        int effectId = 0;
        int type = 0;  // placement on the actor: 3 half height, 5 above the head
    };
    struct Status {
        int type = 0;
        int count = 0;
        std::array<int, 5> param = {0, 0, 0, 0, 0};
    };
    struct Level {
        std::vector<Attri> attri;
        std::string desc;
        std::vector<Effect> effect;
        // Below 0: a permanent buff.
        int interval = 0;
        // Absent when the level has no status list.
        std::optional<std::vector<Status>> status;
    };
    struct Row {
        int id = 0;
        std::string name;
        int icon = 0;
        int type = 0;
        int showType = 0;
        int maxOverlay = 0;
        // By buff level from 1: element 0 is level 1.
        std::vector<Level> levels;
    };

    // The row of a buff id, or none.
    static const Row* getBuffConfig(int buffId);
    // The level (from 1) of the buff has a stop-move or stun status. An id
    // without a row logs "buff配置不存在" and answers false; so does a level
    // the row lacks, or one without a status list.
    static bool isStopControlBuff(int buffId, int level);

    // Forgets the table, so that the next call reads the file again.
    static void reload();
};
