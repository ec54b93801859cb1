#include "engine/base/BlockPool.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

namespace detail {

constinit thread_local char blockPoolThreadTag = 0;

void blockPoolWrongThread(const char* what, std::size_t blockSize) {
    std::fprintf(stderr,
                 "BlockPool: %s in the pool of %zu-byte blocks from a thread other than the one that made it; "
                 "the pools serve one thread\n",
                 what, blockSize);
    std::fflush(stderr);
    std::abort();
}

}  // namespace detail

namespace {

constexpr std::size_t kAlign = alignof(std::max_align_t);
// About 16 KB a slab, and never fewer than 8 blocks.
constexpr std::size_t kSlabBytes = 16 * 1024;
// Slabs are cut from regions of this size, aligned to it: on Linux each is
// offered to the kernel as one huge page, so that a scene of ten thousand
// entities spread over tens of megabytes does not also miss the address
// translation cache on every object.
constexpr std::size_t kRegionBytes = 2 * 1024 * 1024;

std::size_t roundUp(std::size_t size) {
    if (size < sizeof(void*)) size = sizeof(void*);
    return (size + kAlign - 1) / kAlign * kAlign;
}

// Hands out slabs from the current region, and a new region when it is used
// up (what is left of the old one stays unused). Regions are never returned.
class SlabRegions {
public:
    // A slab for the pool of `blockSize`-byte blocks.
    std::byte* take(std::size_t bytes, std::size_t blockSize) {
        // The regions belong to the thread that cut the first slab.
        if (!_owner) _owner = detail::blockPoolThread();
        if (_owner != detail::blockPoolThread()) detail::blockPoolWrongThread("a new slab", blockSize);
        bytes = (bytes + kAlign - 1) / kAlign * kAlign;
        if (bytes > kRegionBytes) return static_cast<std::byte*>(::operator new(bytes));
        if (_left < bytes) {
            void* region = std::aligned_alloc(kRegionBytes, kRegionBytes);
            if (!region) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            // Only advice: without huge pages the region works all the same.
            ::madvise(region, kRegionBytes, MADV_HUGEPAGE);
#endif
            _regions.push_back(region);
            _next = static_cast<std::byte*>(region);
            _left = kRegionBytes;
        }
        std::byte* slab = _next;
        _next += bytes;
        _left -= bytes;
        return slab;
    }

private:
    std::vector<void*> _regions;
    const void* _owner = nullptr;
    std::byte* _next = nullptr;
    std::size_t _left = 0;
};

SlabRegions& regions() {
    static auto* r = new SlabRegions();
    return *r;
}

}  // namespace

BlockPool::BlockPool(std::size_t size) : _size(roundUp(size)), _owner(detail::blockPoolThread()) {}

BlockPool::~BlockPool() = default;

void BlockPool::refill() {
    const std::size_t count = std::max<std::size_t>(8, kSlabBytes / _size);
    std::byte* base = regions().take(count * _size, _size);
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
