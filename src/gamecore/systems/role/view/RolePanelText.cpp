/*
 * Fills and switches the parts that two character windows share, working on whichever GUIWindow
 * the caller passes in. Nothing is stored here: each function finds its widgets by name on every
 * call and skips those the window lacks. The text helpers, such as percent and xianjieText, only
 * build strings, so a caller can put the result into its own widget.
 */
#include "gamecore/systems/role/view/RolePanelText.h"

#include <vector>

#include <utf8.h>

#include "common/CommonDefines.h"
#include "common/ui/GUIWindow.h"
#include "common/utils/StringEx.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "outside/XianjieConfig.h"

namespace RolePanelText {

namespace {

constexpr const char* kSelected = "ui/role_win/btn_select.png";
constexpr const char* kNormal = "ui/role_win/btn_normal.png";

void setText(GUIWindow& window, std::string_view name, const std::string& value) {
    if (auto t = window.seekWidgetByName<engine::Text>(name)) t->setString(value);
}

void setVisible(GUIWindow& window, std::string_view name, bool visible) {
    if (auto w = window.seekWidgetByName(name)) w->setVisible(visible);
}

}  // namespace

// Divides in floating point so the fraction survives: 1234 with divisor 100 becomes 12.34, where
// integer division would give 12.
std::string percent(std::int64_t value, double divisor) {
    return stringEX::numberText(static_cast<double>(value) / divisor) + "%";
}

void showAttributes(GUIWindow& window, const Attributes& a) {
    setText(window, "Text_hp_data", std::to_string(a.maxHp));
    setText(window, "Text_attack_data", std::to_string(a.attack));
    setText(window, "Text_defense_data", std::to_string(a.defence));
    setText(window, "Text_sunderArmorRate_data", std::to_string(a.sunderArmorRate));
    setText(window, "Text_criticalStrikesRate_data", std::to_string(a.criticalStrikesRate));
    setText(window, "Text_dodgeRate_data", std::to_string(a.dodgeRate));
    setText(window, "Text_renxing_data", std::to_string(a.tenacity));
    setText(window, "Text_mingzhong_data", std::to_string(a.hit));
    setText(window, "Text_more_hurt", percent(a.attackAppend, 100.0));
    setText(window, "Text_little_hurt", percent(a.attackReduction, 100.0));
    // Ten-thousandths as a percentage: value / 10000 x 100.
    setText(window, "Text_baoji_hurt", percent(a.criticalStrikeDamage, 100.0));
}

std::string lastTwoCharacters(std::string_view name) {
    // Steps back by code point and not by byte, since a Chinese character takes three bytes in
    // UTF-8 and could be cut in half. Invalid text is returned whole, because utf8::prior throws
    // on it.
    if (!utf8::is_valid(name.begin(), name.end())) return std::string(name);
    auto it = name.end();
    for (int i = 0; i < 2 && it != name.begin(); ++i) utf8::prior(it, name.begin());
    return std::string(it, name.end());
}

void showCultivation(GUIWindow& window, int level) {
    setVisible(window, "Text_xiuwei_show", false);
    auto image = window.seekWidgetByName<engine::ImageView>("image_xiuwei");
    if (image) {
        image->setVisible(true);
        // A level without an icon still shows the image, with the texture it had before.
        if (auto icon = HeadTitleConfig::getTitleIcon(level)) {
            image->loadTexture("ui/common_/" + std::to_string(*icon) + ".png", engine::TextureResType::Frame);
        }
    }
    setText(window, "Text_xiuwei_value", lastTwoCharacters(HeadTitleConfig::getTitleName(level).value_or("")));
}

std::string xianjieText(int s, int t) {
    // Input counts from 0 and the config from 1, so s = 2 asks for step 3.
    int step = s + 1;
    int star = t + 1;
    const int maxStep = static_cast<int>(XianjieConfig::getStars().size()) - 1;
    const auto starList = XianjieConfig::getStarByLv(step);
    if (step > maxStep) {
        step = maxStep;
        star = static_cast<int>(starList.size()) + 1;
    }
    // Back to counting from 0, so for a step inside the table this is t itself. An index outside
    // g_num_txt is written as a plain number instead of reading past the end.
    const int digit = star - 1;
    const std::string starText = digit >= 0 && digit < static_cast<int>(g_num_txt.size())
                                     ? std::string(g_num_txt[static_cast<std::size_t>(digit)])
                                     : std::to_string(digit);
    return XianjieConfig::getStepNameByLv(step) + starText + "星";
}

std::string campPicture(int camp) {
    return "ui/common_2/guildCamp" + std::to_string(camp) + ".png";
}

// Sets both panels and both backgrounds on each call, so the page shown before does not matter. A
// tag other than 1 or 2 would hide both panels.
void selectSubPage(GUIWindow& window, int tag) {
    setVisible(window, "Panel_roledata", tag == 1);
    setVisible(window, "Panel_attribute", tag == 2);
    if (auto bg = window.seekWidgetByName<engine::ImageView>("Image_bg_1")) {
        bg->loadTexture(tag == 1 ? kSelected : kNormal, engine::TextureResType::Frame);
    }
    if (auto bg = window.seekWidgetByName<engine::ImageView>("Image_bg_2")) {
        bg->loadTexture(tag == 2 ? kSelected : kNormal, engine::TextureResType::Frame);
    }
}

void bindSubPageSwitch(GUIWindow& window) {
    for (const auto& [name, tag] : std::vector<std::pair<const char*, int>>{{"panel_role_btn", 1}, {"panel_attribute_btn", 2}}) {
        auto button = window.seekWidgetByName(name);
        if (!button) continue;
        button->setTag(tag);
        button->setTouchEnabled(true);
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        // The window is captured by reference and must outlive the listener.
        const int t = tag;
        button->addClickEventListenerEx([&window, t](engine::Widget*) { selectSubPage(window, t); });
    }
    // Sets only the first background; the panels and the second background start as the layout has
    // them.
    if (auto bg = window.seekWidgetByName<engine::ImageView>("Image_bg_1")) {
        bg->loadTexture(kSelected, engine::TextureResType::Frame);
    }
}

}  // namespace RolePanelText
