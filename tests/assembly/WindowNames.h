// The window names the client's code and tables can open, read from the
// sources and the guide's table, and the stand-in windows docs/stand-ins.md
// lists. A name is taken from:
//   - a constant whose identifier names a window (ends in Win, Window,
//     WinName or WindowName, any case of the first letter) with a plain
//     identifier as its value ("bagWin", not a layout path);
//   - every name of the list of window names (common/ui/WindowNames.h);
//   - a string literal beginning in lower case and ending in Win or Window
//     anywhere in the sources (tables of the system menu, the HUD, the
//     links, the activity and event rows), unless the sources look up a
//     widget or name a node or a table column by it;
//   - a literal handed to the window manager or an opener (showWindow,
//     show_window, showWindowAs, registerWin, show), whatever its form;
//   - the guide table's fields that name a window.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace windownames {

// The list of window names, relative to the project root.
inline constexpr const char* kWindowNameList = "src/common/ui/WindowNames.h";

// Name -> where it was first seen ("<file>:<line>").
using Uses = std::map<std::string, std::string>;

// The names in one source text (`where` prefixes the line numbers); the
// widget names it looks up go to `widgets`.
void scanSource(std::string_view text, const std::string& where, Uses& names, std::set<std::string>& widgets);
// Every source under root/src, widget names taken out, and the list of names.
Uses inSources(const std::filesystem::path& root);
// The names in the guide's table (its JSON text).
Uses inGuide(std::string_view json, const std::string& where);
// The first cells (`name`) of the table under the heading "## Stand-in windows".
std::set<std::string> listedStandIns(std::string_view markdown);

// The names the list of window names declares, each as
// `inline constexpr char bagWin[] = "bagWin";` (identifier and value alike);
// a declaration whose identifier is not its value is taken under the value
// with "(identifier differs)" in its place.
Uses declaredNames(std::string_view header, const std::string& where);
// "<where>:<line>: "<name>"" for every string literal of the text that is one
// of `names`, unless it is the argument of a widget or node lookup (a widget
// may share a window's name): a window name written outside its one place.
std::vector<std::string> copiesOf(std::string_view text, const std::string& where, const std::set<std::string>& names);

}  // namespace windownames
