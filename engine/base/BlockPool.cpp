#include "engine/base/BlockPool.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr std::size_t kAlign = alignof(std::max_align_t);
// About 16 KB a slab, and never fewer than 8 blocks.
constexpr std::size_t kSlabBytes = 16 * 1024;

std::size_t roundUp(std::size_t size) {
    if (size < sizeof(void*)) size = sizeof(void*);
    return (size + kAlign - 1) / kAlign * kAlign;
}

}  // namespace

BlockPool::BlockPool(std::size_t size) : _size(roundUp(size)) {}

BlockPool::~BlockPool() = default;

void BlockPool::refill() {
    const std::size_t count = std::max<std::size_t>(8, kSlabBytes / _size);
    // operator new[] of bytes aligns for any fundamental type.
    auto slab = std::make_unique<std::byte[]>(count * _size);
    std::byte* base = slab.get();
    _slabs.push_back(std::move(slab));
    // Threaded in address order, so that a fresh slab is handed out front to back.
    for (std::size_t i = count; i-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(base + i * _size);
        b->next = _free;
        _free = b;
    }
    _held += count;
}

BlockPool& BlockPool::forSize(std::size_t size) {
    static auto* pools = new std::map<std::size_t, std::unique_ptr<BlockPool>>();
    const std::size_t rounded = roundUp(size);
    auto& slot = (*pools)[rounded];
    if (!slot) slot = std::make_unique<BlockPool>(rounded);
    return *slot;
}

}  // namespace engine
