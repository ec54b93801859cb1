// Fixture of the equipment model tests: the drop fixture (loopback game
// server peer, real registration pass, window manager on the scene) with
// the hero with strengthening open, and a test
// page class that records what the models call on it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/control/MiscCC.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/jinglian/model/jinglianmodel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "tests/support/TipReader.h"
#include "native/net/NetPacket.h"
#include "tests/drops/DropsTest.h"
#include "tests/support/BagItems.h"

namespace equiptest {

using dropstest::Body;

// A page that offers every operation the models call and records the calls.
class RecordingPage : public EquipBaseLayer,
                      public EquipLayerEquipList,
                      public EquipLayerCurItem,
                      public EquipLayerResult,
                      public EquipLayerUpdateUI,
                      public EquipLayerItemCount,
                      public EquipLayerGemList,
                      public EquipLayerUpQuality,
                      public EquipLayerUpStage {
public:
    // Static, because the window creates the pages itself and a test holds no pointer to them. The
    // entries outlive the pages, and calls of different methods land in one list, so their
    // relative order can be checked. It also means they carry over from test to test unless
    // reset() clears them.
    static inline std::vector<std::string> calls;
    // What getCurItem() answers on every recording page; null stands for a page with no piece
    // selected.
    static inline std::shared_ptr<UserItem> selected;
    // A call without a slot is kept as an empty optional, so "called with nothing" can be told
    // from "not called", which leaves the list empty.
    static inline std::vector<std::optional<int>> beginTypes;

    RecordingPage() : view_(engine::Node::create()) { calls.push_back("made"); }
    engine::NodePtr getView() const override { return view_; }
    void setBeginType(std::optional<int> slot) override { beginTypes.push_back(slot); }
    void destroy() override { calls.push_back("destroy"); }
    void createEquipList() override { calls.push_back("createEquipList"); }
    std::shared_ptr<UserItem> getCurItem() const override { return selected; }
    void runResultAction(bool success) override { calls.push_back(success ? "success" : "failure"); }
    void updateUI() override { calls.push_back("updateUI"); }
    void updateItemCount() override { calls.push_back("updateItemCount"); }
    void showGemstoneList(int hole) override { calls.push_back("showGemstoneList " + std::to_string(hole)); }
    void onSelectHold(int hole) override { calls.push_back("onSelectHold " + std::to_string(hole)); }
    void onResultUpQuality() override { calls.push_back("onResultUpQuality"); }
    void onResultUpStage() override { calls.push_back("onResultUpStage"); }

private:
    engine::NodePtr view_;
};

// A page that offers nothing beyond its view.
class BarePage : public EquipBaseLayer {
public:
    BarePage() : view_(engine::Node::create()) {}
    engine::NodePtr getView() const override { return view_; }

private:
    engine::NodePtr view_;
};

// Both SetUp and TearDown walk this list, so a class name added here is registered and
// unregistered again without further changes.
inline constexpr const char* kPageClasses[] = {"EquipStrongWin", "EquipUpQualityLayer", "EquipUpStageLayer",
                                                "EquipGemstoneWin", "SwallowWin",         "jinglianWin",
                                                "EquipZhuLingLayer"};

// Templates of the shipped item tables: slot types 1, 2, 3 and 7.
inline constexpr int kWeapon = 100;
inline constexpr int kClothes = 130;
inline constexpr int kHat = 131;
inline constexpr int kNecklace = 135;

class EquipTest : public dropstest::DropsTest {
protected:
    // The base fixture comes first, since the steps below use its directory and layout helper. The
    // tables are reloaded before reset() touches the models.
    void SetUp() override {
        DropsTest::SetUp();
        ItemConfig::reload();
        EquipConfig::reload();
        EquipZhuLingModel::reload();
        reset();
        // The item tooltips the pages' slots open.
        if (!std::filesystem::exists(dir.path() / "res/ui/bag")) useShippedLayouts("res/ui/bag");
        // A registered page class goes before the window's own: the
        // recording pages take the tabs.
        for (const char* name : kPageClasses) {
            // The factory makes a new page per call, so pages share nothing but the static
            // records. A derived fixture that wants a real page under one of these names has to
            // register it after this loop, as GemTest does by calling this SetUp first.
            EquipBaseWin::registerLayer(name, [] { return std::make_unique<RecordingPage>(); });
        }
    }
    void TearDown() override {
        // The windows go while the page classes are still registered and before reset(). Closing a
        // page may record "destroy", and reset() then wipes that entry so that the next test
        // starts with empty records.
        UIManager::instance().reset();
        for (const char* name : kPageClasses) EquipBaseWin::unregisterLayer(name);
        reset();
        DropsTest::TearDown();
    }
    // The models are singletons that outlive a test, so this runs at both ends: before a test
    // against leftovers, after it so that nothing is left to the next fixture.
    static void reset() {
        auto& m = model();
        m.fini();
        m.getEquiInfo().clear();
        m.setStrongMessage({});
        m.forgetStrongRequests();
        EquipZhuLingModel::instance().SetEquipInfoList(std::nullopt);
        jinglianmodel::instance().setStateData(std::nullopt);
        TipsModel::instance().fini();
        CenterNotice::clearAll();
        RecordingPage::calls.clear();
        RecordingPage::selected.reset();
        RecordingPage::beginTypes.clear();
    }
    static EquipModel& model() { return EquipModel::instance(); }

    // The hero at the level with strengthening open (unless told otherwise),
    // bound coin and VIP level as given.
    std::shared_ptr<PlayerAvatar> player(int level = 60, bool strong = true, std::int64_t coin = 100000, int vip = 0) {
        auto h = heroFigure();
        h->setLevel(level);
        // The whole word is assigned, not one bit added, so the other systems of this word are
        // closed. With strong false the word is 0 and strengthening is closed too.
        h->openWords().setSystemOpenL(strong ? (1 << SystemIDS::isQiangHua) : 0);
        h->openWords().setSystemOpenH(0);
        h->purse().setBindCoin(coin);
        h->setVIP(vip);
        return h;
    }

    // Each call makes a new record, so two calls with equal arguments give pieces that are alike
    // but not the same object; the suit window tests depend on that. The casts cut silently:
    // itemId has 16 bits (40201 fits, 65536 would become 0), strong and colorLv have 8 (180 fits,
    // 256 would become 0).
    static std::shared_ptr<UserItem> piece(std::int64_t series, int itemId, int strong = 0, int colorLv = 0) {
        auto u = std::make_shared<UserItem>();
        u->series = series;
        u->itemId = static_cast<std::uint16_t>(itemId);
        u->strong = static_cast<std::uint8_t>(strong);
        u->colorLv = static_cast<std::uint8_t>(colorLv);
        u->count = 1;
        u->flag = 8;
        // Four holes, where 0 means empty; any other value is the item id of the gem set there.
        u->holes.assign(4, 0);
        return u;
    }
    // Uses the record's own serializer, so the tests hold no second description of the wire layout
    // that could drift from it.
    static Body record(const UserItem& u) {
        native::NetPacket p;
        u.write_pack(p);
        return Body().raw(p.data());
    }
    // Brings the worn list in as server message (7, 3) instead of setting it on the model: one
    // count byte, then the records back to back. Three pieces start with the byte 3. The count is
    // a single byte, so 256 pieces would announce 0.
    void wornList(const std::vector<std::shared_ptr<UserItem>>& pieces) {
        Body b;
        b.u8(static_cast<std::uint8_t>(pieces.size()));
        for (const auto& p : pieces) b.raw(record(*p).bytes());
        deliver(7, 3, b);
    }
    // Keeps the model's own order, so a test can check the order as well as the content.
    static std::vector<std::int64_t> worn() {
        std::vector<std::int64_t> out;
        for (const auto& r : model().getEquiInfo()) out.push_back(r->series);
        return out;
    }
    // Puts a stack into the bag and returns the bag's own record.
    static std::shared_ptr<UserItem> inBag(const std::shared_ptr<UserItem>& stack) {
        // The model hands out its list as const. The cast and the reference make the push land in
        // that very list and not in a copy. Only the list changes here, so a test with a page
        // already open refreshes the page itself.
        auto& bag = const_cast<ItemModel::BagList&>(ItemModel::instance().getAllBagItem());
        bag.push_back(stack);
        return stack;
    }
    static void stock(int itemId, int count) { testsupport::holdItems(itemId, count); }
    // An empty string means that no notice is up.
    static std::string lastNotice() { return CenterNotice::current().value_or(""); }

    std::shared_ptr<EquipBaseWin> openWindow(int tab = 1) {
        // The item tooltips the pages' slots open.
        if (!std::filesystem::exists(dir.path() / "res/ui/bag")) useShippedLayouts("res/ui/bag");
        // The cast gives null when no window came up or it is of another type; the tab is then
        // left alone and the caller gets the null.
        auto win = std::dynamic_pointer_cast<EquipBaseWin>(UIManager::instance().showWindow(EquipBaseWin::kWindowName));
        if (win) win->openTab(tab);
        return win;
    }
};

}  // namespace equiptest
