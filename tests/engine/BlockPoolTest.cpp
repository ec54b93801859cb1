#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/BlockPool.h"
#include "engine/scene/Node.h"

namespace {

using engine::BlockPool;

TEST(BlockPool, HandsOutDistinctAlignedBlocksAndTakesTheLastReleasedFirst) {
    BlockPool pool(40);
    EXPECT_EQ(pool.blockSize() % alignof(std::max_align_t), 0u);
    EXPECT_GE(pool.blockSize(), 40u);

    std::vector<void*> blocks;
    std::set<std::uintptr_t> seen;
    for (int i = 0; i < 1000; ++i) {
        void* b = pool.allocate();
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
        std::memset(b, 0xAB, pool.blockSize());
        EXPECT_TRUE(seen.insert(reinterpret_cast<std::uintptr_t>(b)).second) << "block " << i << " handed out twice";
        blocks.push_back(b);
    }
    EXPECT_EQ(pool.blocksInUse(), 1000u);
    EXPECT_GE(pool.blocksHeld(), 1000u);

    // A fresh slab goes out front to back.
    BlockPool fresh(64);
    void* first = fresh.allocate();
    void* second = fresh.allocate();
    EXPECT_EQ(static_cast<char*>(second) - static_cast<char*>(first), static_cast<std::ptrdiff_t>(fresh.blockSize()));

    // Released blocks are kept and come back last in, first out.
    const std::size_t held = pool.blocksHeld();
    pool.deallocate(blocks[10]);
    pool.deallocate(blocks[20]);
    EXPECT_EQ(pool.blocksInUse(), 998u);
    EXPECT_EQ(pool.allocate(), blocks[20]);
    EXPECT_EQ(pool.allocate(), blocks[10]);
    for (void* b : blocks) pool.deallocate(b);
    EXPECT_EQ(pool.blocksInUse(), 0u);
    EXPECT_EQ(pool.blocksHeld(), held);
    fresh.deallocate(first);
    fresh.deallocate(second);
}

TEST(BlockPool, OnePoolPerRoundedSize) {
    const std::size_t a = alignof(std::max_align_t);
    EXPECT_EQ(&BlockPool::forSize(a + 1), &BlockPool::forSize(2 * a));
    EXPECT_NE(&BlockPool::forSize(2 * a), &BlockPool::forSize(2 * a + 1));
    EXPECT_EQ(BlockPool::forSize(1).blockSize(), a);
}

// A node made from the pools is a node like any other: it knows its shared
// owner, and it is destroyed (and its block released) with its last owner.
TEST(BlockPool, PooledNodesKnowTheirOwnersAndDieWithTheLastOne) {
    struct Counted : engine::Node {
        explicit Counted(int& alive) : alive_(alive) { ++alive_; }
        ~Counted() override { --alive_; }
        int& alive_;
    };
    int alive = 0;
    std::weak_ptr<engine::Node> watch;
    {
        auto parent = engine::makePooled<Counted>(alive);
        auto child = engine::makePooled<Counted>(alive);
        parent->addChild(child);
        EXPECT_EQ(child->weak_from_this().lock(), child);
        EXPECT_EQ(child->getParent(), parent.get());
        watch = child;
        child.reset();
        EXPECT_FALSE(watch.expired()) << "the parent holds its child";
        EXPECT_EQ(alive, 2);
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(alive, 0);
    // Arrays and allocators of other element types still work.
    std::vector<int, engine::PoolAllocator<int>> numbers(100, 7);
    numbers.push_back(8);
    EXPECT_EQ(numbers.size(), 101u);
    EXPECT_EQ(numbers.back(), 8);
}

// ---- one thread ----

void onAnotherThread(const std::function<void()>& call) {
    std::thread(call).join();
}

struct Piece {
    char bytes[80];
};

void allocateElsewhere() {
    BlockPool pool(48);
    onAnotherThread([&] { (void)pool.allocate(); });
}

void releaseElsewhere() {
    BlockPool pool(48);
    void* block = pool.allocate();
    onAnotherThread([&] { pool.deallocate(block); });
}

void makePooledElsewhere() {
    auto first = engine::makePooled<Piece>();
    onAnotherThread([] { (void)engine::makePooled<Piece>(); });
}

void dropPooledElsewhere() {
    auto piece = engine::makePooled<Piece>();
    onAnotherThread([&] { piece.reset(); });
}

// A pool of that thread's own still takes its slabs from the regions of the
// thread that cut the first one.
void ownPoolElsewhere() {
    BlockPool mine(48);
    void* block = mine.allocate();
    onAnotherThread([] {
        BlockPool pool(48);
        (void)pool.allocate();
    });
    mine.deallocate(block);
}

// The pools serve the thread that made them: an allocation or a release from
// another thread stops the program and names the pool, in every build (the
// pools behind makePooled included, which under the address sanitizer hand
// their requests to operator new but check the thread all the same).
TEST(BlockPoolDeathTest, AnAllocationOrAReleaseFromAnotherThreadStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        void (*run)();
        const char* message;
    } cases[] = {
        {allocateElsewhere, "BlockPool: allocation in the pool of 48-byte blocks from a thread other than the one"},
        {releaseElsewhere, "BlockPool: release in the pool of 48-byte blocks from a thread other than the one"},
        {makePooledElsewhere, "BlockPool: allocation in the pool of [0-9]+-byte blocks from a thread other than"},
        {dropPooledElsewhere, "BlockPool: release in the pool of [0-9]+-byte blocks from a thread other than"},
        {ownPoolElsewhere, "BlockPool: a new slab in the pool of 48-byte blocks from a thread other than"},
    };
    for (const auto& c : cases) EXPECT_DEATH(c.run(), c.message) << c.message;
}

}  // namespace
