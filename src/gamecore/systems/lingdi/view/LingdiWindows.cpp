/*
 * Shared helpers that fill text widgets, cut a row out of a layout and name a spot for display.
 */
#include "gamecore/systems/lingdi/view/LingdiWindows.h"

#include "common/Log.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/lingdi/config/LingdiConfig.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"

namespace lingdiwindows {

void setColour(engine::Text& text, const ColorRGB& colour) {
    text.setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
}

// A missing widget is silently skipped, and without a colour the present one stays.
void setText(const engine::Node* root, std::string_view name, const std::string& text,
             std::optional<ColorRGB> colour) {
    auto t = child<engine::Text>(root, name);
    if (!t) return;
    t->setString(text);
    if (colour) setColour(*t, *colour);
}

engine::WidgetPtr rowFrom(std::string_view layout, std::string_view panel) {
    auto root = resourceHelper::loadCSB(layout).getNode();
    auto row = child(root.get(), panel);
    if (!row) {
        Log::logError("lingdi: the row layout", layout, "has no", panel);
        return nullptr;
    }
    // The returned pointer keeps the row alive once the loaded root is dropped; false detaches it
    // without cleanup.
    row->removeFromParent(false);
    return row;
}

SpotName spotName(int sceneId) {
    // Scene 0 means no spot and skips the lookup; like an unknown id it reads "--".
    const auto* row = sceneId != 0 ? LingdiConfig::spot(sceneId) : nullptr;
    if (!row) return {"--", CommonColor::TEXT_COLOR_BLACK};
    return {row->lingdiName + "（" + row->shudiName + "）",
            LingdiModel::getColorByLv(row->lingdiLv).value_or(CommonColor::TEXT_COLOR_BLACK)};
}

}  // namespace lingdiwindows
