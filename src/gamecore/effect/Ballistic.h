// A flying skill effect (a skill's "ballistic" event): the effect file of the
// record's id, turned along `rotate` (degrees clockwise from up; the art faces
// right), leaves (x, y) on its own node under the parent and flies
// `moveDistance` pixels in a straight line at `moveSpeed` pixels a second,
// looping its action; on arrival it removes its animation and itself.
//
// It follows the effect settings for the caster only: no id is exempt and
// the crowd rule does not apply. It flies once its file is ready, whether the
// node came from the file cache or from a fresh load; a load that fails
// leaves nothing behind. Game thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

class Actor;
class CsbFileEffect;

class Ballistic : public std::enable_shared_from_this<Ballistic> {
public:
    // A ballistic whose file has not loaded by then is destroyed.
    static constexpr float kLoadLimitSeconds = 10.0f;

    struct Record {
        int id = 0;
        float moveSpeed = 0.0f;
        float rotate = 0.0f;
        float moveDistance = 0.0f;
        // Carried along, not used.
        float ypos = 0.0f;
    };

    // The ballistic, or none when effects are not shown for the caster or
    // there is no parent. `facing` and `targetHeight` are not used.
    static std::shared_ptr<Ballistic> create(engine::Node* parent, const Record& record, float x, float y, int facing,
                                             float targetHeight, const std::shared_ptr<Actor>& entity);

    void destroy();
    bool isDestroyed() const { return destroyed_; }
    const Record& getRecord() const { return record_; }
    // The ballistic's own node; none once destroyed.
    const std::shared_ptr<engine::Node>& getRoot() const { return root_; }
    const std::shared_ptr<CsbFileEffect>& getFile() const { return file_; }
    // The start and the end of the flight, and its seconds.
    engine::Vec2 getFrom() const { return from_; }
    engine::Vec2 getTo() const { return to_; }
    float getFlightSeconds() const { return seconds_; }
    bool isFlying() const { return flying_; }

    // The ballistics not destroyed yet, oldest first.
    static std::vector<std::shared_ptr<Ballistic>> live();
    // Destroys every ballistic in flight.
    static void destroyAll();

    Ballistic() = default;

private:
    void onLoaded(const std::shared_ptr<CsbFileEffect>& file, int code);

    Record record_;
    engine::Vec2 from_;
    engine::Vec2 to_;
    float seconds_ = 0.0f;
    std::string action_;
    bool flying_ = false;
    bool destroyed_ = false;
    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<CsbFileEffect> file_;
    Callback arrival_;
};
