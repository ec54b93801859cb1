// Makes the equipment tooltip windows known to the window manager by name:
// "equipTips", "upstepEquipTips", "ChildEquipTips", "ZhouYinEquipTips",
// "LingqiTip" and "undefineTipsWin". Registering again replaces nothing
// that is already registered.
// Game thread only.
#pragma once

void registerEquipTipsWindows();
