// The drawing of a smash board, shared by the tab page and the balloon
// window: the eight slots with their hammers, the rare rewards, the price
// and dates, the auto box, the reset and open-all buttons, the player's
// finds and the server's finds in the vertical ticker.
//
// A hammer runs 0.3 s to its slot and back, revealing the reward and
// claiming it at the turn; a board dropped while hammers run claims each
// of their slots at once.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/systems/common/component/VerticalTicker.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"

class BagSlot;
class Popup;

class ZaDanBoard {
public:
    static constexpr float kSlotScale = 0.8f;
    // The hammer's place on its slot, and how far it swings.
    static constexpr engine::Vec2 kHammerOffset{63.0f, 56.0f};
    static constexpr engine::Vec2 kHammerSwing{50.0f, 50.0f};
    static constexpr float kSwingTime = 0.3f;
    static constexpr float kBackTime = 0.15f;

    // `foundWord` the verb of the record texts; `rareRow` the configuration
    // row of the rare rewards.
    ZaDanBoard(engine::NodePtr root, std::string foundWord, int rareRow);
    ~ZaDanBoard();
    ZaDanBoard(const ZaDanBoard&) = delete;
    ZaDanBoard& operator=(const ZaDanBoard&) = delete;

    void updateZaDanView();
    void initNoticeView();
    void insertNewData(const ZaDanFind& record);
    void startAction(int slot, std::int32_t itemId, std::int32_t count);
    // The page is hidden: the ticker stops; running hammers go on.
    void onHide();
    // The board goes: the ticker stops and running hammers claim their slots now.
    void destroy();

    // A tap on unopened slot i, and on the open-all button.
    void clickSlot(int slot);
    void clickOpenAll();
    bool isAuto() const { return isAuto_; }
    bool showing() const { return showing_ > 0; }
    bool slotClickable(int slot) const;
    const VerticalTicker& ticker() const { return ticker_; }
    engine::WidgetPtr widget(std::string_view name) const;

    // The rich text of a find: the finder's name, the verb, the item and count.
    static std::string recordMarkup(const std::string& name, const std::string& verb, std::int32_t itemId,
                                    std::int32_t count);

private:
    engine::NodePtr recordText(const ZaDanFind& f, bool own) const;
    void reveal(int slot, std::int32_t itemId, std::int32_t count);
    void ask(const std::string& text, const char* tipKey, std::function<void()> onOk);

    engine::NodePtr root_;
    std::string word_;
    std::string heroName_;
    std::array<engine::WidgetPtr, GuoQingZaDanModel::kSlots + 1> eggs_{};
    std::array<engine::WidgetPtr, GuoQingZaDanModel::kSlots + 1> hammers_{};
    // Slots whose hammer runs.
    std::array<bool, GuoQingZaDanModel::kSlots + 1> swinging_{};
    std::vector<std::shared_ptr<BagSlot>> slots_;
    VerticalTicker ticker_;
    bool isAuto_ = false;
    int showing_ = 0;
    std::shared_ptr<Popup> prompt_;
};

// A view that draws one board: the model's calls go to it.
class ZaDanBoardView : public ZaDanView {
public:
    void initZaDanView() override {}
    void updateZaDanView() override { board_->updateZaDanView(); }
    void initNoticeView() override { board_->initNoticeView(); }
    void insertNewData(const ZaDanFind& record) override { board_->insertNewData(record); }
    void startAction(int slot, std::int32_t itemId, std::int32_t count) override {
        board_->startAction(slot, itemId, count);
    }
    ZaDanBoard& board() { return *board_; }

protected:
    ~ZaDanBoardView() = default;
    std::unique_ptr<ZaDanBoard> board_;
};
