// Finds the default font of the desktop backend without fontconfig: the
// setting when it names a file that exists, else the first existing one of
// a list of candidates (CJK fonts first, since player texts are Chinese).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontLocator {
public:
    // The candidates in the order they are tried after the setting.
    static const std::vector<std::string>& candidates();
    // The font file to use; empty when neither the setting nor any candidate exists.
    static std::string locate(std::string_view setting);
    // The same over a given list (tests).
    static std::string locate(std::string_view setting, const std::vector<std::string>& candidates);
};

}  // namespace engine
