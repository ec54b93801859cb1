// The mysterystore feature as the client wires it: its modules, handlers, windows and reset steps
// (gamecore/model/Feature.h).
#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "gamecore/model/Feature.h"
#include "gamecore/systems/mysterystore/model/MysteryLimitBuyModel.h"
#include "gamecore/systems/mysterystore/model/MysteryModel.h"
#include "gamecore/systems/mysterystore/view/MysteryStoreWin.h"

namespace {

// A store's window and its preview window, each made over its store's model.
template <typename Model>
std::vector<feature::Window> storeWindows(const MysteryTwin& twin) {
    // Captures nothing: the model is chosen by the template argument, and instance() is called
    // when a window is made, not when this list is built.
    auto store = [](engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param) -> std::shared_ptr<GUIWindow> {
        return std::make_shared<MysteryStoreWin>(Model::instance(), std::move(root), type, std::move(timeline),
                                                 std::move(frame), std::move(param));
    };
    // Holds the table by reference beyond this call. That works because windows() passes the
    // static kMystery and kLimit; a local table would leave the reference dangling.
    auto preview = [&twin](engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param) -> std::shared_ptr<GUIWindow> {
        return std::make_shared<MysteryAwardWin>(twin, std::move(root), type, std::move(timeline), std::move(frame),
                                                 std::move(param));
    };
    // The names come from the same table that the model uses to show, find and hide its windows,
    // so both sides agree on them.
    return {
        feature::Window{twin.window,
                        UIManager::WindowClass{MysteryStoreWin::kLayout, WINDOW_TYPE::NORMAL, 0, store, {}}},
        feature::Window{twin.previewWindow,
                        UIManager::WindowClass{MysteryAwardWin::kLayout, WINDOW_TYPE::NORMAL, 0, preview, {}}},
    };
}

// Both stores' windows and preview windows.
std::vector<feature::Window> windows() {
    // The template argument and the table must name the same store. A mixed pair would register
    // one store's window name over the other store's model.
    auto list = storeWindows<MysteryModel>(MysteryTwin::kMystery);
    auto limit = storeWindows<MysteryLimitBuyModel>(MysteryTwin::kLimit);
    list.insert(list.end(), limit.begin(), limit.end());
    return list;
}

}  // namespace

namespace features {

// The descriptor is built on the first call, which also runs windows(), and later calls return the
// same object. Handlers and resets are listed separately for each model, since the two stores are
// separate singletons. Each reset entry carries the model's exists check next to its fini call, so
// a new store needs its own module, handler and reset entry as well as its windows.
const feature::Descriptor& mysterystore() {
    static const feature::Descriptor descriptor{
        .name = "mysterystore",
        .modules =
            {
                {"gamecore/systems/mysterystore/model/MysteryModel", [] { MysteryModel::instance(); }},
                {"gamecore/systems/mysterystore/model/MysteryLimitBuyModel", [] { MysteryLimitBuyModel::instance(); }},
            },
        .handlers =
            {
                {52, "MysteryModel", "initMysteryProtocol", [] { MysteryModel::instance().initMysteryProtocol(); }},
                {129, "MysteryLimitBuyModel", "initMysteryProtocol",
                 [] { MysteryLimitBuyModel::instance().initMysteryProtocol(); }},
            },
        .windows = windows(),
        .resets =
            {
                {62, "MysteryModel", "fini", &MysteryModel::exists, [] { MysteryModel::instance().fini(); }},
                {94, "MysteryLimitBuyModel", "fini", &MysteryLimitBuyModel::exists,
                 [] { MysteryLimitBuyModel::instance().fini(); }},
            },
    };
    return descriptor;
}

}  // namespace features
