// The guide ids: the names by which the windows report that the component a
// guide waits for was used (Instruction::handleUIComponentClick). Ids 1 and 3
// are not named.
#pragma once

struct instruct_index {
    static constexpr int Auto_fight = 2;
    static constexpr int FABAO_SKILL = 4;
    static constexpr int Ride_UpStep = 5;
    static constexpr int Strong = 6;
    static constexpr int FaBao = 7;
    static constexpr int Wash = 8;
    static constexpr int Ride_Fuben = 9;
    static constexpr int Team_Fuben = 10;
    static constexpr int WDXM = 11;
    static constexpr int EXP_Fuben = 12;
    static constexpr int WDXM_TWO = 13;
    static constexpr int XIANLUN = 14;
    static constexpr int YMLS = 15;
    static constexpr int MAIL = 16;
    static constexpr int IDENTIFY = 17;
    static constexpr int FaBao_Tow = 18;
    static constexpr int SKILL_UP = 19;
};

// The interface components a guide step can point at. The main HUD turns
// 300 + n and 350 to 355 into its widgets; 200, 400 and 401 the guide
// places itself.
struct instruct_comps {
    static constexpr int MENU_PLAYER_HEAD = 200;
    static constexpr int MENU_BUTTON_BASE = 300;
    static constexpr int SKILL_ANGER_BTN = 350;
    static constexpr int AUTO_FIGHT_BTN = 351;
    static constexpr int YMLS_BTN = 352;
    static constexpr int MAIL_BTN = 353;
    static constexpr int RETURN_BTN = 354;
    static constexpr int SKILL_ANGER_BTN2 = 355;
    static constexpr int IDENTIFY_BTN = 400;
    static constexpr int PUTON_BTN = 401;
};
