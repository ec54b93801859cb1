/*
 * Recomputes the bag's limit whenever the recipe or the owned count changes, then brings the
 * chosen count back within it.
 */
#include "gamecore/systems/compose/ComposeCount.h"

#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/chat/model/ChatModel.h"

void ComposeCount::setRecipe(const CompoundRecipe* recipe, int owned) {
    owned_ = owned;
    need_ = recipe ? recipe->needItemCount : 0;
    price_ = recipe ? recipe->needMoney.count : 0;
    computeMax();
    setDefaultCount();
}

void ComposeCount::clear() {
    owned_ = 0;
    need_ = 0;
    max_ = 0;
    chosen_ = 0;
}

// Integer division floors: 7 owned at 3 each allow 2. The test on need_ also keeps a zero from
// being the divisor.
void ComposeCount::computeMax() { max_ = need_ > 0 && owned_ > 0 ? owned_ / need_ : 0; }

void ComposeCount::setOwned(int owned) {
    owned_ = owned;
    computeMax();
    if (chosen_ > max_) setDefaultCount();
}

int ComposeCount::change(long long proposed) {
    long long value = proposed;
    if (value < 0) {
        ChatModel::instance().showText(kTooFew);
        value = 0;
    } else if (value > max_) {
        ChatModel::instance().showText(kTooMany);
        value = max_;
    }
    // The clamp leaves 0..max_, so the narrowing loses nothing.
    chosen_ = static_cast<int>(value);
    return chosen_;
}

int ComposeCount::setDefaultCount() {
    chosen_ = max_ >= 1 ? 1 : 0;
    return chosen_;
}
