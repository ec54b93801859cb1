/*
 * Holds the deck rules that pages share: switching between the two decks, placing and hit-testing
 * position images, and summing worn cards. The functions keep no state of their own; callers pass
 * in the current deck, the images or the cards and store the results themselves.
 */
#include "gamecore/systems/gossipcard/view/GossipCardDeck.h"

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace gossipdeck {

namespace {
constexpr const char* kDeckPictureNormal = "ui/common_/side_btn_normal.png";
constexpr const char* kDeckPictureChosen = "ui/common_/side_btn_select.png";
}  // namespace

// The lock is tested before the comparison with the current deck, so a locked vice deck gives its
// note in either case. A caller with no deck yet passes 0, and the main deck then counts as a
// change. The caller must store the new deck after true.
bool switchDeck(int deck, int current, const std::shared_ptr<engine::Button>& mainBtn,
                const std::shared_ptr<engine::Button>& viceBtn) {
    if (deck == GossipCardModel::kViceDeck && GossipCardModel::instance().getIsActivateVice() == 0) {
        ChatModel::instance().showText(fmt::format("{}级开启副八卦牌", GossipCardConfig::getViceCardOpenLevel()));
        return false;
    }
    if (deck == current) return false;
    // Each deck button's caption reads on its picture: pale on the dark normal one, dark on the bright chosen one.
    for (const auto& button : {mainBtn, viceBtn}) {
        if (!button) continue;
        const bool chosen = button == (deck == GossipCardModel::kViceDeck ? viceBtn : mainBtn);
        const ColorRGB c = chosen ? CommonColor::TEXT_TAB_SELECT_COLOR : CommonColor::TEXT_TAB_COLOR;
        button->loadTextureNormal(chosen ? kDeckPictureChosen : kDeckPictureNormal);
        button->setTitleColor(engine::Color3B(c.r, c.g, c.b));
    }
    return true;
}

std::shared_ptr<engine::ImageView> addPosition(engine::Node& parent, engine::Vec2 centre, int pos,
                                               const std::string& path, float scale) {
    auto image = engine::ImageView::create(path);
    // Rotation and scale act around the anchor, so this corner stays on the centre for any angle
    // or size.
    image->setAnchorPoint({1.0f, 0.0f});
    image->setPosition(centre);
    image->setRotation(rotationOf(pos));
    image->setScale(scale);
    image->setSwallowTouches(false);
    parent.addChild(image);
    return image;
}

bool hits(const engine::Widget& image, engine::Vec2 worldPoint) {
    // Converting to the image's own space undoes its rotation and scale, so one triangle serves
    // all positions. Its edges from (126, 0) open by about 46 degrees, just over the 45-degree
    // step between neighbours.
    const auto p = image.convertToNodeSpace(worldPoint);
    return engineUIHelper::PointinTriangle({126, 0}, {0, 50}, {75, 127}, p);
}

DeckSums sumDeck(const GossipCardModel::CardMap& worn) {
    DeckSums out;
    for (const auto& [pos, card] : worn) {
        const auto* row = GossipCardConfig::getGossipCardById(card.id);
        out.attrs.push_back({card.attrType, card.attrValue});
        // A card without a table row has already added its own attribute, but gives no main
        // attribute and does not count towards a set.
        if (!row) continue;
        if (!row->masterAttrs.empty()) out.attrs.push_back(row->masterAttrs.front());
        ++out.perSet[row->gossipcardSetId];
    }
    for (const auto& [setId, n] : out.perSet) {
        for (const int size : kTierSizes) {
            // The sizes rise, so the first one out of reach ends the search. Five cards of one set
            // and three of another give tiers 3 and 5 for the first and 3 for the second.
            if (n < size) break;
            out.tiers.push_back({setId, size});
            const auto tier = GossipCardConfig::getGossipCardSetAttr(setId, size);
            out.attrs.insert(out.attrs.end(), tier.begin(), tier.end());
        }
    }
    return out;
}

// The map also orders the result by type: (2, 10), (1, 5), (2, 30) becomes (1, 5), (2, 40).
AttributeList byType(const AttributeList& list) {
    std::map<int, double> sums;
    for (const auto& a : list) sums[a.type] += a.value;
    AttributeList out;
    for (const auto& [type, value] : sums) out.push_back({type, value});
    return out;
}

std::string shown(int type, double value) { return tipstext::displayText(getAttributeValue(type, value)); }

}  // namespace gossipdeck
