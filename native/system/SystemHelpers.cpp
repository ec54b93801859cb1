#include "native/system/SystemHelpers.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include "native/crypto/Md5.h"

namespace native {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, SystemHelpers::LogSink> sinks;
    int nextSink = 1;
    std::ofstream file;
    bool console = true;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* ansiFor(int colour) {
    switch (colour) {
        case kLogGreen:
            return "\x1b[32m";
        case kLogRed:
            return "\x1b[31m";
        case kLogYellow:
            return "\x1b[33m";
        default:
            return nullptr;
    }
}

}  // namespace

void SystemHelpers::log(std::string_view text, int colour) {
    auto& s = state();
    std::map<int, LogSink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.console) {
            static const bool tty = isatty(fileno(stderr)) != 0;
            const char* ansi = tty ? ansiFor(colour) : nullptr;
            if (ansi) {
                std::fprintf(stderr, "%s%.*s\x1b[0m\n", ansi, static_cast<int>(text.size()), text.data());
            } else {
                std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
            }
        }
        if (s.file.is_open()) {
            s.file << text << '\n';
            s.file.flush();
        }
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that one may log again.
    for (auto& [id, sink] : sinks) sink(text, colour);
}

void SystemHelpers::release_print(std::string_view text) {
    log(text, kLogPlain);
}

bool SystemHelpers::setLogFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

int SystemHelpers::addLogSink(LogSink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void SystemHelpers::removeLogSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void SystemHelpers::setConsoleEnabled(bool enabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

namespace {

struct DeviceState {
    std::mutex mutex;
    std::string powerSupplyRoot;
    std::string machineIdPath;
    std::string clipboard;
};

DeviceState& device() {
    static DeviceState d;
    return d;
}

std::string readFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// A one-way digest of the machine id, separated by purpose, so no stand-in
// reveals the id or another stand-in.
std::string deviceDigest(const char* purpose) {
    std::string path;
    {
        auto& d = device();
        std::lock_guard lock(d.mutex);
        path = d.machineIdPath;
    }
    std::string id;
    if (!path.empty()) {
        id = readFirstLine(path);
    } else {
        id = readFirstLine("/etc/machine-id");
        if (id.empty()) id = readFirstLine("/var/lib/dbus/machine-id");
    }
    if (id.empty()) id = "no-machine-id";
    return md5Hex(std::string("rpgclient-device:") + purpose + ":" + id);
}

}  // namespace

int SystemHelpers::getBattery() {
    std::string root;
    {
        auto& d = device();
        std::lock_guard lock(d.mutex);
        root = d.powerSupplyRoot.empty() ? "/sys/class/power_supply" : d.powerSupplyRoot;
    }
    std::error_code ec;
    std::vector<std::filesystem::path> supplies;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) supplies.push_back(entry.path());
    std::sort(supplies.begin(), supplies.end());
    for (const auto& supply : supplies) {
        if (readFirstLine((supply / "type").string()) != "Battery") continue;
        const std::string text = readFirstLine((supply / "capacity").string());
        if (text.empty() || text.size() > 4 ||
            !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
            continue;
        return std::clamp(std::stoi(text), 0, 100);
    }
    return kBatteryNotAvailable;
}

void SystemHelpers::setPowerSupplyRoot(const std::string& path) {
    auto& d = device();
    std::lock_guard lock(d.mutex);
    d.powerSupplyRoot = path;
}

std::string SystemHelpers::getMacAddress() {
    const std::string h = deviceDigest("mac");
    // First octet: locally administered, unicast.
    const int first = (std::stoi(h.substr(0, 2), nullptr, 16) & 0xFC) | 0x02;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string mac{kHex[first >> 4], kHex[first & 0x0F]};
    for (int i = 1; i < 6; ++i) mac += ":" + h.substr(static_cast<size_t>(i) * 2, 2);
    return mac;
}

std::string SystemHelpers::getPhoneName() {
    return "desktop-" + deviceDigest("name").substr(0, 8);
}

std::string SystemHelpers::getPhoneIMEI() {
    const std::string h = deviceDigest("imei");
    std::string digits;
    for (size_t i = 0; digits.size() < 15; ++i) {
        digits.push_back(static_cast<char>('0' + std::stoi(h.substr(i % h.size(), 1), nullptr, 16) % 10));
    }
    return digits;
}

void SystemHelpers::setMachineIdPath(const std::string& path) {
    auto& d = device();
    std::lock_guard lock(d.mutex);
    d.machineIdPath = path;
}

std::string SystemHelpers::fromClipboard() {
    auto& d = device();
    std::lock_guard lock(d.mutex);
    return d.clipboard;
}

void SystemHelpers::toClipboard(const std::string& text) {
    auto& d = device();
    std::lock_guard lock(d.mutex);
    d.clipboard = text;
}

void SystemHelpers::sendMsgToPhone(const std::string& json) {
    log("[DEVICE] sendMsgToPhone: no phone side on this platform (" + std::to_string(json.size()) + " bytes dropped)");
}

void SystemHelpers::messageBox(const std::string& title, const std::string& message) {
    log("[MESSAGE BOX] " + title + ": " + message, kLogYellow);
}

ScopedLogCapture::ScopedLogCapture()
    : id_(SystemHelpers::addLogSink([this](std::string_view text, int) {
          text_.append(text);
          text_.push_back('\n');
      })) {}

ScopedLogCapture::~ScopedLogCapture() {
    SystemHelpers::removeLogSink(id_);
}

}  // namespace native

namespace native {

namespace {
bool g_imeLayout = true;
}

void SystemHelpers::setEnableIMELayout(bool enabled) {
    g_imeLayout = enabled;
}

bool SystemHelpers::isIMELayoutEnabled() {
    return g_imeLayout;
}

}  // namespace native
