#include "gamecore/systems/common/ui/TanchuangTips.h"
