// The system-tip table: the texts of the server's system tips (9, 2), keyed
// by tip id. The file res/data/config/chat/TipMsg.json is one JSON object
// from tip id (decimal text) to the tip's row, an array:
//
//   "112800001": ["元宝不足，还需要%d元宝", "d", 5, 0]
//
//   [1] the text template (TemplateFormat.h)
//   [2] the argument letters, one per value the message carries after the tip
//       id, in wire order: "s" a string, "d" an int32; any other letter stands
//       for a value that is not there
//   [3] the display channel (optional; none or null: the tip is not shown)
//   [4] the kind (optional, 0 by default; 3 also plays the flower effect)
//
// The catalogue module of system 9 loads the table when it loads. A row that
// does not have this shape is logged and left out; a missing or broken file
// is logged and leaves the table empty. Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TipMsgRow {
    std::int32_t id = 0;
    std::string text;
    std::string letters;
    std::optional<int> channel;
    int kind = 0;
};

class TipMsg {
public:
    TipMsg() = delete;

    static constexpr std::string_view kFile = "res/data/config/chat/TipMsg.json";

    // Reads kFile below the resource root, replacing the table. False (and
    // an empty table) when the file cannot be read or is no JSON object.
    static bool load();
    // The same from JSON text; `origin` names it in log lines.
    static bool loadFromJson(std::string_view json, std::string_view origin);

    // The row of a tip id, or none. The pointer stays valid until the next load.
    static const TipMsgRow* find(std::int32_t id);
    static std::size_t size();
    static void clear();
};
