#include "gamecore/systems/gossipcard/view/GossipCardDeck.h"

#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/ImageView.h"
#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace gossipdeck {

std::shared_ptr<engine::ImageView> addPosition(engine::Node& parent, engine::Vec2 centre, int pos,
                                               const std::string& path, float scale) {
    auto image = engine::ImageView::create(path);
    image->setAnchorPoint({1.0f, 0.0f});
    image->setPosition(centre);
    image->setRotation(rotationOf(pos));
    image->setScale(scale);
    image->setSwallowTouches(false);
    parent.addChild(image);
    return image;
}

bool hits(const engine::Widget& image, engine::Vec2 worldPoint) {
    const auto p = image.convertToNodeSpace(worldPoint);
    return engineUIHelper::PointinTriangle({126, 0}, {0, 50}, {75, 127}, p);
}

DeckSums sumDeck(const GossipCardModel::CardMap& worn) {
    DeckSums out;
    for (const auto& [pos, card] : worn) {
        const auto* row = GossipCardConfig::getGossipCardById(card.id);
        out.attrs.push_back({card.attrType, card.attrValue});
        if (!row) continue;
        if (!row->masterAttrs.empty()) out.attrs.push_back(row->masterAttrs.front());
        ++out.perSet[row->gossipcardSetId];
    }
    for (const auto& [setId, n] : out.perSet) {
        for (const int size : kTierSizes) {
            if (n < size) break;
            out.tiers.push_back({setId, size});
            const auto tier = GossipCardConfig::getGossipCardSetAttr(setId, size);
            out.attrs.insert(out.attrs.end(), tier.begin(), tier.end());
        }
    }
    return out;
}

AttributeList byType(const AttributeList& list) {
    std::map<int, double> sums;
    for (const auto& a : list) sums[a.type] += a.value;
    AttributeList out;
    for (const auto& [type, value] : sums) out.push_back({type, value});
    return out;
}

std::string shown(int type, double value) { return tipstext::displayText(getAttributeValue(type, value)); }

}  // namespace gossipdeck
