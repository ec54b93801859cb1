// What every drawing of a card deck shares (the card page, the divination
// page, the card tips, the catalogue): a position's image is anchored at its
// bottom-right corner on the diagram's centre and turned 45 degrees times
// the position clockwise, and a touch hits the position only when it begins
// inside the wedge triangle of the image's own coordinates. Also the sums
// the card page and the tips make of worn cards: their attributes and the
// set tiers they reach (3, 5 and 8 cards, cumulative). And the switch of
// the two deck buttons the card page and the divination page carry.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/AttributeType.h"
#include "engine/base/Types.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"

namespace engine {
class Button;
class ImageView;
class Node;
class Widget;
}  // namespace engine

namespace gossipdeck {

inline constexpr int kTierSizes[] = {3, 5, 8};
inline constexpr const char* kBlank = "ui/gossipcard/temp.png";

// A position image on `parent` at `centre` (parent coordinates), turned for
// position `pos`, at `scale`; touches pass through it to the images below.
std::shared_ptr<engine::ImageView> addPosition(engine::Node& parent, engine::Vec2 centre, int pos,
                                               const std::string& path, float scale = 1.0f);
// Whether the world point lies in the wedge of the image.
bool hits(const engine::Widget& image, engine::Vec2 worldPoint);
// The rotation of position `pos` (clockwise degrees).
inline float rotationOf(int pos) { return 45.0f * static_cast<float>(pos); }

// A tap on a deck button while `current` is shown: the vice deck before it
// is activated gives the note of its opening level and false; the shown
// deck gives false; another deck marks its button chosen (the chosen
// picture, the captions coloured to read on their pictures) and gives true.
bool switchDeck(int deck, int current, const std::shared_ptr<engine::Button>& mainBtn,
                const std::shared_ptr<engine::Button>& viceBtn);

struct Reached {
    int setId = 0;
    int count = 0;  // tier size
};
struct DeckSums {
    AttributeList attrs;            // every card's secondary and main attribute, then the reached tiers'
    std::vector<Reached> tiers;     // in set order, each set's sizes rising
    std::map<int, int> perSet;      // worn cards by set
};
DeckSums sumDeck(const GossipCardModel::CardMap& worn);
// One entry per type, summed.
AttributeList byType(const AttributeList& list);
// A value in the attribute display form ("5%", "3100").
std::string shown(int type, double value);

}  // namespace gossipdeck
