// Runs actions on nodes. One instance, owned by the director and advanced by
// the scheduler before every other update callback, so actions follow the
// time scale.
//
// The plain moves, scales, turns, fades and delays (alone, in short
// sequences, or repeated forever; see FlatAction.h) are stepped as records
// kept by value side by side; every other action through its object.
//
// Each target has a record with a pause state: a node's actions are paused
// while it is not running and dropped when it is cleaned up or destroyed.
// Adding, stopping and removing actions is safe at any time, also from inside
// an action's own callback; the manager keeps the target and the running
// action alive during each step. Actions added during an update are first
// advanced at the next update.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/FlatAction.h"

namespace engine {

class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // `paused` is the state given to a target that has no record yet.
    void addAction(std::shared_ptr<Action> action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(const Node* target);
    void removeAction(const Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);

    std::shared_ptr<Action> getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    static constexpr std::uint32_t kNoRecord = 0xffffffffu;

    // Objects kept by value in blocks of fixed size, so that they never move
    // and those made one after the other lie side by side; freed places are
    // reused.
    template <typename T>
    class Store {
    public:
        Store() = default;
        Store(Store&& other) noexcept
            : _blocks(std::move(other._blocks)), _free(std::move(other._free)), _size(other._size) {
            other._size = 0;
        }
        Store& operator=(Store&&) = delete;

        std::uint32_t acquire() {
            if (!_free.empty()) {
                const std::uint32_t i = _free.back();
                _free.pop_back();
                return i;
            }
            if (_size % kBlock == 0) _blocks.push_back(std::make_unique<T[]>(kBlock));
            return _size++;
        }
        void release(std::uint32_t i) { _free.push_back(i); }
        T& operator[](std::uint32_t i) { return _blocks[i / kBlock][i % kBlock]; }
        const T& operator[](std::uint32_t i) const { return _blocks[i / kBlock][i % kBlock]; }

    private:
        static constexpr std::uint32_t kBlock = 256;
        std::vector<std::unique_ptr<T[]>> _blocks;
        std::vector<std::uint32_t> _free;
        std::uint32_t _size = 0;
    };

    struct Slot {
        std::shared_ptr<Action> action;  // null once taken out; compacted away
        // The record a plain action is stepped in (FlatAction.h), or kNoRecord
        // for an action stepped through its object.
        std::uint32_t record = kNoRecord;
    };

    // The records, kept by size (one, two or four parts) so that each takes
    // the lines its parts need. A record's number holds its size class in
    // its top two bits and its place in that class's store below.
    class RecordStores {
    public:
        // A place for a copy of `record` (sized by its parts), filled, with
        // `inverses` for a sequence of two parts.
        std::uint32_t add(const FlatRecord& record, const FlatInverses& inverses);
        void release(std::uint32_t r);
        FlatRecordHead& head(std::uint32_t r) { return *at(r).head; }
        FlatPart* parts(std::uint32_t r) { return at(r).parts; }
        // Those of a sequence of two parts; none for any other record.
        const FlatInverses* inverses(std::uint32_t r) { return at(r).inverses; }
        // The first byte and the size of the record (for fetching it ahead).
        const void* address(std::uint32_t r) const;
        static std::size_t bytes(std::uint32_t r);

    private:
        static constexpr std::uint32_t kClassShift = 30;
        static constexpr std::uint32_t kPlaceMask = (1u << kClassShift) - 1;
        struct Found {
            FlatRecordHead* head;
            FlatPart* parts;
            const FlatInverses* inverses;
        };
        Found at(std::uint32_t r) {
            const std::uint32_t place = r & kPlaceMask;
            switch (r >> kClassShift) {
                case 0: {
                    auto& x = _one[place];
                    return {&x.head, x.part, nullptr};
                }
                case 1: {
                    auto& x = _two[place];
                    return {&x.head, x.part, x.head.parts == 2 ? &x.inverses : nullptr};
                }
                default: {
                    auto& x = _four[place];
                    return {&x.head, x.part, nullptr};
                }
            }
        }
        Store<FlatRecordOf<1>> _one;
        Store<FlatRecordOf<2>> _two;
        Store<FlatRecord> _four;
    };
    // The slots of one target: the first few inside the element itself, so
    // that stepping a node's actions reads no list elsewhere.
    class SlotList {
    public:
        std::size_t size() const { return _size; }
        Slot& operator[](std::size_t i) { return i < kInline ? _inline[i] : (*_more)[i - kInline]; }
        const Slot& operator[](std::size_t i) const { return i < kInline ? _inline[i] : (*_more)[i - kInline]; }
        void push_back(Slot slot) {
            if (_size < kInline) {
                _inline[_size] = std::move(slot);
            } else {
                if (!_more) _more = std::make_unique<std::vector<Slot>>();
                _more->push_back(std::move(slot));
            }
            ++_size;
        }
        // Drops the slots whose action was taken out, keeping the order of the others.
        void eraseEmpty();
        void clear();

    private:
        static constexpr std::size_t kInline = 3;
        std::uint32_t _size = 0;
        Slot _inline[kInline];
        // The slots past the inline ones, for the few nodes that run more actions.
        std::unique_ptr<std::vector<Slot>> _more;
    };
    // Two cache lines: what a step reads of the element lies on them alone.
    struct alignas(64) Element {
        Node* target = nullptr;
        std::weak_ptr<Node> weak;
        // How many slots are stepped through their objects: only those need
        // the node held during the step.
        std::uint32_t objectSlots = 0;
        std::uint32_t index = 0;  // in _elementStore
        bool paused = false;
        bool removed = false;
        bool needsCompact = false;
        bool hasWeak = false;
        SlotList slots;
    };

    Element* find(const Node* target) const;
    Element& elementFor(Node* target, bool paused);
    // Takes the action out of its slot; the caller releases it after bookkeeping.
    std::shared_ptr<Action> takeAt(Element& e, std::size_t index);
    // Takes out every action of the element and marks it removed.
    void removeElement(Element& e, std::vector<std::shared_ptr<Action>>& released);
    void releaseRecord(std::uint32_t record);
    void dropElementIfUnused(Element& e);
    void compact(Element& e);
    void compactElements();
    // Gives a removed element's place back to the store.
    void recycle(Element& e);
    // Asks the memory for what the updates of the records after `index` will read.
    void fetchAhead(std::size_t index) const;
    void noteElementRemoved();

    Store<Element> _elementStore;
    RecordStores _records;
    // The elements in order of arrival.
    std::vector<Element*> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    std::vector<std::shared_ptr<Action>> _releasedInUpdate;
    // Records freed during the update, reused after it.
    std::vector<std::uint32_t> _recordsFreedInUpdate;
    // Records that lost an action during the update, compacted at its end.
    std::vector<Element*> _compactAfterUpdate;
    std::uint64_t _updateSerial = 1;
    bool _inUpdate = false;
    bool _elementsDirty = false;
    std::size_t _removedElements = 0;
};

}  // namespace engine
