// Handing a web address to the desktop's browser.
//
// Only http and https addresses are ever handed on (isWebAddress); anything
// else (javascript:, file:, data:, an empty or malformed text) is refused
// before a program starts. The desktop launcher runs `xdg-open` directly,
// with the address as the one argument of an argument vector: no shell reads
// the address, so its characters are never taken as commands or options.
//
// The client reaches the launcher through openUrl, which uses the launcher
// installed with setUrlLauncher (tests install one that records); without
// one it is the desktop's. Game thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace native {

// Longer texts are not taken for addresses.
inline constexpr std::size_t kMaxWebAddressBytes = 4096;

// True for "http://" or "https://" (in any case) followed by a host of at
// least one character, where no byte is a space or a control character and
// the whole is at most kMaxWebAddressBytes long.
bool isWebAddress(std::string_view text);

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Hands the address on; false when it could not (not a web address, or
    // the program did not start).
    virtual bool open(const std::string& url) = 0;
};

// The desktop's: runs the program (by default "xdg-open", looked for on the
// PATH) with the address as its one argument, and does not wait for it; the
// program's end is collected in the background so it leaves no zombie.
class DesktopUrlLauncher : public UrlLauncher {
public:
    explicit DesktopUrlLauncher(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool open(const std::string& url) override;
    const std::string& program() const { return program_; }

private:
    std::string program_;
};

// Installs the launcher the client uses; nullptr puts the desktop's back.
void setUrlLauncher(std::shared_ptr<UrlLauncher> launcher);
UrlLauncher& urlLauncher();

// Hands a web address to the installed launcher; refuses anything else
// without calling it. Logs whether it opened, never the address (it can
// carry a query with ids).
bool openUrl(const std::string& url);

}  // namespace native
