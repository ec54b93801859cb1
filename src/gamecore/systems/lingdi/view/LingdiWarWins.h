// The small windows of the territory war: the in-war HUD "lingdiDataWin"
// (mountain-god stone, four spirit stones with their walk buttons, the war
// score and its next award), the live score rank "lingdiWarInfo", the
// declarers list "lingdiGuildList" and the fruit detail frame
// "lingdiFruitDetail" with its record page.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "engine/base/Types.h"
#include "gamecore/systems/lingdi/config/LingdiConfig.h"
#include "gamecore/systems/lingdi/model/LingdiViews.h"

namespace engine {
class Button;
class ListView;
class Text;
}  // namespace engine
class GUIRichText;
class BagSlot;

// What the declarers list opens with: the spot and the point to open beside.
struct LingdiGuildListArgs {
    int sceneId = 0;
    engine::Vec2 pos;
};

class LingdiDataWin : public GUIWindow, public LingdiViews {
public:
    static constexpr const char* kLayout = "lingdi/lingdiDataWin";
    static constexpr int kStones = 4;

    LingdiDataWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    static std::shared_ptr<LingdiDataWin> find();

    void updateFubenInfo(const std::string& shanStoneGuildName, int leftShanBloodPer, std::uint32_t myScore,
                         std::uint32_t leftFubenTime, int curSceneId, int xianlingNum,
                         const std::vector<std::string>& list, int hasAwardFlag) override;
    void updateAward(int awardIndex) override;
    void updateBloodInfo(int percent) override;
    void updateXianling(int index, const std::string& guildName) override;
    void updateShanStone(const std::string& guildName) override;

    int curAwardIndex() const { return curAwardIndex_; }
    bool finished() const { return finished_; }

private:
    static void walkTo(int x, int y);

    std::vector<LingdiScoreAward> scoreAward_;
    std::int64_t curScoreValue_ = 0;
    std::int64_t maxScore_ = 0;
    int curAwardIndex_ = 0;
    bool finished_ = false;
    bool isFirst_ = true;
    std::shared_ptr<engine::Button> lingquBtn_;
    engine::WidgetPtr itemRow_;
    // The award of the next score row.
    std::vector<std::shared_ptr<BagSlot>> awardSlots_;
};

class LingdiWarInfo : public GUIWindow, public LingdiViews {
public:
    static constexpr const char* kLayout = "lingdi/lingdiWarInfo";
    LingdiWarInfo(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    void updateBloodInfo(int percent) override;
    const std::vector<engine::WidgetPtr>& rows() const;

private:
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<GUIRichText> rules_;
};

class LingdiGuildList : public GUIWindow, public LingdiViews {
public:
    static constexpr const char* kLayout = "lingdi/lingdiGuildList";
    LingdiGuildList(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    void updateList(int sceneId, const std::vector<std::string>& names) override;
    const std::vector<engine::WidgetPtr>& rows() const;

private:
    int sceneId_ = 0;
    std::shared_ptr<engine::ListView> list_;
};

// The fruit detail frame: a growth bar and a record page behind a toggle;
// its fields receive no data.
class LingdiRank : public GUIWindow {
public:
    static constexpr const char* kLayout = "lingdi/lingdiFruitDetail";
    LingdiRank(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    bool showingRecord() const { return record_; }

private:
    void toggle();
    bool record_ = false;
};
