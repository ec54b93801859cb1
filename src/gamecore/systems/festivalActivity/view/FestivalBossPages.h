// The festival pages of the boss and the small events: the festival boss
// "辟邪年兽" (FestivalHuGuoChuMoLayer), the dungeon feast (FestivalFbFeastLayer,
// also shown by the server-merge and daily containers), the head-icon exchange
// (FestivalHeadIconExchangeLayer) and the moon-rabbit collection
// (FestivalYueTuCaiBingLayer). Each model registers its page class.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "common/helpers/Timer.h"
#include "gamecore/systems/festivalActivity/model/FestivalFeastmodel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHeadIconExchangeModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalHuGuoChuMoModel.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"

namespace engine {
class Text;
}
// A forward declaration is enough here because the pages keep slots through shared_ptr, which
// needs the full type only where a slot is created.
class BagSlot;
// Held through unique_ptr, so the full template must be visible wherever the owning page is
// destroyed.
template <typename T>
class GUIListView;

// Besides being an event page it implements its model's page view interface, so the model can
// address it without knowing this class.
class FestivalHuGuoChuMoLayer : public EventPage, public HuGuoChuMoPageView {
public:
    static constexpr const char* kLayout = "csd/festivalActivity/festivalHuGuoChuMo";
    explicit FestivalHuGuoChuMoLayer(const EventPageArgs& args);
    static void registerPage();
    void update(int curIndex) override;
    void updateView() override;

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
};

// Rows have a layout of their own, kRowLayout, apart from the page's kLayout.
class FestivalFbFeastLayer : public EventPage, public FeastPageView {
public:
    static constexpr const char* kLayout = "csd/festivalActivity/festivalFbFeast";
    static constexpr const char* kRowLayout = "csd/festivalActivity/festivalFbFeastNode";
    explicit FestivalFbFeastLayer(const EventPageArgs& args);
    static void registerPage();
    void update(int curIndex) override;
    void updatefbFeastTwo(int index) override;
    std::size_t rowCount() const;

private:
    std::string winName_;
};

class FestivalHeadIconExchangeLayer : public EventPage, public HeadIconPageView {
public:
    static constexpr const char* kLayout = "csd/festivalActivity/festivalHeadIconExchangeLayer";
    explicit FestivalHeadIconExchangeLayer(const EventPageArgs& args);
    // Declared here and defined out of line, because list_ points to a type that is incomplete in
    // this header.
    ~FestivalHeadIconExchangeLayer() override;
    static void registerPage();
    // The tab index is ignored: showing the page and a plain refresh do the same work.
    void update(int curIndex) override { refresh(); }
    void refresh() override;
    // Stops the timer when the page is torn down, so no further tick reaches it.
    void destroy() override { timer_.stop(); }
    void clickGet();

private:
    void startCountdown();
    std::unique_ptr<GUIListView<HeadIconTask>> list_;
    Timer timer_;
    double left_ = 0;
};

// Unlike the other three pages it implements no page view interface, so its content is driven
// through update alone.
class FestivalYueTuCaiBingLayer : public EventPage {
public:
    static constexpr const char* kLayout = "csd/festivalActivity/festivalYueTuCaiBing";
    explicit FestivalYueTuCaiBingLayer(const EventPageArgs& args);
    static void registerPage();
    void update(int curIndex) override;

private:
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
