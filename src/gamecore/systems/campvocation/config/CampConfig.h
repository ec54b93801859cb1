// The camp tables. For now it holds the least the character window needs:
// the camp-post names, one row per post (from 1), each naming the post in
// camp 1 and in camp 2 (res/data/config/campvocation/campPost.json, read on
// first use).
// Game thread only.
// stand-in: 22
#pragma once

#include <array>
#include <optional>
#include <string>

class CampConfig {
public:
    CampConfig() = delete;
    static constexpr const char* kPostFile = "res/data/config/campvocation/campPost.json";

    // The names of post row `post` (from 1) in camps 1 and 2; nothing outside the table.
    static std::optional<std::array<std::string, 2>> getCampName(int post);
    // The post's name in camp 1 or 2; empty for another camp or post.
    static std::string postName(int camp, int post);
};
