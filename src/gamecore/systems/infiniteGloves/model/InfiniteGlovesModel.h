// The infinite gloves model: the slot list the server sends (slot 0 the glove, 1 to n the gem holes; a
// slot has an entry once inlaid, the glove's star 0 meaning equipped but not activated), the four requests
// of (26,157) to (26,160), and the attributes, activation rule and red dots computed from the gloves table.
// `fini` empties the slots when the scene is left.
// Game thread only.
#pragma once

#include <map>
#include <optional>

#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

class InfiniteGlovesModel : public ModelSingleton<InfiniteGlovesModel> {
public:
    static constexpr int kSys = 26;
    static constexpr int kGlovesIndex = 0;

    struct SlotEntry {
        int slotIndex = 0;
        int star = 0;
        friend bool operator==(const SlotEntry&, const SlotEntry&) = default;
    };
    // Attribute type to summed value.
    using AttrMap = std::map<int, double>;

    // Registers the handlers of (26,157) to (26,160).
    void initInfiniteGlovesProtocol();
    void fini() {
        slotTabData_.clear();
        glovesIndex_ = kGlovesIndex;
    }

    const std::map<int, SlotEntry>& getSlotTabData() const { return slotTabData_; }
    const SlotEntry* getSlotData(int slotIndex) const;
    void addSlotData(const SlotEntry& entry) { slotTabData_[entry.slotIndex] = entry; }
    int glovesIndex() const { return glovesIndex_; }

    AttrMap getGlovesAttr(int slotIndex = kGlovesIndex) const;
    AttrMap getGlovesNextStarAttr(int slotIndex = kGlovesIndex) const;
    std::optional<AttrMap> getMosaicAttr(int slotIndex) const;
    std::optional<AttrMap> getMosaicNextAttr(int slotIndex) const;
    bool getIsCanActive() const;
    bool checkIsEquRedPoint(int slotIndex) const;
    bool checkIsUpStarRedPoint(int slotIndex) const;
    bool checkGlovesIsUpStarRedPoint() const;
    bool checkOutUseRedPiont() const;
    // An attribute map as a list by type.
    static AttributeList toList(const AttrMap& map);

    static void reqUIData();
    static void reqMosaic(int slotIndex);
    static void reqUpStar(int slotIndex);
    static void reqActive();

    void refreshUIData();
    void playMosaicEffect();
    void playActiveEffect();

    // ---- handlers ----
    void onSlots(native::NetPacket& p);
    void onMosaic(native::NetPacket& p);
    void onUpStar(native::NetPacket& p);
    void onActive(native::NetPacket& p);

private:
    friend ModelSingleton;
    InfiniteGlovesModel() = default;
    std::map<int, SlotEntry> slotTabData_;
    int glovesIndex_ = kGlovesIndex;
};
