#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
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

}  // namespace
