// Fixture of the tooltip tests: the control fixture (headless director, the
// client's socket on a loopback game-server peer, every handler registered,
// a hero), the window manager on the test scene, the shipped tooltip
// layouts, and item tables of the test's own: one template of each kind the
// router and the buttons tell apart.
//
// The equipment-kind windows are stand-ins of the test (TestTip): they
// implement every tooltip interface and record what the router and the
// button builder hand them, so the routing is checked apart from the
// windows' contents.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ResourcePaths.h"
#include "common/helpers/EngineGlobal.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/tips/config/SpecialTipConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsButton.h"
#include "gamecore/systems/tips/view/TipsWindow.h"
#include "outside/MountModel.h"
#include "tests/control/ControlTest.h"
#include "tests/support/BagItems.h"

namespace tipstest {

using testsupport::SentFrame;

// Template ids of the fixture page (page 0).
inline constexpr int kStone = 101;       // material, used directly, sells for 100
inline constexpr int kGem = 102;         // attack gem
inline constexpr int kStrongStone = 103; // strengthen material (type 87)
inline constexpr int kRefineStone = 104; // type 87 and a refine stone
inline constexpr int kPayPack = 105;     // a gift pack paid for first (50 yuanbao)
inline constexpr int kFashion = 106;     // fashion token (link to the fashion window)
inline constexpr int kCompound = 107;    // has a compound recipe costing 1000 bound coin
inline constexpr int kNoOperate = 108;   // a kind without tooltip buttons
inline constexpr int kSword = 201;       // weapon, attack 120, ascension 3 needed
inline constexpr int kWornSword = 202;   // weapon, attack 100
inline constexpr int kHat = 203;         // hat
inline constexpr int kMountGear = 250;   // mount gear (type 50)
inline constexpr int kChildGear = 270;   // child gear (type 70)
inline constexpr int kSealGear = 275;    // curse-seal gear (type 177)
inline constexpr int kGuardian = 280;    // guardian gear
inline constexpr int kMountLook = 290;   // special item: a mount look
inline constexpr int kMountPill = 109;   // upgrade pill of the mount line
inline constexpr int kMountShape = 110;  // opens the mount line's activation prompt
inline constexpr int kSuitBox = 111;     // special item: a fashion suit, no attributes
// The one id that lies outside page 0; its template is written to StdItems100.json.
inline constexpr int kVipCard = 50004;

// Values for UserItem::flag, each a single bit. A piece with flag 0 is neither bound nor
// identified, which is how the tests ask for the identify window.
inline constexpr int kBound = 1;
inline constexpr int kIdentified = 8;

// Creates missing folders and replaces a file that is already there. The stream is a temporary and
// closes at the end of its statement, so a table can be read as soon as this returns.
inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The tables refer to each other by the ids above: the recipe of 107 yields 101, the refine table
// names 104 and the one-key exceptions name 108. Whoever changes an id constant has to change it
// in each of these tables too.
inline void writeTables(const std::filesystem::path& root) {
    // Expected values in the tests come from here. kWornSword carries attribute 5 with 100, which
    // the comparison test reads back, and the condition 5 with value 3 on kSword is its ascension
    // need. The hat has another type than the swords, so a worn sword leaves it with nothing to be
    // compared to.
    writeFile(root / "res/data/config/item/StdItems0.json", R"({
      "101": {"name": "灵石", "color": 2, "icon": 101, "type": 100, "level": 1, "link": -1, "dealPrice": 100,
              "dealType": 0, "desc": "{c=00ff00}可用于合成", "getPath": "{c=ffff00}商城购买"},
      "102": {"name": "攻击宝石", "color": 1, "icon": 102, "type": 181, "level": 1, "link": -1},
      "103": {"name": "强化石", "color": 1, "icon": 103, "type": 87, "level": 1, "dealPrice": 10},
      "104": {"name": "精炼石", "color": 3, "icon": 103, "type": 87, "level": 1},
      "105": {"name": "宝箱", "color": 4, "icon": 101, "type": 100, "level": 1, "link": -1},
      "106": {"name": "霓裳", "color": 4, "icon": 101, "type": 228, "level": 1, "link": 32},
      "107": {"name": "灵石碎片", "color": 1, "icon": 101, "type": 100, "level": 1},
      "108": {"name": "令牌", "color": 1, "icon": 101, "type": 240, "level": 1, "link": -1, "dealPrice": 5},
      "109": {"name": "坐骑直升丹", "color": 4, "icon": 101, "type": 251, "level": 1, "link": 41},
      "110": {"name": "幻形卡", "color": 4, "icon": 101, "type": 100, "level": 1, "link": 43},
      "111": {"name": "霓裳礼盒", "color": 4, "icon": 101, "type": 100, "level": 1},
      "201": {"name": "流光剑", "color": 3, "icon": 102, "type": 1, "level": 10,
              "staitcAttrs": [{"type": 5, "value": 120}], "conds": [{"cond": 1, "value": 1}, {"cond": 5, "value": 3}]},
      "202": {"name": "青锋剑", "color": 2, "icon": 102, "type": 1, "level": 10, "staitcAttrs": [{"type": 5, "value": 100}]},
      "203": {"name": "铁盔", "color": 2, "icon": 102, "type": 3, "level": 10, "staitcAttrs": [{"type": 7, "value": 40}]},
      "250": {"name": "坐骑鞍", "color": 4, "icon": 103, "type": 50, "level": 3, "staitcAttrs": [{"type": 3, "value": 500}]},
      "270": {"name": "童子冠", "color": 3, "icon": 103, "type": 70, "level": 1, "staitcAttrs": [{"type": 3, "value": 50}]},
      "275": {"name": "咒印符", "color": 3, "icon": 103, "type": 177, "level": 1},
      "280": {"name": "守护灵器", "color": 4, "icon": 103, "type": 11, "level": 1},
      "290": {"name": "踏云驹", "color": 5, "icon": 101, "type": 241, "level": 1,
              "staitcAttrs": [{"type": 3, "value": 900}, {"type": 5, "value": 80}]}
    })");
    writeFile(root / "res/data/config/item/StdItems100.json",
              R"({"50004": {"name": "月卡", "color": 4, "icon": 101, "type": 100, "level": 1}})");
    // The 50 here is the price in yuanbao that makes kPayPack a pack paid for first.
    writeFile(root / "res/data/config/item/StaticAwardConfig.json",
              R"({"105": {"item_id": 105, "award": [], "conditiontype": 3, "condition2type": 3, "condition2value": 50}})");
    // Five pieces of 107 and 1000 coin give one 101; the compose window test reads the count and
    // both names back.
    writeFile(root / "res/data/config/item/CompoundConf.json",
              R"({"107": {"needItemId": 107, "needItemCount": 5, "compoundId": 101,
                          "needMoney": {"count": 1000, "type": 0}, "sucPer": 100}})");
    // Naming 104 as a refine stone is what sets it apart from 103, which has the same type 87.
    writeFile(root / "res/data/config/equip/EquipJingLianGeneralConf.json",
              R"({"addAttrConf": [{"attrType": 5, "attrValue": 30, "refineStoneId": 104}]})");
    // Lists the mount look 290, the shape card 110 and the suit box 111. The first two share item
    // type 6 although their templates are of different types.
    writeFile(root / "res/data/config/special/specialItem.json",
              R"([{"itemId": 290, "itemType": 6, "modelId": [3001]}, {"itemId": 110, "itemType": 6, "modelId": [3002]},
                  {"itemId": 111, "itemType": 1, "modelId": [1008, 2008]}])");
    // Read once per program (the fashion table is never reloaded): every test writes the same.
    writeFile(root / "res/data/config/fashion/fashionConf.json",
              R"([{"id": 4, "name": "流云霓裳", "type": 1, "attrs": [], "modelId": [{"modId": 1008, "sex": 0}],
                   "way": 0, "cond": [106], "link": 0, "starConf": []}])");
    // Keeps two stacks of kNoOperate from being offered for one-key use.
    writeFile(root / "res/data/config/monster/entitySizeConfig.json", R"({"onekeyItemIdExcept": [108]})");
}

// A stand-in tooltip window of an equipment kind: it records what it is given.
class TestTip : public GUIWindow,
                public TipsDataWindow,
                public TipsButtonHost,
                public TipsComparable,
                public TipsGearWindow,
                public TipsEquipWindow,
                public TipsIdentifyWindow {
public:
    using GUIWindow::GUIWindow;
    using GUIWindow::setData;

    // What one addBtn call handed over, kept so that a test can check the title, dot and name and
    // run the click itself.
    struct Button {
        std::string label;
        TipsClick click;
        bool redDot = false;
        std::string name;
    };

    // Keeps the arguments as they came and counts the call, so a test can tell an empty argument
    // from a window that was not filled at all.
    void setData(std::shared_ptr<UserItem> record, int slotIndex, std::optional<int> itemId,
                 std::optional<TipsStatus> status) override {
        this->record = std::move(record);
        this->slotIndex = slotIndex;
        this->itemId = itemId;
        this->status = status;
        ++fills;
    }
    // Builds a real button without a handler, for lookups by name, and keeps the click callback in
    // the record, where click() runs it. The record is added even if no widget could be made, so
    // positions in buttons and widgets need not match.
    void addBtn(const std::string& label, TipsClick click, bool redDot, const std::string& name) override {
        auto button = TipsButton::createBtn(label, nullptr, redDot, name);
        if (button) widgets.push_back(button);
        buttons.push_back({label, std::move(click), redDot, name});
    }
    void setWearEquipAttrs(const std::vector<Attr>& attrs) override { wornAttrs = attrs; }
    // Only the id is set: the record stays null and fills does not grow, which tells the id-only
    // view from a filled one.
    void setDataByItemId(int id) override { itemId = id; }
    void showPutOnTap() override { putOnTap = true; }
    void isShowStrong(bool flag) override { showStrong = flag; }
    // The template view's form of setData, with two more flags. It goes through the shorter form
    // first, so fills counts both ways of filling.
    void setData(std::shared_ptr<UserItem> r, int slot, std::optional<int> id, std::optional<TipsStatus> s,
                 bool legend, bool wash) override {
        setData(std::move(r), slot, id, s);
        flags = {legend, wash};
    }
    void hideButton() override { buttonsHidden = true; }
    void onTestClick() override { ++identifyClicks; }
    // Returns the first widget of that name, or nullptr if no button was added under it. The guide
    // reaches the equip button through this.
    std::shared_ptr<engine::Button> getInstructionChild(const std::string& name) const override {
        for (const auto& w : widgets) {
            if (w->getName() == name) return w;
        }
        return nullptr;
    }

    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& b : buttons) out.push_back(b.label);
        return out;
    }
    // Clicks the button of that label with the window's record.
    bool click(const std::string& label) {
        // The first button of that label wins. The item id is taken from the record and is 0 for a
        // window opened without one.
        for (const auto& b : buttons) {
            if (b.label == label) return b.click(TipsClickArgs{record, record ? record->itemId : 0, 0});
        }
        // The false returned below also means that the tooltip closes, so a missing label is
        // reported as a failure of its own; otherwise a test expecting false would pass.
        ADD_FAILURE() << "no button " << label;
        return false;
    }

    std::shared_ptr<UserItem> record;
    // -1 stands until the router passes a slot, so a slot of 0 can be told from none.
    int slotIndex = -1;
    std::optional<int> itemId;
    std::optional<TipsStatus> status;
    int fills = 0;
    // In the order the builder added them; the tests compare whole label lists, so that order is
    // part of what they check.
    std::vector<Button> buttons;
    // Holds the widgets alive: createBtn returns them without a parent, and nothing else in this
    // window keeps them.
    std::vector<std::shared_ptr<engine::Button>> widgets;
    std::vector<Attr> wornAttrs;
    bool putOnTap = false;
    bool showStrong = false;
    bool buttonsHidden = false;
    // The legend and wash flags of the template view, in that order.
    std::pair<bool, bool> flags{false, false};
    int identifyClicks = 0;
};

// Models, tables and window manager are shared by the whole program, so each test sets them up
// afresh and gives them back afterwards. A test only has to fill the bag, the worn pieces and the
// features it needs.
class TipsTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        // The base comes first because its scene is used further down, when the window manager is
        // switched to it.
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/bag", "res/ui/csd/bag", "res/ui/common", "res/ui/mall", "res/ui/csd/skill",
                                 "res/ui/csd/equip"}) {
            useShippedLayouts(folder);
        }
        // Remembered before the root is changed, both to copy shipped tables from it and to
        // restore it in TearDown.
        oldTables_ = ResourcePaths::root();
        writeTables(tables_.path());
        // An empty root stands for the current directory when the shipped tables are looked for.
        const auto shipped = oldTables_.empty() ? std::filesystem::current_path() : oldTables_;
        for (const char* table : {"res/data/config/bag/BagConfig.json", "res/data/config/equip/EquipStages.json",
                                  "res/data/config/equip/EquipValuation.json",
                                  "res/data/config/bag/BagItemSortConfig.json"}) {
            // A shipped table that is not there is skipped and the test runs without it.
            if (!std::filesystem::exists(shipped / table)) continue;
            std::filesystem::create_directories((tables_.path() / table).parent_path());
            std::filesystem::copy_file(shipped / table, tables_.path() / table,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // The root has to point to the temporary folder before the reload; the other way round the
        // configs would be read again from the shipped tables.
        ResourcePaths::setRoot(tables_.path());
        reloadTables();
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        for (const char* name : {winnames::equipTips, winnames::undefineTipsWin, winnames::upstepEquipTips,
                                 winnames::ChildEquipTips, winnames::ZhouYinEquipTips, winnames::LingqiTip}) {
            ui.registerWindow<TestTip>(name, "common/standInWin");
        }
        engineglobal::reset();
        engineglobal::load();
        resetModels();
        player = heroFigure();
        // Lets a test read the last notice and know that it was raised by its own calls.
        CenterNotice::clearAll();
    }

    // Goes back in steps: the models are reset while the window manager still stands, since an
    // open overlay hangs on its UI root. The old root is set before the reload, so that later
    // tests read the tables they expect.
    void TearDown() override {
        resetModels();
        UIManager::instance().reset();
        ResourcePaths::setRoot(oldTables_);
        reloadTables();
        engineglobal::reset();
        ControlTest::TearDown();
    }

    // These configs keep what they have read, so a change of the root reaches them only through a
    // reload. It is therefore called after each setRoot.
    static void reloadTables() {
        ItemConfig::reload();
        SpecialTipConfig::reload();
        MonsterConfig::reload();
    }

    static void resetModels() {
        TipsModel::instance().fini();
        EquipModel::instance().fini();
        // wear() only appends to this list, so a piece left here would count as worn in the next
        // test and turn a single tooltip into a comparison.
        EquipModel::instance().getEquiInfo().clear();
        ItemModel::instance().fini();
        MountModel::instance().fini();
        BringUpModel::instance().fini();
        ZhouYinModel::instance().fini();
        GodDevilTreasureModel::instance().fini();
        GameModel::instance().fini();
    }

    static TipsModel& tips() { return TipsModel::instance(); }
    static UIManager& ui() { return UIManager::instance(); }

    // Makes a loose record that belongs to no model: it counts as owned only after bag() or
    // wear(). The default flag marks it as identified, so material stacks and unidentified pieces
    // pass 0. Id and count are cut to 16 bits, which the largest id, 50004, still fits.
    static std::shared_ptr<UserItem> item(int itemId, std::int64_t series, int count = 1, int flag = kIdentified) {
        auto record = std::make_shared<UserItem>();
        record->itemId = static_cast<std::uint16_t>(itemId);
        record->series = series;
        record->count = static_cast<std::uint16_t>(count);
        record->flag = static_cast<std::uint8_t>(flag);
        record->colorLv = 2;
        return record;
    }
    // The stacks become the bag, in that order.
    static void bag(const std::vector<std::shared_ptr<UserItem>>& stacks) {
        testsupport::bagPage(stacks);
    }
    // Adds to the worn list without sending anything and without checking the slot, so a test can
    // lay out several worn pieces by calling it repeatedly.
    static void wear(const std::shared_ptr<UserItem>& piece) { EquipModel::instance().getEquiInfo().push_back(piece); }

    // The open window of that name as a test tooltip, or nullptr.
    static std::shared_ptr<TestTip> opened(const char* name) {
        // Also nullptr when the window is open but is not a TestTip. Windows of a comparison
        // overlay are not found here; touched() and worn() reach those.
        return std::dynamic_pointer_cast<TestTip>(ui().find_window(name));
    }
    // The window of the touched item in the equipment overlay. The plain pointer is good only as
    // long as that overlay is open; after closing or replacing it, ask again.
    static TestTip* touched() {
        const auto& overlay = tips().currentEquipTip();
        return overlay ? dynamic_cast<TestTip*>(overlay->touched.get()) : nullptr;
    }
    // The other side of the same overlay, showing the piece already worn, under the same limit on
    // its lifetime. Guardian gear has an overlay of its own, which neither helper looks at.
    static TestTip* worn() {
        const auto& overlay = tips().currentEquipTip();
        return overlay ? dynamic_cast<TestTip*>(overlay->worn.get()) : nullptr;
    }
    // The open features are spread over two words of 32 bits each: id 5 is bit 5 of the low word,
    // id 40 is bit 8 of the high one. The word passed holds just this one bit.
    void enableFeature(int id) {
        if (id < 32) {
            // The shift is done in 64 bits because id 31 gives 2147483648, which a 32-bit int
            // cannot hold.
            player->openWords().setSystemOpenL(std::int64_t{1} << id);
        } else {
            player->openWords().setSystemOpenH(std::int64_t{1} << (id - 32));
        }
    }

    // The bodies of the frames of that id sent so far.
    std::vector<std::vector<std::uint8_t>> bodies(int sys, int sub) {
        // Copies the bodies, so a result kept by a test does not change with later frames. Frames
        // sent before the last clearSent() are gone.
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& frame : capture->sentOf(sys, sub)) out.push_back(frame.body);
        return out;
    }
    // The body of a use or sale request: series, count.
    static std::vector<std::uint8_t> seriesCount(std::int64_t series, int count) {
        // Eight bytes of series followed by two of count; a count above 65535 would be cut.
        return testsupport::Body().i64(series).u16(static_cast<std::uint16_t>(count));
    }
    static std::vector<std::uint8_t> seriesOnly(std::int64_t series) { return testsupport::Body().i64(series); }

    // The hero of the running test. Tests change its ascension level and its open features through
    // this pointer.
    std::shared_ptr<PlayerAvatar> player;

private:
    // gtest builds a new fixture object for each test, so each one writes its tables into a folder
    // of its own.
    nativetest::TempDir tables_;
    std::filesystem::path oldTables_;
};

}  // namespace tipstest
