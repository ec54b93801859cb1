/*
 * Stores a changed feature word first, then reports it with the old one, which is nullopt on the
 * first report.
 */
#include "gamecore/entity/player/HeroOpenWords.h"

#include "gamecore/entity/FeatureGates.h"

void HeroOpenWords::apply(std::optional<std::uint32_t>& word, std::int64_t v, int first, int last) {
    // Keeps the low 32 bits: -1 becomes 0xFFFFFFFF.
    const auto bits = static_cast<std::uint32_t>(v);
    if (word && *word == bits) return;
    const auto previous = word;
    word = bits;
    if (auto* gates = FeatureGates::port.get()) gates->openWordChanged(bits, first, last, previous);
}
