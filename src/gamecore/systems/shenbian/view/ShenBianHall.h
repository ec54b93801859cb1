// The transformation hall "ShenBianHall": three pages behind three side tabs, each made on first use and
// kept until the hall goes: the info page (activation, taking into use, attributes, skills and the six
// positions), the star page (raising the star) and the equipment page (raising one position at a time). Its
// side buttons lead to the other character windows. Every page reads the transformation model and sends its
// requests through ShenBianCC; the model refreshes the page shown after every reply.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "config/AttributeType.h"
#include "gamecore/systems/shenbian/config/ShenBianConfig.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class ListView;
class Text;
class TextAtlas;
class Widget;
}  // namespace engine

class BagSlot;
class Callback;
class ShowModelNode;

// One page of the hall: its own layout, found by widget names anywhere in it.
class ShenBianPage {
public:
    enum class Kind { Info = 1, Star = 2, Equip = 3 };
    ShenBianPage(Kind kind, std::string_view layoutPath);
    virtual ~ShenBianPage();

    const engine::NodePtr& view() const { return view_; }
    Kind kind() const { return kind_; }
    int index() const { return index_; }
    int selectedPos() const { return pos_; }
    // Re-reads the selection and asks (11,1).
    void update();
    virtual void updateInfoView() {}
    virtual void updateStarView() {}
    virtual void updateEquipView() {}
    virtual void link(int /*index*/, int /*pos*/) {}
    virtual void onHide() {}
    virtual void destroy() {}
    // The refresh of this page.
    void refresh();
    // A tab of the page's table chosen by the player.
    void selectTab(int position);

protected:
    template <typename T = engine::Widget>
    std::shared_ptr<T> find(std::string_view name) const;
    template <typename T = engine::Widget>
    static std::shared_ptr<T> findIn(const engine::Node* root, std::string_view name);
    void buildTabs(const std::vector<std::string>& names);
    void finishTabs(const std::map<int, bool>& red);
    void showStars(int star);
    void showMaterial(const ShenBianConfig::StarEntry* entry);
    void showFigure(int modelId, const std::vector<ShenBianConfig::SkillEntry>& skills);
    // Three rows of a panel: types and values of `cur` (values 0 with `zeroValues`), raise texts against `next`.
    void showAttrs(std::string_view panel, const AttributeList& cur, const AttributeList* next, bool zeroValues,
                   bool hideFirst);
    void setFight(long long value);
    // What the info and star pages start from: the row at `index`, its name shown, the skills at the hero's
    // star, the equipment attributes, the owned entry and the star shown (0 when not owned).
    struct Head {
        const ShenBianConfig::Row* row = nullptr;
        const ShenBianModel::InfoEntry* own = nullptr;
        AttributeList equip;
        int star = 0;
    };
    std::optional<Head> head();

    Kind kind_;
    engine::NodePtr view_;
    int index_ = 1;
    int pos_ = 1;
    int oldModelId_ = 0;
    int materialItem_ = 0;
    int materialNeed_ = 0;
    int materialOwned_ = 0;
    std::vector<ShenBianConfig::SkillEntry> skills_;
    struct Tab {
        std::shared_ptr<engine::Widget> root;
        std::shared_ptr<engine::Widget> select;
        std::shared_ptr<engine::Widget> bg;
    };
    std::vector<Tab> tabs_;
    std::shared_ptr<BagSlot> slot_;
    std::shared_ptr<ShowModelNode> figure_;
};

class ShenBianInfo : public ShenBianPage {
public:
    static constexpr const char* kLayout = "csd/ShenBian/ShenBianInfo";
    static constexpr const char* kTransformed = "变身期间不得幻化";
    ShenBianInfo();
    void updateInfoView() override;
    void clickJiHuo();
    void clickHuanHua();
};

class ShenBianStarLayer : public ShenBianPage {
public:
    static constexpr const char* kLayout = "csd/ShenBian/ShenBianStarLayer";
    ShenBianStarLayer();
    void updateStarView() override;
    void clickTuPo();
};

class ShenBianEquipLayer : public ShenBianPage {
public:
    static constexpr const char* kLayout = "csd/ShenBian/ShenBianEquipLayer";
    ShenBianEquipLayer();
    ~ShenBianEquipLayer() override;
    void updateEquipView() override;
    void link(int index, int pos) override;
    void onHide() override;
    void destroy() override;
    void selectPos(int pos);
    void clickJinHua();
    bool greyPending() const;

private:
    std::unique_ptr<Callback> grey_;
};

class ShenBianHall : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ShenBianHall;
    static constexpr const char* kLayout = "shenbian/ShenBianHall";
    static constexpr const char* kTabNormal = "ui/common_/side_btn_normal.png";
    static constexpr const char* kTabSelect = "ui/common_/side_btn_select.png";

    ShenBianHall(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    void menuClick(int id);
    ShenBianPage* getCurrentLayer() const { return curLayer_; }
    int curIndex() const { return curIndex_; }
    void checkRed();
    void update() override;
    void destroy() override;

    void onRole();
    void onZhuansheng();
    void onMarry();
    void onHundun();
    void onBreak();

private:
    std::shared_ptr<engine::Layout> main_;
    std::array<std::shared_ptr<engine::Button>, 3> tabs_;
    std::shared_ptr<engine::Button> shenBianBtn_;
    std::map<int, std::unique_ptr<ShenBianPage>> layerList_;
    ShenBianPage* curLayer_ = nullptr;
    int curIndex_ = 0;
};
