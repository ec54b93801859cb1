// The character panel's decoration tables, read whole on first use and kept:
//   res/data/config/icon/IconConf.json       head icons (头像)
//   res/data/config/icon/BubbleConf.json     chat bubbles (气泡框)
//   res/data/config/icon/IconFrameConf.json  head frames (头像框)
// and the rename record res/data/config/changename/ChangeNameConf.json.
//
// The three kinds share one row shape and differ in the name of their id
// field. A missing or broken file is logged and reads as empty; a row without
// an id is left out.
// Game thread only.
#pragma once

#include <string>
#include <vector>

#include "config/AttributeType.h"

class RoleConfig {
public:
    RoleConfig() = delete;

    static constexpr const char* kIconFile = "res/data/config/icon/IconConf.json";
    static constexpr const char* kBubbleFile = "res/data/config/icon/BubbleConf.json";
    static constexpr const char* kIconFrameFile = "res/data/config/icon/IconFrameConf.json";
    static constexpr const char* kChangeNameFile = "res/data/config/changename/ChangeNameConf.json";

    struct Decoration {
        int id = 0;  // IconId, bubbleId or iconFrameId
        std::string title;
        std::string describe;
        std::string condTip;
        AttributeList Attributes;
    };
    // The rename record: the cooldown between two renames in minutes, the
    // rename card and how many a rename takes.
    struct ChangeName {
        int ChangeCd = 0;
        int ItemId = 0;
        int NeedItemCount = 1;
    };

    static const std::vector<Decoration>& getRoleHeadConf();
    static const std::vector<Decoration>& getBubbleConf();
    static const std::vector<Decoration>& getIconFrameConf();
    // The entry of that id, or none.
    static const Decoration* findHead(int id);
    static const ChangeName& getChangeNameConf();

    static void reload();
};
