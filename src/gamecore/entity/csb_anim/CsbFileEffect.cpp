/*
 * Plays an effect through its layout node and tints the sprite found inside it. The sprite is
 * looked up when the load ends, before the load-finished function runs, and again on demand while
 * it is missing. Both public ways to play meet in one private step, which skips a name that is
 * already playing.
 */
#include "gamecore/entity/csb_anim/CsbFileEffect.h"

#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "gamecore/customshader/shader_helper.h"

std::shared_ptr<CsbFileEffect> CsbFileEffect::create(engine::Node* parent, std::string path, LoadFinished done) {
    std::shared_ptr<CsbFileEffect> file(new CsbFileEffect(std::move(path), std::nullopt));
    // The empty name: the first play of any name goes ahead.
    file->playingAction_ = std::string();
    if (done) {
        // Weak because the object stores this function itself; a strong pointer would keep it
        // alive forever.
        std::weak_ptr<CsbFileEffect> weak = file;
        file->finished_ = [weak, done = std::move(done)](int code) {
            if (auto self = weak.lock()) done(self, code);
        };
    }
    file->start(parent, false);
    return file;
}

void CsbFileEffect::onLoadAsynFinish(int code) {
    if (isInCache()) return;
    findSprite();
    CsbFile::onLoadAsynFinish(code);
}

void CsbFileEffect::findSprite() {
    sprite_.reset();
    if (!node_ || !node_->getNode()) return;
    auto holder = node_->getNode()->getChildByName("Node");
    if (holder) sprite_ = holder->getChildByName<engine::Sprite>("Sprite_1");
}

const std::shared_ptr<engine::Sprite>& CsbFileEffect::getSprite() {
    // A removed object's sprite belongs to the node's next owner.
    if (!node_) {
        sprite_.reset();
    } else if (!sprite_) {
        findSprite();
    }
    return sprite_;
}

void CsbFileEffect::playByName(std::string_view name, std::optional<bool> loop) {
    play(name, loop, std::nullopt);
}

void CsbFileEffect::playByName(std::string_view name, std::optional<bool> loop, bool visible) {
    play(name, loop, visible);
}

void CsbFileEffect::play(std::string_view name, std::optional<bool> loop, std::optional<bool> visible) {
    // A skipped repeat also leaves the loop flag and the visibility as they were.
    if (name.empty() || !node_ || (playingAction_ && *playingAction_ == name)) return;
    reset();
    const bool looped = loop.value_or(false);
    node_->play(name, looped);
    // Without a visibility the node keeps the one it has.
    if (visible) node_->setVisible(*visible);
    loop_ = looped;
    playingAction_ = std::string(name);
}

void CsbFileEffect::setHSV(float hueOffset) {
    // Only the hue shifts; the other two offsets stay zero. Nothing happens while there is no
    // sprite.
    if (const auto& sprite = getSprite()) sprite->setGLProgramState(shader_helper::AdjustHSV(hueOffset, 0.0f, 0.0f));
}
