// Award slots read from screenshots: the slots a holder widget shows (its
// children named "bagSlot") and, for each, its item icon found by what it
// draws. The icon has to be on the screen, inside its slot, and drawn there
// as a fresh picture of the same image draws alone on top of everything at
// that place and scale; so a slot whose view has gone, an icon covered by
// something or an icon left undrawn fails.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "tests/support/ShotWindow.h"

namespace sceneshots {

// The slots shown under `holder`, in their order.
inline std::vector<engine::Node*> awardSlotsIn(const engine::Node* holder) {
    std::vector<engine::Node*> out;
    if (holder == nullptr) return out;
    for (const auto& c : holder->getChildren()) {
        if (c && c->getName() == "bagSlot") out.push_back(c.get());
    }
    return out;
}

// The icon of the slot is drawn at its place; with `file` not empty it shows
// that image. What the slot draws over its icon (the count, the marks) is
// hidden for the comparison; of the icon's own pixels (where its picture
// drawn alone on top changes the scene) the screen matches at least 0.9.
inline void expectIconShows(testsupport::ShotWindow& window, engine::Node& slot, const std::string& file,
                            const std::string& what) {
    auto icon = engine::seekWidgetByName<engine::ImageView>(&slot, "icon");
    ASSERT_NE(icon, nullptr) << what;
    EXPECT_TRUE(icon->isVisible()) << what;
    if (!file.empty()) {
        EXPECT_EQ(icon->getRenderFile(), file) << what;
    }
    ASSERT_FALSE(icon->getRenderFile().empty()) << what << " shows an image";
    const engine::Rect box = testsupport::windowBox(*icon);
    const engine::Rect slotBox = testsupport::windowBox(slot);
    EXPECT_TRUE(slotBox.containsPoint({box.getMidX(), box.getMidY()})) << what << " inside its slot";
    const engine::Size screen = engine::Director::instance().getWinSize();
    EXPECT_TRUE(engine::Rect(0, 0, screen.width, screen.height).containsPoint({box.getMidX(), box.getMidY()}))
        << what << " on the screen";

    // The slot's parts drawn after the icon.
    std::vector<engine::Node*> over;
    bool after = false;
    for (const auto& c : slot.getChildren()) {
        if (c.get() == icon.get()) {
            after = true;
        } else if (after && c->isVisible()) {
            over.push_back(c.get());
        }
    }
    for (auto* n : over) n->setVisible(false);
    const engine::RgbaImage shown = window.shoot("icon_shown", 2);
    const auto& scene = engine::Director::instance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    auto copy = engine::ImageView::create(icon->getRenderFile(), icon->getRenderFileType());
    const engine::AffineTransform& own = icon->getNodeToWorldTransform();
    const engine::AffineTransform& top = scene->getNodeToWorldTransform();
    const engine::Size size = icon->getContentSize();
    copy->setAnchorPoint({0.5f, 0.5f});
    copy->setPosition(scene->convertToNodeSpace(icon->convertToWorldSpace({size.width / 2, size.height / 2})));
    copy->setScale(own.a / top.a, own.d / top.d);
    copy->setVisible(false);
    scene->addChild(copy, 10000);
    icon->setVisible(false);
    const engine::RgbaImage bare = window.shoot("icon_bare", 2);
    copy->setVisible(true);
    const engine::RgbaImage reference = window.shoot("icon_reference", 2);
    copy->removeFromParent();
    icon->setVisible(true);
    for (auto* n : over) n->setVisible(true);
    ASSERT_TRUE(bare.width == shown.width && reference.width == shown.width && bare.height == shown.height &&
                reference.height == shown.height);

    const auto differs = [](const engine::RgbaImage& p, const engine::RgbaImage& q, int x, int py, int limit) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(p.channel(x, py, c) - q.channel(x, py, c));
        return d > limit;
    };
    int ownInk = 0;
    int matched = 0;
    const int x0 = std::max(0, static_cast<int>(box.getMinX()));
    const int y0 = std::max(0, static_cast<int>(box.getMinY()));
    const int x1 = std::min(shown.width, static_cast<int>(box.getMaxX()));
    const int y1 = std::min(shown.height, static_cast<int>(box.getMaxY()));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int py = shown.height - 1 - y;
            if (!differs(reference, bare, x, py, 90)) continue;
            ++ownInk;
            if (!differs(shown, reference, x, py, 60)) ++matched;
        }
    }
    EXPECT_GT(ownInk, 30) << what << ": its picture draws something";
    EXPECT_GE(ownInk > 0 ? static_cast<double>(matched) / ownInk : 0.0, 0.9) << what << " is drawn at its slot";
}

}  // namespace sceneshots
