// The model loads of a player figure's parts. Each part's model loads
// asynchronously under its parent; a delayed part keeps one pending load
// whose delay restarts on every call, so a burst of changes loads only the
// last id. Every load in flight is held here until it completes; its
// completion runs on the figure while the figure lives and is valid, else the
// model is removed. Owned by its figure; the figure's parts start their loads
// through it (Avatar::loads()). Game thread only.
//
//   part          parent            z   load delay     file (frame_res/csb/player/...)
//   body          modelRoot         0   1.5 s (hero 0) human/<id>/act_all.csb
//   weapon        modelRoot         2   2 s            weapon/<id>/act_all.csb
//   wing          modelRoot      5/-1   3.5 s          wing/<id>/act_all.csb
//   mount         root             -5   1 s            mount/<id>/act_all.csb
//   mount mask    root              5   with the mount mount/<id>_1/act_all.csb
//   flying mount  root             -1   none           flyingmount/<id>/act_all.csb
//   fabao         entity layer      -   3 s            fabao/<id>/act_all.csb
//   lingqi        entity layer      -   1 s            pet/<model>/act_all.csb
//   jianqiao      entity layer      -   3 s            jianqiao/<id>/act_all.csb
//   zhanqi        modelRoot         0   none (fresh)   zhanqi/<id>/act_all.csb
// Riding and flying raise modelRoot, so the body and what it wears rise while
// the mounts on root stay.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Avatar;
class Callback;
class CsbFileAction;
namespace engine {
class Node;
}  // namespace engine

class AvatarLoads {
public:
    enum class Part { Body, Weapon, Wing, Mount, Mask, FlyingMount, Fabao, Lingqi, Jianqiao, Zhanqi };
    // The completion of one part's load.
    using Done = void (*)(Avatar& figure, const std::shared_ptr<CsbFileAction>& model, std::optional<int> modelId);

    explicit AvatarLoads(Avatar& figure) : figure_(figure) {}
    AvatarLoads(const AvatarLoads&) = delete;
    AvatarLoads& operator=(const AvatarLoads&) = delete;

    // Starts the asynchronous load under the parent (none: nothing loads).
    void load(Part part, engine::Node* parent, const std::string& path, Done done, bool fresh = false,
              std::optional<int> modelId = std::nullopt);
    // Starts the pending load of a part after the delay: body, weapon and
    // wing under the model root, the mount under the root, the companions on
    // the scene's entity layer.
    void startPending(Callback& timer, float delay, Part part, std::string path, Done done);
    // Removes the loads of the part still in flight.
    void cancel(Part part);
    // Removes every load in flight.
    void cancelAll();
    // The scale of a worn part from the entity-size table, 1 without a row.
    static float upstepScale(int type, int modelId);

private:
    struct Loading {
        Part part;
        std::shared_ptr<CsbFileAction> file;
    };
    void forget(const std::shared_ptr<CsbFileAction>& file);

    Avatar& figure_;
    std::vector<Loading> loading_;
};
