/*
 * Builds the buttons of a tooltip's column, fits a background plate behind them and sizes the
 * tip's root to what it shows. stackBtn gets its button from createBtn, and plateInBody and both
 * plateColumn forms end in placePlate, which takes the way to make the plate as a function. The
 * shown buttons are read from the node tree at the time of the call, so add, hide or move them
 * first and call the plate function afterwards. Nothing is stored here between calls: the plate is
 * found again by its name under the column's parent.
 */
#include "gamecore/systems/tips/view/TipsButton.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "common/helpers/ResourceHelper.h"
#include "common/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace TipsButton {

std::shared_ptr<engine::Button> createBtn(const std::string& text, std::function<void()> func, bool isShowPoint,
                                          const std::string& name, bool guideClick) {
    const auto root = resourceHelper::loadCSB(kLayout).getNode();
    if (!root) return nullptr;
    auto btn = root->getChildByName<engine::Button>("btn");
    if (!btn) {
        Log::logError("TipsButton: the layout has no button btn", kLayout);
        return nullptr;
    }
    btn->removeFromParent(false);
    btn->setTitleText(text);
    auto click = [fn = std::move(func)](engine::Widget*) {
        // An empty function gives a button whose click does nothing; calling it unchecked would
        // throw std::bad_function_call.
        if (fn) fn();
    };
    if (guideClick) {
        btn->addClickEventListenerInstruction(std::move(click));
    } else {
        btn->addClickEventListenerEx(std::move(click));
    }
    if (auto dot = btn->getChildByName<engine::ImageView>("Image_1")) {
        if (isShowPoint) dot->loadTexture(kRedDotImage);
        dot->setVisible(isShowPoint);
    }
    // With an empty name the button keeps "btn", the name it was found by in the layout.
    if (!name.empty()) btn->setName(name);
    return btn;
}

// nextY belongs to the caller and moves only once a button exists, so a failed one leaves no gap.
// Starting from 8, three calls place buttons at 8, 63 and 118.
std::shared_ptr<engine::Button> stackBtn(engine::Node& panel, float& nextY, const std::string& text,
                                         std::function<void()> func) {
    auto btn = createBtn(text, std::move(func), false);
    if (!btn) return nullptr;
    btn->setAnchorPoint({0, 0});
    btn->setPosition({0, nextY});
    nextY += kStep;
    panel.addChild(btn);
    return btn;
}

namespace {

// The plate under the column's shown buttons, made by `make` at the first
// call; see plateColumn.
void placePlate(engine::Widget& column, float joinX, engine::Node* root,
                const std::function<std::shared_ptr<engine::Widget>()>& make) {
    engine::Node* parent = column.getParent();
    if (!parent) return;
    // Empty until the first shown button: starting from a zero rectangle would stretch the union
    // to the parent's origin.
    std::optional<engine::Rect> box;
    for (const auto& child : column.getChildren()) {
        const auto* btn = dynamic_cast<const engine::Button*>(child.get());
        if (!btn || !btn->isVisible()) continue;
        const engine::Size size = btn->getContentSize();
        // Both corners go through world space into the parent's space, where the plate is placed,
        // so the column's own offset and scale count. The min and abs below keep the rectangle
        // valid if an axis is mirrored.
        const engine::Vec2 low = parent->convertToNodeSpace(btn->convertToWorldSpace({0.0f, 0.0f}));
        const engine::Vec2 high = parent->convertToNodeSpace(btn->convertToWorldSpace({size.width, size.height}));
        const engine::Rect b(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                             std::abs(high.y - low.y));
        box = box ? box->unionWith(b) : b;
    }
    auto plate = parent->getChildByName<engine::Widget>(kPlateName);
    // This return comes before holdShown, so the root keeps its present size when the column has
    // no shown button.
    if (!box) {
        if (plate) plate->setVisible(false);
        return;
    }
    if (!plate) {
        plate = make();
        plate->setName(kPlateName);
        plate->setAnchorPoint({0.0f, 0.0f});
        parent->addChild(plate, column.getLocalZOrder() - 1);
    }
    // The plate starts at the body's edge or further left if the buttons need it. With joinX 300
    // and buttons over x 310 to 450, y 8 to 118, left is min(300, 302) = 300, bottom is 0 and the
    // size is 158 by 126.
    const float left = std::min(joinX, box->getMinX() - kPlateMargin);
    const float bottom = box->getMinY() - kPlateMargin;
    plate->setContentSize({box->getMaxX() + kPlateMargin - left, box->getMaxY() + kPlateMargin - bottom});
    plate->setPosition({left, bottom});
    plate->setVisible(true);
    // Must follow the sizing and showing of the plate, since holdShown measures visible nodes as
    // they stand.
    if (root) holdShown(*root);
}

}  // namespace

// The picture matters only on the call that creates the plate; later calls refit the existing one.
// Capturing it by reference is enough because placePlate runs the function before returning and
// does not keep it.
void plateColumn(engine::Widget& column, float joinX, const std::string& picture, engine::Node* root) {
    placePlate(column, joinX, root, [&picture] {
        auto image = engine::ImageView::create(picture);
        image->setScale9Enabled(true);
        return image;
    });
}

void plateColumn(engine::Widget& column, float joinX, engine::Color3B colour, engine::Node* root) {
    placePlate(column, joinX, root, [colour] {
        auto panel = engine::Layout::create();
        panel->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
        panel->setBackGroundColor(colour);
        panel->setBackGroundColorOpacity(255);
        return panel;
    });
}

void plateInBody(engine::Widget& column, engine::Node& root) {
    engine::Node* body = column.getParent();
    if (!body) return;
    std::string picture;
    for (const auto& child : body->getChildren()) {
        // The first picture with a file wins. On later calls the plate itself may be among these
        // children, which changes nothing, as the picture is then no longer used.
        if (auto* image = dynamic_cast<engine::ImageView*>(child.get()); image && picture.empty()) {
            picture = image->getRenderFile();
        }
    }
    plateColumn(column, body->getContentSize().width, picture, &root);
}

namespace {

// Raises `far` to the furthest right and top corner below `node`, in root's space. A hidden child
// drops its whole subtree, while a child without a size is still searched for sized children.
void reach(const engine::Node& node, const engine::Node& root, engine::Vec2& far) {
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const engine::Size size = child->getContentSize();
        if (size.width > 0 && size.height > 0) {
            for (const engine::Vec2 corner : {engine::Vec2{0.0f, 0.0f}, engine::Vec2{size.width, size.height}}) {
                const engine::Vec2 at = root.convertToNodeSpace(child->convertToWorldSpace(corner));
                far.x = std::max(far.x, at.x);
                far.y = std::max(far.y, at.y);
            }
        }
        reach(*child, root, far);
    }
}

}  // namespace

// The size can shrink as well as grow: a root of 400 by 600 whose parts reach 458 and 520 becomes
// 458 by 520. Parts left of or below the origin add nothing, and a root with nothing shown keeps
// its size.
void holdShown(engine::Node& root) {
    engine::Vec2 far{0.0f, 0.0f};
    reach(root, root, far);
    if (far.x > 0 && far.y > 0 && (far.x != root.getContentSize().width || far.y != root.getContentSize().height)) {
        root.setContentSize({far.x, far.y});
    }
}

}  // namespace TipsButton
