// The spot popup "lueduoWin", beside a tapped territory spot: the spot's
// name in its level colour, the owning sect, the number of declarers and,
// outside the war, the spot's fruit; its two buttons declare war, join or
// defend the running war, tend the own sect's fruit or plunder another's.
// The war flag it opens with fixes its mode for its whole life.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "engine/base/Types.h"
#include "gamecore/systems/lingdi/model/LingdiViews.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class Callback;

class LueduoWin : public GUIWindow, public LingdiViews {
public:
    static constexpr const char* kLayout = "lingdi/lueduoWin";
    static constexpr float kRefreshSeconds = 60.0f;

    // What the map tab opens the popup with.
    struct Args {
        int sceneId = 0;
        std::string guildOwnName = "未占领";
        // The spot's level, shown as its colour.
        int color = 0;
        std::string mountainName;
        engine::Vec2 pos;
        // 3 while the war runs, 1 or 2 before it; none when the map does not know it.
        std::optional<int> flag;
        int mySceneId = 0;
        int nextOccupySceneId = 0;
    };

    LueduoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);
    ~LueduoWin() override;
    static std::shared_ptr<LueduoWin> find();

    void updateFrurit(const SpotFruit& fruit) override;
    void updateBattleNum(int sceneId, int count) override;
    void stopTimer();
    void destroy() override;

    bool refreshPending() const;

private:
    void declare();
    void memberButtons(const SpotFruit& fruit);
    void outsiderButtons(const SpotFruit& fruit);
    void place(engine::Button& button, int where);

    Args args_;
    bool ready_ = false;
    std::shared_ptr<engine::Button> battleBtn_;
    std::shared_ptr<engine::Button> secondBtn_;
    std::shared_ptr<engine::Text> battleNum_;
    std::unique_ptr<Callback> call_;
    float centreX_ = 0.0f;
};
