// The buff part of an actor: the buffs it carries with their looping
// effects, the poison tint and the three-realms release button; the head
// marks over it; and its see-through look on shield tiles. Owned by its
// actor; the actor's operations of the same names forward here (setBuff and
// removeBuff, which the hero redefines, into the base behaviour below).
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "gamecore/entity/Actor.h"

namespace engine {
class ImageView;
class Label;
class Sprite;
}  // namespace engine

class ActorBuffs {
public:
    // A head mark over the actor as last announced: kind 0 an image id, 1 a text.
    struct HeadMark {
        int readType = 0;
        Value titleType;
    };

    explicit ActorBuffs(Actor& actor) : actor_(actor) {}
    ActorBuffs(const ActorBuffs&) = delete;
    ActorBuffs& operator=(const ActorBuffs&) = delete;

    // ---- buffs ----

    void setBuff(BuffRecord record);
    void updateBuff(BuffRecord record);
    void removeBuff(const BuffRecord& record);
    // Every held buff's effect destroyed, the store emptied.
    void removeAllBuff();
    const std::map<int, BuffRecord>& getBuff() const { return buffs_; }
    const std::shared_ptr<engine::ImageView>& getReleaseButton() const { return buffimage_; }

    // ---- head marks ----

    void addTitle(int readType, Value titleType);
    void removeTitle(int readType);
    void removeTitle();
    const std::optional<HeadMark>& getHeadMark() const { return headMark_; }
    const std::shared_ptr<engine::Sprite>& getTitleSprite() const { return titleSpr_; }
    const std::shared_ptr<engine::Label>& getTitleLabel() const { return titleStr_; }

    // ---- translucency ----

    void translucent();
    void unTranslucent();
    bool isTranslucent() const { return translucent_; }
    void checkTranslucent(float x, float y);

    // The release button leaves the entity layer (it is not under the root).
    void destroy();

private:
    void hideBuffEffect(BuffRecord& record);
    void removeReleaseButton();
    void applyOpacityToParts(std::uint8_t opacity);

    Actor& actor_;
    std::map<int, BuffRecord> buffs_;
    std::optional<HeadMark> headMark_;
    std::shared_ptr<engine::Sprite> titleSpr_;
    std::shared_ptr<engine::Label> titleStr_;
    std::shared_ptr<engine::ImageView> buffimage_;
    bool translucent_ = false;
};
