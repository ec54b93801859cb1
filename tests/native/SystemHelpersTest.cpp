/*
 * Runs the system helpers against made-up files: a folder laid out like the kernel's power supply
 * list, and a machine id file. Each source path is redirected through a static setter before the
 * getters are called, and set again at the end because the setting outlives the test. The
 * clipboard and the phone services are checked through their return values and the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "native/system/SystemHelpers.h"
#include "tests/native/TempDir.h"

namespace {

using native::SystemHelpers;
using nativetest::TempDir;

// Builds one supply folder. An empty capacity writes no capacity file, as for a mains adapter that
// has none.
void addSupply(const TempDir& dir, const std::string& name, const std::string& type, const std::string& capacity) {
    std::filesystem::create_directories(dir.path() / name);
    nativetest::writeAll(dir.file(name + "/type"), type + "\n");
    if (!capacity.empty()) nativetest::writeAll(dir.file(name + "/capacity"), capacity + "\n");
}

TEST(SystemHelpers, BatteryReadsTheFirstBatteryOrReportsNotAvailable) {
    struct Case {
        std::string name;
        std::vector<std::array<std::string, 3>> supplies;  // folder, type, capacity
        int expected;
    };
    const std::vector<Case> cases = {
        {"no supplies", {}, SystemHelpers::kBatteryNotAvailable},
        {"mains only", {{"AC", "Mains", "100"}}, SystemHelpers::kBatteryNotAvailable},
        {"one battery", {{"AC", "Mains", ""}, {"BAT0", "Battery", "57"}}, 57},
        {"first of two", {{"BAT1", "Battery", "20"}, {"BAT0", "Battery", "80"}}, 80},
        {"unreadable capacity skipped", {{"BAT0", "Battery", "lots"}, {"BAT1", "Battery", "5"}}, 5},
        {"over full clamped", {{"BAT0", "Battery", "104"}}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the supplies of the previous one out of sight.
        TempDir dir;
        for (const auto& s : c.supplies) addSupply(dir, s[0], s[1], s[2]);
        SystemHelpers::setPowerSupplyRoot(dir.path().string());
        EXPECT_EQ(SystemHelpers::getBattery(), c.expected);
    }
    SystemHelpers::setPowerSupplyRoot("/nonexistent/power_supply");
    EXPECT_EQ(SystemHelpers::getBattery(), SystemHelpers::kBatteryNotAvailable);
    SystemHelpers::setPowerSupplyRoot("");
}

TEST(SystemHelpers, DeviceIdsAreStableStandInsThatHideTheMachineId) {
    TempDir dir;
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    nativetest::writeAll(dir.file("machine-id"), machineId + "\n");
    SystemHelpers::setMachineIdPath(dir.file("machine-id"));
    const std::string mac = SystemHelpers::getMacAddress();
    const std::string name = SystemHelpers::getPhoneName();
    const std::string imei = SystemHelpers::getPhoneIMEI();

    ASSERT_EQ(mac.size(), 17u);
    // The separators of a 17-character address stand at 2, 5, 8, 11 and 14.
    for (size_t i = 2; i < mac.size(); i += 3) EXPECT_EQ(mac[i], ':');
    // The two lowest bits of the first byte must be 10 in binary: bit 1 marks a locally
    // administered address, and a clear bit 0 a unicast one. A first byte of 5e passes, 5d does
    // not.
    EXPECT_EQ(std::stoi(mac.substr(0, 2), nullptr, 16) & 0x03, 0x02) << mac;  // local, unicast
    EXPECT_EQ(name.rfind("desktop-", 0), 0u);
    // The prefix takes 8 characters, which leaves 8 for the part that depends on the machine.
    EXPECT_EQ(name.size(), 16u);
    ASSERT_EQ(imei.size(), 15u);
    EXPECT_TRUE(std::all_of(imei.begin(), imei.end(), [](unsigned char c) { return std::isdigit(c); }));
    for (const auto& id : {mac, name, imei}) {
        EXPECT_EQ(id.find(machineId.substr(0, 8)), std::string::npos) << id;
    }
    // Stable for one machine, different for another.
    EXPECT_EQ(SystemHelpers::getMacAddress(), mac);
    EXPECT_EQ(SystemHelpers::getPhoneIMEI(), imei);
    // The path stays the same and just the content changes, so the ids must come from a fresh read
    // and not from a value kept since the first call.
    nativetest::writeAll(dir.file("machine-id"), "ffffffffffffffffffffffffffffffff\n");
    EXPECT_NE(SystemHelpers::getMacAddress(), mac);
    EXPECT_NE(SystemHelpers::getPhoneName(), name);
    SystemHelpers::setMachineIdPath("");
}

TEST(SystemHelpers, ClipboardAndStandInsOfPhoneServices) {
    SystemHelpers::toClipboard("复制的文字");
    EXPECT_EQ(SystemHelpers::fromClipboard(), "复制的文字");

    native::ScopedLogCapture log;
    SystemHelpers::sendMsgToPhone(R"({"roleId":"9007199254740993","token":"abc"})");
    EXPECT_TRUE(log.contains("sendMsgToPhone"));
    // The log names the call but must not carry the role id from its payload.
    EXPECT_FALSE(log.contains("9007199254740993"));
    SystemHelpers::messageBox("Leak check", "3 nodes still referenced");
    EXPECT_TRUE(log.contains("Leak check: 3 nodes still referenced"));
    SystemHelpers::toClipboard("");
}

}  // namespace
