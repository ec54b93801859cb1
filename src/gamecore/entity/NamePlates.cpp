#include "gamecore/entity/NamePlates.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/helpers/RectOverlap.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"

namespace nameplates {

namespace {

engine::Rect worldBox(const engine::Node& node) {
    const engine::Rect box = node.getBoundingBox();
    const engine::Node* parent = node.getParent();
    if (!parent) return box;
    const engine::Vec2 a = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 b = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool shownInScene(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// The plate of a shown figure, unraised; nothing when it shows none.
std::optional<Plate> plateOf(Entity& e, bool hero) {
    const auto& root = e.getRoot();
    const auto& head = e.getHeadRoot();
    if (!root || !head || !head->getParent() || !shownInScene(head.get())) return std::nullopt;
    std::vector<const engine::Node*> nodes;
    e.collectPlateNodes(nodes);
    std::optional<engine::Rect> box;
    for (const auto* node : nodes) {
        const engine::Rect b = worldBox(*node);
        if (b.size.width <= 0.0f || b.size.height <= 0.0f) continue;
        box = box ? box->unionWith(b) : b;
    }
    if (!box) return std::nullopt;
    const engine::Node* modelRoot = head->getParent();
    const float scaleY =
        std::fabs(modelRoot->convertToWorldSpace({0.0f, 1.0f}).y - modelRoot->convertToWorldSpace({0.0f, 0.0f}).y);
    if (!(scaleY > 0.0f)) return std::nullopt;
    Plate plate;
    plate.entity = &e;
    plate.scaleY = scaleY;
    plate.natural = *box;
    plate.natural.origin.y -= e.getHeadLift() * scaleY;
    const engine::Vec2 feet = root->convertToWorldSpace({0.0f, 0.0f});
    plate.footY = feet.y;
    const float halfWidth = e.getEntityModelSize().width * scaleY / 2.0f;
    const float headY = head->getParent()->convertToWorldSpace(head->getPosition()).y -
                        e.getHeadLift() * scaleY;
    if (headY > feet.y) plate.body = {feet.x - halfWidth, feet.y, halfWidth * 2.0f, headY - feet.y};
    plate.hero = hero;
    return plate;
}

}  // namespace

std::vector<float> lifts(std::vector<Plate>& plates) {
    std::stable_sort(plates.begin(), plates.end(), [](const Plate& a, const Plate& b) {
        if (a.hero != b.hero) return a.hero;
        if (a.footY != b.footY) return a.footY < b.footY;
        return a.entity->getHandle() < b.entity->getHandle();
    });
    // What a later plate keeps clear of: the plates placed, and the bodies
    // of the figures standing in front of its own.
    struct Placed {
        engine::Rect box;
        bool body = false;
        float footY = 0.0f;
    };
    std::vector<float> out;
    std::vector<Placed> placed;
    out.reserve(plates.size());
    placed.reserve(plates.size() * 2);
    for (const Plate& plate : plates) {
        float lift = 0.0f;
        if (!plate.hero) {
            const auto inTheWay = [&](const engine::Rect& at, const Placed& p) {
                if (p.body && !(p.footY < plate.footY)) return false;
                return sharesArea(at, p.box);
            };
            // Every step raises the plate past one thing it overlaps, so it
            // ends after at most as many steps as things placed.
            for (std::size_t round = 0; round <= placed.size(); ++round) {
                engine::Rect at = plate.natural;
                at.origin.y += lift;
                const auto covered =
                    std::find_if(placed.begin(), placed.end(), [&](const Placed& p) { return inTheWay(at, p); });
                if (covered == placed.end()) break;
                lift = std::ceil(covered->box.getMaxY() + kGap - plate.natural.getMinY());
            }
        }
        engine::Rect at = plate.natural;
        at.origin.y += lift;
        placed.push_back({at, false, plate.footY});
        if (plate.body.size.height > 0.0f) placed.push_back({plate.body, true, plate.footY});
        out.push_back(lift);
    }
    return out;
}

namespace {

// The union of the world boxes of the shown nodes of the tree that have a
// size (the body, the mount, the wing, the aura, the shadow, the plate).
void unionOfShown(const engine::Node& node, std::optional<engine::Rect>& box) {
    if (!node.isVisible()) return;
    const engine::Size size = node.getContentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        const engine::Rect b = worldBox(node);
        box = box ? box->unionWith(b) : b;
    }
    for (const auto& child : node.getChildren()) unionOfShown(*child, box);
}

}  // namespace

std::optional<engine::Rect> figureBox(Entity& entity) {
    const auto& root = entity.getRoot();
    if (!root || !root->getParent() || !shownInScene(root.get())) return std::nullopt;
    std::optional<engine::Rect> box;
    unionOfShown(*root, box);
    return box;
}

int depthZOrder(float y) {
    const int band = static_cast<int>(std::floor(y / kDepthStep));
    return kFrontZOrder - std::clamp(band, 0, kFrontZOrder - kBackZOrder);
}

void arrangeAll() {
    auto& registry = EntityManager::instance();
    const auto hero = registry.get_player_avatar();
    std::vector<Plate> plates;
    for (const auto& [handle, entity] : registry.get_all_entity()) {
        if (!entity || !entity->isValid()) continue;
        if (const auto& root = entity->getRoot(); root && root->getParent()) {
            const int z = depthZOrder(root->getPosition().y);
            if (root->getLocalZOrder() != z) root->setLocalZOrder(z);
        }
        const bool isHero = hero && static_cast<const void*>(entity.get()) == static_cast<const void*>(hero.get());
        if (auto plate = plateOf(*entity, isHero)) {
            plates.push_back(*plate);
        } else {
            entity->setHeadLift(0.0f);
        }
    }
    const std::vector<float> raised = lifts(plates);
    for (std::size_t i = 0; i < plates.size(); ++i) {
        plates[i].entity->setHeadLift(raised[i] / plates[i].scaleY);
    }
}

}  // namespace nameplates
