// Developer aid: a dump of the node counts of the game scene.
#pragma once

// Logs "entityNodes childrenCount", "sceneEffectNodes childrenCount" and
// "uiRoot childrenCount", each with the number of children of the scene's
// entity layer, of the scene-effect root and of the window manager's UI root
// ("nil" for a layer that does not exist), then every entity's position
// (the entity registry's printAllEntityPos). The desktop key F12 calls it.
void printAllNode();
