/*
 * Keeps one element per target, holding its actions in slots, and steps them all in update, either
 * through a flat record or through the action object. Callbacks may add or remove actions at any
 * moment, so the work is split: takeAt only empties a slot, removed elements are only marked, and
 * freed records and actions wait in lists while an update runs. The end of update compacts the
 * slots, reuses the records, erases the dead elements and lets the actions go, in that order.
 * Elements are found through _byTarget and walked through _elements; a removed one leaves the map
 * at once but stays in the list until compactElements.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Asks for the cache lines of an object that an update reads (its first three).
void fetchObject(const void* p) {
    if (!p) return;
    const char* c = static_cast<const char*>(p);
    __builtin_prefetch(c);
    __builtin_prefetch(c + 64);
    __builtin_prefetch(c + 128);
}

// The lines of a node that the steps of plain actions read and write: its
// counts (in the control block before it), its place, scale, turn and
// opacity, and the flags that say its transform changed, all at its front.
void fetchNodeForWrite(const Node* node) {
    // The address is only computed and hinted, not read. The offsets are -16, 48 and 112, and the
    // second argument of the prefetch asks for the lines for writing.
    const char* c = reinterpret_cast<const char*>(node);
    for (std::ptrdiff_t offset = -16; offset < 128; offset += 64) __builtin_prefetch(c + offset, 1);
}

}  // namespace

// Picks the smallest size class that fits and returns a number made of class and place: place 5 of
// the two-part store is (1 << 30) | 5, or 0x40000005. Classes stop at 2, so no number can equal
// kNoRecord, whose top two bits are both set.
std::uint32_t ActionManager::RecordStores::add(const FlatRecord& record, const FlatInverses& inverses) {
    const std::uint8_t parts = FlatActions::partsNeeded(record.head);
    std::uint32_t filled = 0;
    auto fill = [&](auto& store, std::uint32_t sizeClass) -> auto& {
        const std::uint32_t place = store.acquire();
        auto& to = store[place];
        to.head = record.head;
        // Only the needed parts are copied; a reused place may still hold older data in the parts
        // after them.
        for (std::uint8_t i = 0; i < parts; ++i) to.part[i] = record.part[i];
        filled = (sizeClass << kClassShift) | place;
        return to;
    };
    if (parts <= 1) {
        fill(_one, 0);
    } else if (parts <= 2) {
        fill(_two, 1).inverses = inverses;
    } else {
        fill(_four, 2);
    }
    return filled;
}

// Give a number back once only: a second release would list the place as free twice, and two later
// records would share it.
void ActionManager::RecordStores::release(std::uint32_t r) {
    const std::uint32_t place = r & kPlaceMask;
    switch (r >> kClassShift) {
        case 0:
            _one.release(place);
            break;
        case 1:
            _two.release(place);
            break;
        default:
            _four.release(place);
            break;
    }
}

const void* ActionManager::RecordStores::address(std::uint32_t r) const {
    const std::uint32_t place = r & kPlaceMask;
    switch (r >> kClassShift) {
        case 0:
            return &_one[place];
        case 1:
            return &_two[place];
        default:
            return &_four[place];
    }
}

std::size_t ActionManager::RecordStores::bytes(std::uint32_t r) {
    switch (r >> kClassShift) {
        case 0:
            return sizeof(FlatRecordOf<1>);
        case 1:
            return sizeof(FlatRecordOf<2>);
        default:
            return sizeof(FlatRecord);
    }
}

// Moves the live slots down in order, then drops the tail. With A, empty, B, C the result is A, B,
// C: C moves from the outer vector to the last inline slot, and the vector is freed.
void ActionManager::SlotList::eraseEmpty() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _size; ++i) {
        Slot& slot = (*this)[i];
        if (!slot.action) continue;
        if (kept != i) (*this)[kept] = std::move(slot);
        ++kept;
    }
    for (std::size_t i = kept; i < _size && i < kInline; ++i) _inline[i] = Slot{};
    if (kept <= kInline) {
        _more.reset();
    } else {
        _more->resize(kept - kInline);
    }
    _size = static_cast<std::uint32_t>(kept);
}

void ActionManager::SlotList::clear() {
    for (std::size_t i = 0; i < _size && i < kInline; ++i) _inline[i] = Slot{};
    _more.reset();
    _size = 0;
}

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Emptied before anything is destroyed: an action or node that dies here
    // and asks this manager for its actions finds none.
    _byTarget.clear();
    _elements.clear();
    _compactAfterUpdate.clear();
    // Moved into locals, the stores die at the end of this function while the manager's members
    // still exist and are empty. Locals go in reverse order, so the released actions die first and
    // the elements last.
    auto elements = std::move(_elementStore);
    auto records = std::move(_records);
    auto released = std::move(_releasedInUpdate);
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

ActionManager::Element& ActionManager::elementFor(Node* target, bool paused) {
    // A target that already has an element keeps its own pause state; `paused` is then ignored.
    if (Element* e = find(target)) return *e;
    const std::uint32_t index = _elementStore.acquire();
    Element& e = _elementStore[index];
    e.index = index;
    e.target = target;
    e.weak = target->weak_from_this();
    // A node not owned by a shared_ptr gives an expired weak pointer from the start. Without this
    // flag, update would take such a node for a destroyed one and drop its actions.
    e.hasWeak = !e.weak.expired();
    e.paused = paused;
    _elements.push_back(&e);
    _byTarget[target] = &e;
    return e;
}

// Resets what the next user of the place would otherwise inherit. The element must already be out
// of _byTarget, as its target is forgotten here.
void ActionManager::recycle(Element& e) {
    e.slots.clear();
    e.weak.reset();
    e.target = nullptr;
    e.paused = e.removed = e.needsCompact = e.hasWeak = false;
    e.objectSlots = 0;
    _elementStore.release(e.index);
}

void ActionManager::addAction(std::shared_ptr<Action> action, Node* target, bool paused) {
    if (!action || !target) {
        logError("ActionManager::addAction: an action and a target are needed");
        return;
    }
    if (action->_managedBy != nullptr) {
        logError("ActionManager::addAction: the action is already running; run a clone instead");
        return;
    }
    target->_usesActions = true;
    Element& e = elementFor(target, paused);
    // Update serials start above 0, so 0 marks an action added between updates, which the next
    // update steps at once.
    action->_addedInUpdate = _inUpdate ? _updateSerial : 0;
    action->_managedBy = target;
    const std::size_t at = e.slots.size();
    // The slot is filled before the start, so code run by startWithTarget already finds the action
    // here and can remove it. It counts as an object slot until a record is made.
    e.slots.push_back({action, kNoRecord});
    ++e.objectSlots;
    action->startWithTarget(target);
    // A plain action is stepped as a record from here on.
    FlatRecord record;
    FlatInverses inverses;
    if (!FlatActions::compile(*action, target, record, inverses)) return;
    // The start may have removed the action or its element, or shifted the slots by removing an
    // earlier action. If the action is no longer at `at`, no record is attached; if it still runs,
    // it is stepped through its object.
    if (e.removed || at >= e.slots.size() || e.slots[at].action != action) return;
    record.head.addedInUpdate = action->_addedInUpdate;
    e.slots[at].record = _records.add(record, inverses);
    --e.objectSlots;
}

// During an update a freed place is held back, because the loop may still have a reference to that
// record and a new action could otherwise overwrite it.
void ActionManager::releaseRecord(std::uint32_t record) {
    if (_inUpdate) {
        _recordsFreedInUpdate.push_back(record);
    } else {
        _records.release(record);
    }
}

// Empties the slot without erasing it, so the indexes used by a loop over the slots stay valid.
// The record's state goes back to the action before the record is given up. Callers run stop or
// abort themselves.
std::shared_ptr<Action> ActionManager::takeAt(Element& e, std::size_t index) {
    Slot& slot = e.slots[index];
    std::shared_ptr<Action> a = std::move(slot.action);
    slot.action = nullptr;
    if (slot.record != kNoRecord) {
        if (a) FlatActions::writeBack(_records.head(slot.record), *a);
        releaseRecord(slot.record);
        slot.record = kNoRecord;
    } else if (a) {
        --e.objectSlots;
    }
    if (a) a->_managedBy = nullptr;
    // needsCompact also keeps the element from being queued twice in one update.
    if (_inUpdate && !e.needsCompact) _compactAfterUpdate.push_back(&e);
    e.needsCompact = true;
    // During an update the action may be the one whose step is running: keep
    // it alive until the update ends.
    if (_inUpdate && a) _releasedInUpdate.push_back(a);
    return a;
}

// Fills `released` but aborts nothing, leaving that to the caller. Outside an update the element
// may be recycled before this returns, so it must not be used afterwards.
void ActionManager::removeElement(Element& e, std::vector<std::shared_ptr<Action>>& released) {
    for (std::size_t i = 0; i < e.slots.size(); ++i) {
        if (e.slots[i].action) released.push_back(takeAt(e, i));
    }
    e.removed = true;
    _byTarget.erase(e.target);
    noteElementRemoved();
}

void ActionManager::compact(Element& e) {
    if (!e.needsCompact) return;
    e.slots.eraseEmpty();
    e.needsCompact = false;
}

// A frame steps thousands of records: each stage of what a step reads (the
// element, its slots, their records or actions, the node) is asked for a
// few elements ahead of the one being stepped, so that the memory works on
// several at once instead of one miss after the other.
void ActionManager::fetchAhead(std::size_t index) const {
    // Two distances, because an element must have arrived before its slots can be followed: while
    // element 0 is stepped, element 12 is requested and element 6, requested six steps earlier in
    // a long list, is read for its records and node.
    constexpr std::size_t kElement = 12;
    constexpr std::size_t kTargets = 6;
    const std::size_t n = _elements.size();
    if (index + kElement < n) {
        const char* e = reinterpret_cast<const char*>(_elements[index + kElement]);
        __builtin_prefetch(e);
        __builtin_prefetch(e + 64);
        __builtin_prefetch(e + sizeof(Element) - 1);
    }
    if (index + kTargets < n) {
        const Element& e = *_elements[index + kTargets];
        for (std::size_t i = 0; i < e.slots.size(); ++i) {
            const Slot& s = e.slots[i];
            if (s.record != kNoRecord) {
                const char* r = static_cast<const char*>(_records.address(s.record));
                const std::size_t bytes = RecordStores::bytes(s.record);
                for (std::size_t line = 0; line < bytes; line += 64) __builtin_prefetch(r + line, 1);
            } else {
                fetchObject(s.action.get());
            }
        }
        if (e.target) fetchNodeForWrite(e.target);
    }
}

void ActionManager::dropElementIfUnused(Element& e) {
    // A paused element stays even when empty, since it carries the pause for actions added later.
    // Outside an update, dropping may recycle the element at once, so callers must not touch it
    // after this call.
    if (e.removed || e.paused) return;
    for (std::size_t i = 0; i < e.slots.size(); ++i) {
        if (e.slots[i].action) return;
    }
    e.removed = true;
    _byTarget.erase(e.target);
    noteElementRemoved();
}

void ActionManager::compactElements() {
    if (!_elementsDirty) return;
    // The predicate has a side effect: recycle clears `removed`, so it must run once per element,
    // which erase_if does. The others keep their order. This must not run while update walks the
    // list.
    std::erase_if(_elements, [this](Element* e) {
        if (!e->removed) return false;
        recycle(*e);
        return true;
    });
    _elementsDirty = false;
    _removedElements = 0;
}

void ActionManager::noteElementRemoved() {
    _elementsDirty = true;
    ++_removedElements;
    // Between updates, compact only once many records are dead, so that
    // removing many nodes at once stays linear.
    if (!_inUpdate && _removedElements > 64 && _removedElements * 2 > _elements.size()) compactElements();
}

void ActionManager::removeAllActions() {
    std::vector<std::shared_ptr<Action>> released;
    for (Element* e : _elements) {
        if (e->removed) continue;
        for (std::size_t i = 0; i < e->slots.size(); ++i) {
            if (e->slots[i].action) released.push_back(takeAt(*e, i));
        }
        // Marked directly instead of through removeElement, whose bookkeeping could compact
        // _elements while this loop walks it.
        e->removed = true;
    }
    _byTarget.clear();
    _elementsDirty = true;
    if (!_inUpdate) compactElements();
    // Aborted last, when the manager is already consistent: an abort that adds new actions gets
    // fresh elements and does not lose them to this call.
    for (auto& a : released) a->abort();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Element* e = find(target);
    if (!e) return;
    std::vector<std::shared_ptr<Action>> released;
    // The pause state goes with the element; a later addAction sets it anew from its own argument.
    removeElement(*e, released);
    for (auto& a : released) a->abort();
}

void ActionManager::removeAction(const Action* action) {
    if (!action || !action->_managedBy) return;
    Element* e = find(action->_managedBy);
    if (!e) return;
    for (std::size_t i = 0; i < e->slots.size(); ++i) {
        if (e->slots[i].action.get() == action) {
            // The local reference keeps the action alive for abort, even if the slot was its last
            // owner.
            auto released = takeAt(*e, i);
            if (!_inUpdate) compact(*e);
            dropElementIfUnused(*e);
            released->abort();
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (tag == Action::kInvalidTag) return;
    Element* e = find(target);
    if (!e) return;
    // Slots are in order of adding, so the oldest action with the tag is the one removed.
    for (std::size_t i = 0; i < e->slots.size(); ++i) {
        if (e->slots[i].action && e->slots[i].action->getTag() == tag) {
            auto released = takeAt(*e, i);
            if (!_inUpdate) compact(*e);
            dropElementIfUnused(*e);
            released->abort();
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    if (tag == Action::kInvalidTag) return;
    Element* e = find(target);
    if (!e) return;
    std::vector<std::shared_ptr<Action>> released;
    for (std::size_t i = 0; i < e->slots.size(); ++i) {
        // All matches are taken out before the first abort runs, so a callback cannot disturb this
        // loop.
        if (e->slots[i].action && e->slots[i].action->getTag() == tag) released.push_back(takeAt(*e, i));
    }
    if (!_inUpdate) compact(*e);
    dropElementIfUnused(*e);
    for (auto& a : released) a->abort();
}

std::shared_ptr<Action> ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::kInvalidTag) return nullptr;
    const Element* e = find(target);
    if (!e) return nullptr;
    for (std::size_t i = 0; i < e->slots.size(); ++i) {
        const Slot& s = e->slots[i];
        if (s.action && s.action->getTag() == tag) return s.action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = find(target);
    if (!e) return 0;
    std::size_t n = 0;
    // Slots emptied during an update stay in the list until its end, so size() alone could count
    // too many. Paused actions are counted.
    for (std::size_t i = 0; i < e->slots.size(); ++i) n += e->slots[i].action != nullptr;
    return n;
}

std::size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    const Element* e = find(target);
    if (!e || tag == Action::kInvalidTag) return 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < e->slots.size(); ++i) {
        const Slot& s = e->slots[i];
        n += s.action && s.action->getTag() == tag;
    }
    return n;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t n = 0;
    for (const Element* e : _elements) {
        // During an update a removed element can share its target with a newer one; counting both
        // would count the new actions twice.
        if (!e->removed) n += getNumberOfRunningActionsInTarget(e->target);
    }
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (!target) return;
    // A record is kept for a paused target so that actions added later wait too.
    elementFor(target, true).paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    Element* e = find(target);
    if (!e) return;
    e->paused = false;
    // An element that existed only to hold the pause has no more use and goes.
    dropElementIfUnused(*e);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    if (_inUpdate) {
        logError("ActionManager: update called from inside an update; ignored");
        return;
    }
    _inUpdate = true;
    // Raised before the walk, so that actions added from now on carry this serial and are skipped
    // until the next update.
    ++_updateSerial;
    const std::uint64_t serial = _updateSerial;
    // Walked by index with the size read anew, since callbacks may append elements and make the
    // vector reallocate.
    for (std::size_t ei = 0; ei < _elements.size(); ++ei) {
        fetchAhead(ei);
        Element* e = _elements[ei];
        if (e->removed || e->paused) continue;
        // The steps of records only set the node's place, scale, turn and
        // opacity; an action object's step may run any code, so the node is
        // held while those run.
        std::shared_ptr<Node> keep;
        if (e->hasWeak) {
            // Locking counts a reference on the node, so it is done only when an object slot needs
            // it; for records alone the check for expiry is enough.
            const bool gone = e->objectSlots != 0 ? !(keep = e->weak.lock()) : e->weak.expired();
            if (gone) {
                // The node went without cleaning up: drop its actions unseen.
                std::vector<std::shared_ptr<Action>> released;
                removeElement(*e, released);
                continue;
            }
        }
        for (std::size_t i = 0; i < e->slots.size(); ++i) {
            if (e->removed || e->paused) break;
            // Not a counted reference: an action removed during its own step
            // is kept alive by _releasedInUpdate.
            Action* action = e->slots[i].action.get();
            if (!action) continue;
            if (const std::uint32_t r = e->slots[i].record; r != kNoRecord) {
                FlatRecordHead& record = _records.head(r);
                if (record.addedInUpdate == serial) continue;
                FlatActions::step(record, _records.parts(r), _records.inverses(r), *e->target, dt);
                if (record.forever || !FlatActions::isDone(record)) continue;
                // A finished action is stopped while still in its slot. Its stop may remove it, so
                // the slot is compared again before takeAt, which would otherwise hit an emptied
                // slot or another action.
                if (e->removed || i >= e->slots.size() || e->slots[i].action.get() != action) continue;
                action->stop();
                if (i < e->slots.size() && e->slots[i].action.get() == action) takeAt(*e, i);
                continue;
            }
            if (action->_addedInUpdate == serial) continue;
            // An exception that left step uncaught would leave _inUpdate set, and each later
            // update would be refused at the top. One failing action therefore costs only itself.
            bool failed = false;
            try {
                action->step(dt);
            } catch (const std::exception& ex) {
                logError("ActionManager: an action failed and was dropped: {}", ex.what());
                failed = true;
            } catch (...) {
                logError("ActionManager: an action failed with an unknown exception and was dropped");
                failed = true;
            }
            // The step may have removed the action, the element or everything.
            if (e->removed || i >= e->slots.size() || e->slots[i].action.get() != action) continue;
            if (failed) {
                // Taken out first, then aborted instead of stopped. The raw pointer stays valid
                // because takeAt put a reference in _releasedInUpdate.
                takeAt(*e, i);
                action->abort();
            } else if (action->isDone()) {
                action->stop();
                if (i < e->slots.size() && e->slots[i].action.get() == action) takeAt(*e, i);
            }
        }
    }
    // Still flagged as updating, so that dropping elements does not compact
    // the list while it is walked.
    for (Element* e : _compactAfterUpdate) {
        // Removed elements are still valid memory here, as they are recycled only by
        // compactElements below.
        if (e->removed || !e->needsCompact) continue;
        compact(*e);
        dropElementIfUnused(*e);
    }
    _compactAfterUpdate.clear();
    _inUpdate = false;
    // The walk is over and no reference to a record is left, so the places can be reused.
    for (std::uint32_t r : _recordsFreedInUpdate) _records.release(r);
    _recordsFreedInUpdate.clear();
    compactElements();
    // Moved to a local so that the actions are destroyed on return, after the lists are in order;
    // a destructor that calls back meets a manager outside its update.
    auto released = std::move(_releasedInUpdate);
    _releasedInUpdate.clear();
}

}  // namespace engine
