// The value exchange page, one class for both shops: the title, the
// countdown and ceil(n / 4) rows of four goods cells, each with its item,
// prices, purchases left (green while left, red when sold out) and its buy
// button or sold-out mark. The shop instance it is made for decides the
// countdown and whether a buy asks first.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "gamecore/systems/festivalActivity/view/EventPage.h"

class ChaoZhiHuanGouShop;
class BagSlot;
class Popup;

class ChaoZhiHuanGouLayer : public EventPage {
public:
    static constexpr const char* kLayout = "csd/hefuActivity/czhgWin";
    static constexpr const char* kCellLayout = "csd/hefuActivity/czhgItem";
    static constexpr int kPerRow = 4;
    static constexpr float kRowWidth = 830, kRowHeight = 290, kRowScale = 0.92f;

    ChaoZhiHuanGouLayer(ChaoZhiHuanGouShop& shop, const EventPageArgs& args);
    ~ChaoZhiHuanGouLayer() override;
    // Registers the page class of the shop under its instance's class name.
    static void registerPage(ChaoZhiHuanGouShop& shop);

    void update(int curIndex) override;
    void OnClickBtnBuy(int seq, int newPrice);

    std::size_t rows() const;
    // Cell k (1 to 4) of row j (from 1).
    engine::WidgetPtr cell(std::size_t j, int k) const;

private:
    void fillCell(const engine::WidgetPtr& cell, std::size_t position);

    ChaoZhiHuanGouShop& shop_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::shared_ptr<Popup> confirm_;
};
