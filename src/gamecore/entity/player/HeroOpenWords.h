// The hero's feature-open words (features 0 to 31 and 32 to 63) as the
// server reports them: each new word is handed to the feature gating with
// the previous one; an unchanged word is ignored. Owned by the hero
// (PlayerAvatar::openWords()). Game thread only.
#pragma once

#include <cstdint>
#include <optional>

class HeroOpenWords {
public:
    void setSystemOpenL(std::int64_t v) { apply(low_, v, 0, 31); }
    void setSystemOpenH(std::int64_t v) { apply(high_, v, 32, 63); }
    std::optional<std::uint32_t> getSystemOpenL() const { return low_; }
    std::optional<std::uint32_t> getSystemOpenH() const { return high_; }

private:
    static void apply(std::optional<std::uint32_t>& word, std::int64_t v, int first, int last);

    std::optional<std::uint32_t> low_;
    std::optional<std::uint32_t> high_;
};
