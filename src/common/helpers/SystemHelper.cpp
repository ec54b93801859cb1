/*
 * Passes the message box and clipboard calls straight to the native layer; the directory chooser
 * just logs its title and returns the default path unchanged.
 */
#include "common/helpers/SystemHelper.h"

#include "common/Log.h"
#include "native/system/SystemHelpers.h"

namespace systemHelper {

void init() {}

void messageBox(const std::string& title, const std::string& message) {
    native::SystemHelpers::messageBox(title, message);
}

std::string fromClipboard() {
    return native::SystemHelpers::fromClipboard();
}

std::string pathDialog(const std::string& title, const std::string& defaultPath) {
    Log::print("systemHelper.pathDialog:", title);
    return defaultPath;
}

}  // namespace systemHelper
