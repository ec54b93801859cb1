// Pools of fixed-size blocks for objects made and dropped by the thousand
// (the entities of a scene and their nodes): one free list per block size,
// fed from slabs that are kept for the next objects of that size (the next
// scene's) instead of being handed back to the system, also when a pool of
// one's own is destroyed. The slabs of all pools are cut from shared regions
// of 2 MB, each one huge page where the system offers them.
//
// A block costs a pop on allocation and a push on release: no search, no
// merging with neighbouring blocks, nothing that reads memory other than the
// block itself. `PoolAllocator<T>` gives them to the standard containers and
// to std::allocate_shared, which then keeps the object and its counts in one
// block.
//
// One thread: the pools serve the game thread. A pool belongs to the thread
// that made it, and the regions its slabs come from to the thread that first
// cut one; a pool used from any other thread (an allocation, a release) stops
// the program with a message naming the pool, in every build, rather than
// corrupting a free list that two threads push and pop. The check is a
// comparison of one thread-local address. Under AddressSanitizer the
// allocator hands every request to operator new instead, so that the
// sanitizer sees each object's life; it still checks the thread.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace engine {

namespace detail {
// One byte per thread: its address tells the threads apart.
extern constinit thread_local char blockPoolThreadTag;
inline const void* blockPoolThread() {
    return &blockPoolThreadTag;
}
// Reports a pool used from a thread other than its own, and aborts.
[[noreturn]] void blockPoolWrongThread(const char* what, std::size_t blockSize);
}  // namespace detail

class BlockPool {
public:
    // Blocks of `size` bytes, aligned for any fundamental type.
    explicit BlockPool(std::size_t size);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* allocate() {
        checkThread("allocation");
        if (!_free) refill();
        FreeBlock* b = _free;
        _free = b->next;
        ++_inUse;
        return b;
    }
    void deallocate(void* p) noexcept {
        checkThread("release");
        auto* b = static_cast<FreeBlock*>(p);
        b->next = _free;
        _free = b;
        --_inUse;
    }

    std::size_t blockSize() const { return _size; }
    std::size_t blocksInUse() const { return _inUse; }
    // Blocks held, in use or free.
    std::size_t blocksHeld() const { return _held; }

    // Stops the program unless the calling thread is the one that made the pool.
    void checkThread(const char* what) const noexcept {
        if (_owner != detail::blockPoolThread()) [[unlikely]] detail::blockPoolWrongThread(what, _size);
    }

    // The pool of blocks of `size` bytes (rounded up to the alignment); one
    // per size for the whole program, never destroyed.
    static BlockPool& forSize(std::size_t size);

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    void refill();

    std::size_t _size;
    const void* _owner;
    FreeBlock* _free = nullptr;
    std::size_t _inUse = 0;
    std::size_t _held = 0;
};

// Whether PoolAllocator takes its blocks from the pools (false under
// AddressSanitizer, which GCC announces by a macro and clang by a feature).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kBlockPoolsInUse = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kBlockPoolsInUse = false;
#else
inline constexpr bool kBlockPoolsInUse = true;
#endif
#else
inline constexpr bool kBlockPoolsInUse = true;
#endif

// Single objects from the pool of their size; arrays from the standard allocator.
template <typename T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "the pools align blocks for fundamental types only");
        if (n == 1) {
            if constexpr (kBlockPoolsInUse) return static_cast<T*>(pool().allocate());
            pool().checkThread("allocation");
        }
        return std::allocator<T>{}.allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1) {
            if constexpr (kBlockPoolsInUse) {
                pool().deallocate(p);
                return;
            }
            pool().checkThread("release");
        }
        std::allocator<T>{}.deallocate(p, n);
    }

    template <typename U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }

private:
    static BlockPool& pool() {
        static BlockPool& p = BlockPool::forSize(sizeof(T));
        return p;
    }
};

// Makes a T owned by a shared pointer, the object and its counts in one pooled block.
template <typename T, typename... Args>
std::shared_ptr<T> makePooled(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace engine
