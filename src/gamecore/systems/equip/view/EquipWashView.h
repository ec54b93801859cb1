// What the equipment model asks of the wash window "equipWashWin": the
// result of a wash and the first-wash guide. EquipWashWin implements it.
// Game thread only.
#pragma once

class EquipWashView {
public:
    virtual ~EquipWashView() = default;
    virtual void doWashSuccess(int place) = 0;
    virtual void doGuide() = 0;
};
