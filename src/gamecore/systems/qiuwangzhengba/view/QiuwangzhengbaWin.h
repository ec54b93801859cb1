// The winter contest's window "QiuwangzhengbaWin": the skiing distance with
// its bar to the next stage, the current pool (one large and ten small
// slots) and the next stage reward, the free, ten and fifty draws with a
// roulette of a little over 3 s (skipped when the player chose so), the two
// rank lists with the rank rewards, and the time left in the event.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/act_reward_display/model/DrawRoulette.h"
#include "gamecore/systems/qiuwangzhengba/model/QiuwangzhengbaModel.h"

class BagSlot;
class CsbFileEffect;
class Timer;
namespace engine {
class Button;
class ListView;
class LoadingBar;
class Text;
class Widget;
}  // namespace engine

class QiuwangzhengbaWin : public GUIWindow, public QiuwangzhengbaModel::Views {
public:
    static constexpr const char* kLayout = "qiuwangzhengba/QiuwangzhengbaWin";
    static constexpr float kBarLength = 622;
    static constexpr int kPoolSlots = 11, kStageSlots = 3, kFrameEffect = 2;

    QiuwangzhengbaWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);

    void updateScoreAndFreeBtn() override;
    void updateAllRankList() override;
    void updateFirstRankList() override;
    void ShowReward() override;
    void destroy() override;

    void OnClickBtnGetTen();
    void OnClickBtnGetFifty();
    void PlayLotteryAnim(int kind);
    void SetSelectItem(int index);
    void onClickTabBtn1();
    void onClickTabBtn2();

    // The bar's percent and the distance text for a score.
    struct Bar {
        float percent = 0;
        std::string needText;
    };
    static Bar barFor(int score, const QiuwangzhengbaModel::PoolResult& pool);
    static std::string rankText(int rank);
    static std::string bandText(int min, int max);

    bool animating() const { return roulette_.running(); }
    std::optional<int> selected() const { return selected_; }
    std::optional<int> curBtnIndex() const { return cur_btn_index_; }
    const std::shared_ptr<BagSlot>& poolSlot(int i) const { return pool_[static_cast<std::size_t>(i - 1)]; }
    const std::shared_ptr<BagSlot>& stageSlot(int i) const { return stage_[static_cast<std::size_t>(i - 1)]; }

private:
    void initPanel();
    void applyFree(int left);
    void updateRewardsList();
    void rebuildRanks(engine::ListView& list, const std::vector<QiuwangzhengbaModel::RankEntry>& entries);
    engine::WidgetPtr createRankItem(const QiuwangzhengbaModel::RankEntry& e, int position);
    engine::WidgetPtr createRewardItem(const QiuwangzhengbaModel::RankBand& band);

    std::shared_ptr<engine::Button> btnFree_, btnTen_, btnFifty_, tab1_, tab2_;
    std::shared_ptr<engine::Widget> poolPanel_, stagePanel_, layoutFree_, barPoint_, rankModel_, rewardModel_, panel1_,
        panel2_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<engine::Text> freeRemain_, remain_;
    std::shared_ptr<engine::ListView> firstList_, allList_, rewardList_;
    std::array<std::shared_ptr<BagSlot>, kPoolSlots> pool_{};
    std::array<std::shared_ptr<BagSlot>, kStageSlots> stage_{};
    std::vector<std::shared_ptr<BagSlot>> rowSlots_;
    std::shared_ptr<CsbFileEffect> frame_;
    std::optional<int> selected_;
    std::optional<int> cur_btn_index_;
    int num_10_ = 0, num_50_ = 0;
    DrawRoulette roulette_;
    Timer* leftTimer_ = nullptr;
};
