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
