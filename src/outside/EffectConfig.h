// EffectConfig lies outside the client: the effect table of the frame-action
// effects. This stand-in reads a small table of ours
// (res/data/config/effect/EffectConfig.json):
//   "effects": effect id -> {"path": sprite-frame sheet, "json": action file}
// both paths below the resource root, as XAnimateSprite loads them. A row
// without both paths is left out (logged); an id the table lacks answers
// nothing. Game thread only.
// stand-in: outside
#pragma once

#include <optional>
#include <string>

class EffectConfig {
public:
    EffectConfig() = delete;

    static constexpr const char* kFile = "res/data/config/effect/EffectConfig.json";

    struct Row {
        std::string path;
        std::string json;
    };

    static std::optional<Row> get_effect_by_id(int effectId);

    // Forgets the table so that the next call reads the file again.
    static void reload();
};
