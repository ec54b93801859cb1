// An item or a sum of money lying on the ground (entity type 99): its icon at
// 0.6 scale with the item's name over it in the quality colour, a looping
// glow from quality 4 on, and the pick request to the server.
//
// A drop asks to be picked up 10 s after its look is set, when the hero
// touches it, and once more when it is destroyed unless the server has
// confirmed the pick (setIsGet). Without a hero nothing is sent.
//
// A money drop (item id 0) has no item row: it shows the money icon, an empty
// label in white and no glow (the item table logs the missing row once).
//
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/entity/Entity.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class CsbFileEffect;

// The kinds of drop.
struct DropType {
    static constexpr int Type_Buff = 0;
    static constexpr int Type_Money_1 = 1;
};

class DropItem : public Entity {
public:
    // The killer, team and sect the scene drop model hands over.
    struct Data {
        std::int64_t killerId = 0;
        std::int64_t teamId = 0;
        std::int64_t guildId = 0;
    };

    static constexpr float kPickCountSeconds = 10.0f;
    static constexpr float kIconScale = 0.6f;
    static constexpr int kGlowQuality = 4;
    static constexpr int kGlowEffect = 49;

    DropItem(std::int64_t handle, int entityType) : Entity(handle, entityType) {}

    // Builds the icon, the name label and the glow, then starts the countdown.
    void setDropModel(int dropType, int itemId, int moneyType);
    void setRect(engine::Size size) { collisionRect_ = size; }
    const engine::Size& getRect() const { return collisionRect_; }
    // The 10-second countdown; it asks for the pick once when it runs out.
    void startPickCount();
    bool isPickCountRunning() const { return tickTimer_ && !tickTimer_->isIdle(); }
    // Asks the server for the pick (when the hero exists).
    void doPickItem();
    // The hero touched the drop.
    void attachItem() { doPickItem(); }
    int getDropType() const { return dropType_; }
    // Places the drop at the scene point of the map position.
    void showFallEfffect(float ignored, float mapX, float mapY);
    std::optional<engine::Vec2> getPos() const override;
    const std::string& getItemSrc() const { return src_; }
    void setData(Data data) { data_ = data; }
    const Data& getData() const { return data_; }
    // The server confirmed the pick.
    void setIsGet() { isGet_ = true; }
    bool getIsGet() const { return isGet_; }

    const std::shared_ptr<engine::Sprite>& getIcon() const { return icon_; }
    const std::shared_ptr<engine::Label>& getDropNameLabel() const { return nameLabel_; }
    const std::shared_ptr<CsbFileEffect>& getDropItemEffect() const { return dropItemEffect_; }

    // Stops the countdown, asks for the pick once more unless confirmed,
    // removes the glow, then the entity's destroy.
    void destroy() override;

private:
    int dropType_ = DropType::Type_Buff;
    engine::Size collisionRect_;
    std::string src_;
    std::shared_ptr<engine::Sprite> icon_;
    std::shared_ptr<engine::Label> nameLabel_;
    std::shared_ptr<CsbFileEffect> dropItemEffect_;
    std::unique_ptr<Timer> tickTimer_;
    bool isGet_ = false;
    std::optional<engine::Vec2> fallPos_;
    Data data_;
};
