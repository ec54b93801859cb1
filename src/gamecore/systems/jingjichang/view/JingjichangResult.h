// Two further ways to show a duel's outcome beside the common result
// screen's openers: the builders of `jingjichangResultMode`, which put a
// result content node (pkResultWin, jjcResultWin) into the result screen's
// content area, and the window "jingjichangresult" with a widening banner,
// a fan that drops in, the captions, the awards and the effect; its close
// areas answer only once the banner has opened.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

class BagSlot;
class Timer;
class ResultNode;
namespace engine {
class ImageView;
class Widget;
}  // namespace engine

class jingjichangResultMode : public ModelSingleton<jingjichangResultMode> {
public:
    void createCrossJJNode(int result, int score, int merit, std::string name);
    std::shared_ptr<ResultNode> openCrossJJResult(engine::Widget& host);
    void createPkNode(int result, int newRank, int oldRank);
    std::shared_ptr<ResultNode> openPkResult(engine::Widget& host);
    void createFriendPkNode(int result, std::int64_t coins);
    std::shared_ptr<ResultNode> openFriendPkResult(engine::Widget& host);

    struct Cross {
        int result = 0;
        int jifen = 0;
        int zhangong = 0;
        std::string name;
    };
    struct Pk {
        int _result = 0;
        int _newRank = 0;
        int _oldRank = 0;
    };
    struct FriendPk {
        int _FriendPkresult = 0;
        std::int64_t _number = 0;
    };
    Cross cross;
    Pk pk;
    FriendPk friendPk;

private:
    friend ModelSingleton;
    jingjichangResultMode() = default;
};

class Jingjichangresult : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::jingjichangresult;
    static constexpr const char* kLayoutPath = "csd/jingjichang/jingjichangresult";
    static constexpr float kShowDelay = 0.1f;
    static constexpr float kBannerGrowth = 20.0f;
    static constexpr float kBannerOpen = 700.0f;

    Jingjichangresult(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    static std::shared_ptr<Jingjichangresult> find();
    // Builds the window hidden (it shows through doAction's delay).
    static std::shared_ptr<Jingjichangresult> build();

    void init(int result, int newRank, int oldRank);
    void initView(int result, std::int64_t coins, bool friendFlag);
    void initCCJView(int result, int score, int merit, const std::string& name, bool friendFlag);
    void doAction(int result);
    void updateData(int result);
    void destroy() override;

    bool opened() const { return opened_; }
    int showtype() const { return showtype_; }
    // A tap on a close area; nothing until the banner has opened.
    void tapClose();

private:
    void closeArena();
    void closeFriend(bool friendFlag);
    void closeCross();
    void setAwards(const std::vector<AwardRecord>& awards, bool friendRow);
    void bannerStep();

    std::shared_ptr<engine::Widget> backdrop_;
    std::shared_ptr<engine::Widget> outcome_;
    std::shared_ptr<engine::Widget> captionPanel_;
    std::shared_ptr<engine::Widget> crossPanel_;
    std::shared_ptr<engine::ImageView> banner_;
    std::shared_ptr<engine::ImageView> title_;
    std::shared_ptr<engine::ImageView> fan_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::function<void()> onClose_;
    Timer* bannerTimer_ = nullptr;
    Timer* showTimer_ = nullptr;
    int showtype_ = 1;
    int result_ = 0;
    float offset_ = 0.0f;
    float bannerWidth_ = 0.0f;
    bool opened_ = false;
};
