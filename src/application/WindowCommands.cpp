/*
 * Lists, opens, closes and photographs windows from the developer console, in builds without
 * NDEBUG only. Names and window states are read from UIManager at each command, and nothing is
 * kept here. Most handlers return their answer; the picture command is given a reply to call,
 * because its file exists only after a later frame. Registering these commands registers the
 * widget commands as well, so one call sets up both groups.
 */
#include "application/WindowCommands.h"

#ifndef NDEBUG

#include <fmt/format.h>

#include <any>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "application/ConsoleDetail.h"
#include "application/WidgetCommands.h"
#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "native/storage/DataDir.h"

namespace {

constexpr const char* kShotFolder = "shots";
constexpr std::string_view kShotSuffix = ".png";
// Counts the suffix too, so 60 characters are left for the name before ".png".
constexpr std::size_t kMaxShotName = 64;

using consoledetail::refused;
using consoledetail::splitWord;

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), last, value);
    // The number must fill the text and fit an int: "12" gives 12, while "12a", "+3", an empty
    // text and "99999999999" give nothing, the last one because it is out of range.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

}  // namespace

void WindowCommands::addTo(native::DevConsole& console) {
    console.addCommand("windows", "the registered window names", &WindowCommands::windows);
    console.addCommand("shown", "the windows shown now, topmost first", &WindowCommands::shown);
    console.addCommand("open", "open <name> [text]: shows a window (the text is its parameter)", &WindowCommands::open);
    console.addCommand("close", "close <name>: closes a window", &WindowCommands::close);
    console.addDeferredCommand("shot", "shot <name.png>: the next frame into the data folder's shots",
                               &WindowCommands::shot);
    WidgetCommands::addTo(console);
}

std::string WindowCommands::windows(const std::string& /*text*/) {
    std::string line;
    for (const std::string& name : UIManager::instance().registeredNames()) {
        if (!line.empty()) line += ' ';
        line += name;
    }
    return line.empty() ? "no windows are registered" : line;
}

std::string WindowCommands::shown(const std::string& /*text*/) {
    std::vector<std::string> names = UIManager::instance().getCurAllActiveWinNameByOrder();
    std::string line;
    // The names come with the topmost last, so they are walked backwards: A, B, C with C on top is
    // answered as "C B A".
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!line.empty()) line += ' ';
        line += *it;
    }
    return line.empty() ? "no window is shown" : line;
}

std::string WindowCommands::open(const std::string& text) {
    const auto [name, paramText] = splitWord(text);
    if (name.empty()) return "usage: open <name> [text]";
    auto& ui = UIManager::instance();
    const UIManager::WindowClass* cls = ui.windowClass(name);
    if (cls == nullptr) {
        // The window manager refuses the name as it does for any opener: it
        // logs the name and the player reads that the system is not open.
        ui.showWindow(name);
        return refused(fmt::format("no window is registered as {}", name));
    }
    // From here until the window is hidden below, only the text is judged, so a refused parameter
    // leaves an open window as it was.
    const WindowTextParam taken = cls->textParam;

    std::any param;
    if (taken.kind == WindowTextParam::Kind::Record) {
        return refused(fmt::format("{} needs a parameter that no text gives: {}", name, taken.meaning));
    }
    // An optional parameter that is left out keeps param empty, and the window is shown with an
    // empty std::any.
    if (paramText.empty()) {
        if (taken.required) return refused(fmt::format("{} needs a parameter: {}", name, taken.meaning));
    } else if (taken.kind == WindowTextParam::Kind::Number) {
        const auto number = wholeNumber(paramText);
        if (!number) return refused(fmt::format("{} takes a whole number: {}", name, taken.meaning));
        // Stored as an int here and as a std::string below. An any_cast needs the exact type, so
        // another number type would not reach a window that reads an int.
        param = *number;
    } else if (taken.kind == WindowTextParam::Kind::Text) {
        param = paramText;
    }

    // A parameter is read when the window is built: an open window is built afresh.
    if (param.has_value() && ui.find_window(name)) ui.hide_window(name);
    if (!ui.showWindow(name, std::move(param)))
        return refused(fmt::format("{} could not be opened (see the log)", name));
    // Showing can succeed and the window still be gone a moment later, so it is looked up again
    // before "opened" is answered.
    if (!ui.find_window(name)) return refused(fmt::format("{} closed itself as it opened (see the log)", name));
    std::string answer = "opened " + name;
    if (!paramText.empty() && taken.kind == WindowTextParam::Kind::None) {
        answer += " (it takes no parameter: the text is not used)";
    }
    // The console opens what a player could not yet: it says so.
    if (const auto lock = MenuItemWin::lockOf(name)) answer += fmt::format(" (its menu entry is locked: {})", *lock);
    return answer;
}

std::string WindowCommands::close(const std::string& text) {
    // Only the first word counts; what follows it is ignored.
    const std::string name = splitWord(text).first;
    if (name.empty()) return "usage: close <name>";
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(name)) return refused(fmt::format("no window is registered as {}", name));
    // A window that is already closed is answered plainly and not as a refusal.
    if (!ui.find_window(name)) return fmt::format("{} is not open", name);
    ui.hide_window(name);
    return "closed " + name;
}

bool WindowCommands::isShotName(const std::string& name) {
    // Must come first: the next line subtracts the suffix length, which would wrap around for a
    // shorter name. It also turns down a bare ".png", so the shortest name is one like "a.png".
    if (name.size() <= kShotSuffix.size() || name.size() > kMaxShotName) return false;
    if (name.compare(name.size() - kShotSuffix.size(), kShotSuffix.size(), kShotSuffix) != 0) return false;
    // Slashes fail the character test below. Together with the dots refused here, this keeps the
    // path that shot builds inside its folder.
    if (name.front() == '.' || name.find("..") != std::string::npos) return false;
    for (const char c : name) {
        // Spelled out as ranges, so the result does not depend on the locale and the bytes of
        // other alphabets are refused.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

void WindowCommands::shot(const std::string& text, const native::DevConsole::Reply& reply) {
    if (text.empty()) {
        reply("usage: shot <name.png>");
        return;
    }
    if (!isShotName(text)) {
        reply(refused("a shot takes a plain file name ending in .png (letters, digits, '-', '_', '.'; no folder)"));
        return;
    }
    auto& director = engine::Director::instance();
    // Asked before the folder is made, so a client without a window leaves no empty folder behind.
    if (!director.canWriteFrames()) {
        reply(refused("this client draws no window (headless): it takes no pictures"));
        return;
    }
    const std::string folder = native::dataDir() + "/" + kShotFolder;
    if (!native::makeDirectories(folder)) {
        reply(refused("the folder " + folder + " cannot be made (see the log)"));
        return;
    }
    const std::string path = folder + "/" + text;
    // The callback may run after shot has returned, so it holds copies of the reply and the path;
    // references to them would be dangling by then. The early returns above have each replied
    // already, and on this path the answer is left to the callback.
    director.writeNextFrame(path, [reply, path](bool written) {
        if (written) {
            Log::print("console: shot written to", path);
            reply("shot " + path);
        } else {
            reply(refused(fmt::format("the shot {} could not be written (see the log)", path)));
        }
    });
}

#endif  // NDEBUG
