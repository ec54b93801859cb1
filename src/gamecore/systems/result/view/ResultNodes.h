// The result content nodes a result screen hosts in its content area:
// `jjcResultWin` (a cross-server duel: opponent, outcome, score, merit),
// `pkResultWin` (an arena challenge with its rank change and awards, or a
// friend duel with its coins; tearing it down ends that fight) and
// `FbFubenResultWin` (a treasure wave dungeon's summary). Each loads its
// own layout into the host view it is built in.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/systems/result/view/ResultNode.h"

class BagSlot;
namespace engine {
class Text;
class Widget;
}  // namespace engine

namespace resultnodes {

// The caption of an arena challenge's outcome (result 0 lost) with or without a rank change.
const char* arenaCaption(int result, bool rankChanged);
// Lays the arena award slots in `row` (x = 225, 100, 355 for the first three,
// vertically centred) or, for a friend duel, one slot at x = 30; the slots
// are kept in `slots`.
void placeAwardRow(engine::Widget& row, const std::vector<AwardRecord>& awards, bool friendRow,
                   std::vector<std::shared_ptr<BagSlot>>& slots);

}  // namespace resultnodes

class jjcResultWin : public ResultNode {
public:
    static constexpr const char* kLayout = "csd/jingjichang/jingjichangResultNode";
    static constexpr float kAfterNameGap = 10.0f;
    // Built into `host`; nothing when the layout cannot be loaded.
    static std::shared_ptr<jjcResultWin> create(engine::Widget& host);
    explicit jjcResultWin(engine::NodePtr root);
    void initView(int result, int score, int merit, const std::string& name);
    void destroy() override;
};

class pkResultWin : public ResultNode {
public:
    static constexpr const char* kLayout = "csd/jingjichang/PkResultNode";
    static constexpr std::array<float, 3> kAwardX{225.0f, 100.0f, 355.0f};
    static constexpr float kFriendAwardX = 30.0f;
    static std::shared_ptr<pkResultWin> create(engine::Widget& host);
    explicit pkResultWin(engine::NodePtr root);
    void initView(int result, int newRank, int oldRank);
    void initFrindView(int result, std::int64_t coins);
    // Ends the fight it shows: the friend duel's exit, or the arena's
    // (39, 22), (39, 1) and (39, 1) again; then hides "countDownWin".
    void destroy() override;

    const std::string& caption() const;
    bool rankShown() const;
    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return slots_; }

private:
    void setAwards(const std::vector<AwardRecord>& awards, bool friendRow);
    std::vector<std::shared_ptr<BagSlot>> slots_;
    bool arena_ = false;
    bool friendDuel_ = false;
};

class FbFubenResultWin : public ResultNode {
public:
    static constexpr const char* kLayout = "csd/fabaofb/result_win";
    static std::shared_ptr<FbFubenResultWin> create(engine::Widget& host);
    explicit FbFubenResultWin(engine::NodePtr root);
    void setData(std::int64_t exp, int result, const std::vector<AwardRecord>& awards, const std::string& passTime);

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
