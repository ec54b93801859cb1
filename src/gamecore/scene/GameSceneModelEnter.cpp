// Entering a scene, (0, 13): clears the old scene's entities, loads the new
// map through the scene manager, places the hero and adjusts the HUD.
#include "gamecore/scene/GameSceneModel.h"

// The entry is not written yet: the message is received and nothing changes.
void GameSceneModel::enterScene(const ProtocolArgs&) {}

void GameSceneModel::doEnterScene(int, int, int, int, int, bool) {}
