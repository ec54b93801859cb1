/*
 * Puts one rich-text message into a dialog panel, recognising its own earlier message by a fixed
 * child tag.
 */
#include "gamecore/systems/common/ui/dialogs/DialogParts.h"

#include <string>

#include "engine/ui/RichText.h"
#include "outside/RichTextHelper.h"

namespace {
constexpr int kContentTag = 0x5e11;
constexpr int kFontSize = 22;
constexpr int kTextColour = 0x32373B;
}  // namespace

void dialogparts::setRichContent(const engine::WidgetPtr& panel, std::string_view markup) {
    // Removing the tagged child first keeps repeated calls from stacking messages; other children
    // of the panel stay. A 400 x 200 panel gets its message centred at (200, 100).
    if (auto old = panel->getChildByTag(kContentTag)) old->removeFromParent();
    const engine::Size size = panel->getContentSize();
    auto rich = RichTextHelper::create(RichTextHelper::label(std::string(markup), kFontSize, kTextColour, 255),
                                       size.width);
    rich->formatText();
    rich->setAnchorPoint({0.5f, 0.5f});
    rich->setPosition(size.width / 2.0f, size.height / 2.0f);
    panel->addChild(rich, 0, kContentTag);
}
