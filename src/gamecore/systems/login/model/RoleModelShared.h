// What the source files of the role model share among themselves; not for
// other callers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/ui/WindowNames.h"
#include "native/json/Json.h"

class GUIWindow;
class LoginWinView;

namespace rolemodel {


inline constexpr const char* kOpeningAdvice =
    "亲爱的玩家：\n您好，请留意官方开服时间，该服务器即将开启，祝您游戏愉快！";

// The open login window, when it offers the model's interface.
LoginWinView* loginWin();
// Opens a window that this build registers; nothing (and a print line) otherwise.
std::shared_ptr<GUIWindow> openWindow(const char* name);

// The login-failure text followed by "[", the detail and "]".
std::string loginFailText(const std::string& detail);
// A reply's "status" as text ("" when absent).
std::string statusText(const native::Json& object);
// Whether the member is the JSON number 1.
bool isOneNumber(const native::Json& object, const char* key);
// States 0, 4 and 10.
bool blocksEntering(std::int64_t state);

std::int64_t platId();
std::int64_t ditchId();

}  // namespace rolemodel
