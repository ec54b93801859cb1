// The count rules that the compose tab and the compose window share: the
// most composes the bag allows (owned / materials per compose, floored), the
// chosen count kept within 0..max with a toast when a step would leave it,
// and the money of the chosen count. A recipe that needs no material (0 or
// less per compose) or no recipe at all allows nothing.
// Game thread only.
#pragma once

#include <cstdint>
#include <string>

struct CompoundRecipe;

class ComposeCount {
public:
    static constexpr const char* kTooFew = "数量不能再少了";
    static constexpr const char* kTooMany = "数量已达上限";
    static constexpr const char* kInvalid = "合成数量无效";

    // A recipe and the material owned; the chosen count goes to its default.
    void setRecipe(const CompoundRecipe* recipe, int owned);
    // No recipe: max 0, chosen 0 (the unit price stays).
    void clear();
    // The owned count changed: max follows; a chosen count above it goes to
    // the default.
    void setOwned(int owned);
    // Applies a proposed count by the rules (with their toasts); the chosen count.
    int change(long long proposed);
    // 1 when max allows one, else 0.
    int setDefaultCount();

    int maxCount() const { return max_; }
    int chosen() const { return chosen_; }
    int owned() const { return owned_; }
    int need() const { return need_; }
    std::int64_t price() const { return price_; }
    std::int64_t money() const { return price_ * chosen_; }

private:
    void computeMax();

    int owned_ = 0;
    int need_ = 0;
    int max_ = 0;
    int chosen_ = 0;
    std::int64_t price_ = 0;
};
