// The star-up of the hero's avatar decorations. Each kind as a whole (1 head
// icon, 2 head frame, 3 chat bubble frame) rises from star 0 to the last row
// of its star table; the server keeps the star and the progress and decides
// every outcome. The model holds the three star tables, sends the requests
// and hands each answer straight to the open windows; it keeps no state of
// its own, so nothing can disagree with the server.
//
// Star tables: res/data/config/icon/IconStarConf.json (heads),
// IconFrameStarConf.json (frames), BubbleStarConf.json (bubbles); row i is
// star i. Read whole on first use; a missing or broken file reads as empty.
// Game thread only.
#pragma once

#include <string_view>
#include <vector>

#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/bag/model/ItemModel.h"

namespace native {
class NetPacket;
}

class DecorateUpStarModel : public ModelSingleton<DecorateUpStarModel> {
public:
    static constexpr int kHeadIcon = 1;
    static constexpr int kHeadFrame = 2;
    static constexpr int kBubble = 3;
    // The request's stack count is one byte: longer selections go out in
    // several requests of at most this many stacks.
    static constexpr std::size_t kStacksPerRequest = 255;

    static constexpr const char* kIconStarFile = "res/data/config/icon/IconStarConf.json";
    static constexpr const char* kIconFrameStarFile = "res/data/config/icon/IconFrameStarConf.json";
    static constexpr const char* kBubbleStarFile = "res/data/config/icon/BubbleStarConf.json";

    struct StarRow {
        int star = 0;
        int needItemId = 0;
        int needItemCnt = 0;
        int maxProgressVal = 0;
        // The total attributes of the kind at this star.
        AttributeList attrs;
    };

    // The kind's star table: 1 heads, 2 frames, anything else bubbles.
    static const std::vector<StarRow>& getConf(int decorateType);
    // Row `star`; nothing for star 0 or above the table.
    static const StarRow* getStarConf(int decorateType, int star);
    static int maxStar(int decorateType);
    // The row aimed at from `star`: star + 1, the last row at the top.
    static const StarRow* nextStarConf(int decorateType, int star);
    // "头像", "头像框", "气泡框".
    static std::string_view kindName(int decorateType);

    // The bag stacks offered for resolving into the kind's material: every
    // stack (expired ones too) of every item whose resolve row names the kind.
    static ItemModel::BagList stacksOnOffer(int decorateType);
    // The material the stacks give: reward count x stack count over every
    // reward of each stack's resolve row.
    static long long resolveTotal(const ItemModel::BagList& stacks);

    void requestWinData(int decorateType);  // (26, 146)
    void requestUpStar(int decorateType);   // (26, 147)
    // (26, 148): every stack whole, at most 255 a request; nothing for none.
    void requestResolve(const ItemModel::BagList& stacks);

    // Registers the handlers of system 26, sub ids 146 to 148.
    void init_protocol_cc();
    // Reset: the model keeps nothing.
    void fini() {}

    // ---- replies (the registered handlers) ----
    void onStarState(native::NetPacket& packet);  // (26, 146) and (26, 147)
    void onResolved(native::NetPacket& packet);   // (26, 148)

    // Forgets the star tables: the next lookup reads them again.
    static void reload();

private:
    friend ModelSingleton;
    DecorateUpStarModel() = default;
};
