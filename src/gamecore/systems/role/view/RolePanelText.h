// What the hero's character window and another player's panel show alike:
// the eleven combat attribute texts, the cultivation row, the immortal-rank
// text, the camp picture and the role-data / attribute sub-page switch.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class GUIWindow;

namespace RolePanelText {

// The eleven combat attributes in the order of their texts: life, attack,
// defence, armour break, critical rate, dodge, tenacity, hit (integers),
// damage increase and reduction (hundredths of a percent) and critical
// damage (ten-thousandths).
struct Attributes {
    std::int64_t maxHp = 0;
    std::int64_t attack = 0;
    std::int64_t defence = 0;
    std::int64_t sunderArmorRate = 0;
    std::int64_t criticalStrikesRate = 0;
    std::int64_t dodgeRate = 0;
    std::int64_t tenacity = 0;
    std::int64_t hit = 0;
    std::int64_t attackAppend = 0;
    std::int64_t attackReduction = 0;
    std::int64_t criticalStrikeDamage = 0;
};

// value / divisor in the shortest decimal form, then "%" (150 / 100 -> "1.5%").
std::string percent(std::int64_t value, double divisor);
// Sets the eleven attribute texts of the window.
void showAttributes(GUIWindow& window, const Attributes& a);

// The last two characters of a head-title name (the whole name when shorter).
std::string lastTwoCharacters(std::string_view name);
// The cultivation row for a head-title level above 0: the placeholder text
// hidden, the value text and the icon shown.
void showCultivation(GUIWindow& window, int level);

// The immortal-rank text of a 0-based step and star: the step's name, the
// star's digit and "星"; a step past the table shows its last step with one
// star more than that step's star list; a star past the ten digits shows its
// number.
std::string xianjieText(int step, int star);

// "ui/common_2/guildCamp" + camp + ".png".
std::string campPicture(int camp);

// The sub-page buttons: `panel_role_btn` (tag 1) shows `Panel_roledata`,
// `panel_attribute_btn` (tag 2) shows `Panel_attribute`; the selected one's
// background shows the selected frame. At the start the role button is the
// selected one.
void bindSubPageSwitch(GUIWindow& window);
void selectSubPage(GUIWindow& window, int tag);

}  // namespace RolePanelText
