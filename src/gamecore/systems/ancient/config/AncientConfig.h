// The accessor over the ancient artifact tables. For now it reads the least:
// the artifact list ArtifactsConf (id and name of each artifact, in display
// order), whose order is also the order of the artifact requests when the
// game scene is entered. The feature completes it with the stone and divine
// artifact tables.
//
// The table is read once, on first use; a missing or malformed file is
// logged and gives an empty list. Game thread only.
// stand-in: 29
#pragma once

#include <string>
#include <vector>

class AncientConfig {
public:
    AncientConfig() = delete;

    static constexpr const char* kArtifactsFile = "res/data/config/artifacts/ArtifactsConf.json";

    struct ArtifactRow {
        int id = 0;  // 1, 2, ...: the artifact key of system 140 (16 bits on the wire)
        std::string name;
    };

    // The artifact rows in list order; rows without a usable id are left out (logged).
    static const std::vector<ArtifactRow>& getArtifactsConf();
    // The soul-stone table (res/data/config/artifacts/ArtifactsStoneConf.json,
    // stone id -> {"iconId": n}). The icon file of a stone:
    // "icon/artifacts/<iconId>.png", "icon/artifacts/1.png" for an id without
    // a row.
    static constexpr const char* kStoneFile = "res/data/config/artifacts/ArtifactsStoneConf.json";
    static std::string getIconById(int stoneId);
    // The stone rows of the same table, as far as the stone tooltips read
    // them: {"CanNotInlay": "0" (may be inlaid) or another text, "pos": hole
    // counted from 0, "StoneLevel": [{"level", "needExp"}], the last row the
    // top level}.
    struct StoneLevel {
        int level = 0;
        int needExp = 0;
    };
    struct StoneRow {
        std::string canNotInlay = "0";
        int pos = 0;
        std::vector<StoneLevel> levels;
    };
    // The row's CanNotInlay; empty for a stone without a row.
    static std::string getCanNotInlay(int stoneId);
    // The stone's hole counted from 0 (0 without a row).
    static int getStonePos(int stoneId);
    // The stone's level rows; empty without a row.
    static const std::vector<StoneLevel>& getStoneInfo(int stoneId);
    // Forgets the table, so that the next use reads it again (tests).
    static void reload();
};
