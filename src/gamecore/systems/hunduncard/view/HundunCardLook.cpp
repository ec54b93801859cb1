/*
 * Turns a card's id, colour, star or attribute into the picture path, text colour or string that
 * the chaos-card widgets show. Every colour goes through frameColor first, so a frame and the text
 * beside it fall back to colour 1 together.
 */
#include "gamecore/systems/hunduncard/view/HundunCardLook.h"

#include <cmath>

#include <fmt/format.h>

#include "common/CommonDefines.h"
#include "common/helpers/ReadableColour.h"
#include "config/AttributeType.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"

namespace hunduncardlook {

int frameColor(int color) { return color >= 1 && color <= 5 ? color : 1; }

std::string iconPath(int cardId) {
    if (HundunCardModel::instance().getConfByCardId(cardId).cardId == 0) return "icon/hunduncard/default.png";
    return fmt::format("icon/hunduncard/{}.png", cardId);
}

std::string itemFramePath(int color) { return fmt::format("ui/hunduncard/frame_nomal_{}.png", frameColor(color)); }

std::string tileFramePath(int color) { return fmt::format("ui/hunduncard/color_{}.png", frameColor(color)); }

engine::Color4B qualityColor(int color) {
    const ColorRGB c = QualityColorCommon(frameColor(color)).value_or(ColorRGB{255, 255, 255});
    // The cards' panels are dark: the colour is shaded in its hue to read there.
    return readable::onDark(engine::Color4B{c.r, c.g, c.b, 255}, 0);
}

// Star 5 lights 5 marks, 6 lights none and 7 lights 1. The guard is needed because % keeps the
// sign in C++: -1 % 6 is -1.
int litMarks(int star) { return star > 0 ? star % 6 : 0; }

std::string attributeName(int type) { return std::string(getAttributeTypeText(type).value_or("")); }

// llround takes halves away from zero, so 2.5 shows as 3.
std::string valueText(double value) { return fmt::format("{}", static_cast<long long>(std::llround(value))); }

}  // namespace hunduncardlook
