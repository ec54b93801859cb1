#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "gamecore/systems/login/model/LoginModel.h"

void LoginModel::YR_Login_GameDot() {
    if (!engineHelper::isPhonePlatform(engineHelper::getTargetPlatform())) return;
    Log::print("LoginModel.YR_Login_GameDot: no platform SDK bridge");
}
