// Ports: an uninstalled port is an error (logged once, the caller gets
// nothing), the registry lists every port while it exists, and a port keeps
// its one implementation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/Port.h"
#include "native/system/SystemHelpers.h"

namespace {

// The interface the port tests install. It is kept tiny so that the returned number alone tells
// which implementation answered.
class Probe {
public:
    virtual int answer() const = 0;

protected:
    // Protected and not virtual, so nobody can delete an implementation through a `Probe` pointer.
    // The tests keep their implementations on the stack and the port is handed a reference.
    ~Probe() = default;
};

class FortyTwo final : public Probe {
public:
    int answer() const override { return 42; }
};

class Seven final : public Probe {
public:
    int answer() const override { return 7; }
};

// Compares addresses, not names, so another port with the same name would not count as this one.
bool listed(const PortSlot& port) {
    const auto& all = PortSlot::all();
    return std::find(all.begin(), all.end(), &port) != all.end();
}

// Counts matches that may overlap, because each search resumes one character after the last hit:
// "aa" is found twice in "aaa". An empty needle would match at every position.
std::size_t count(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

TEST(Port, AnUninstalledPortLogsOneErrorAndGivesNothing) {
    native::ScopedLogCapture log;
    Port<Probe> port("ProbeUninstalled");
    EXPECT_FALSE(port.installed());
    EXPECT_EQ(port.get(), nullptr);
    // The second request is deliberate. Both must give null, while the message may appear in the
    // log just once.
    EXPECT_EQ(port.get(), nullptr);
    EXPECT_EQ(count(log.text(), "port ProbeUninstalled is not installed"), 1u) << log.text();
    EXPECT_NE(log.text().find("[ERROR]"), std::string::npos) << log.text();
    const auto missing = PortSlot::missing();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "ProbeUninstalled"), missing.end());
}

TEST(Port, AnInstalledPortAnswersAndKeepsItsOneImplementation) {
    native::ScopedLogCapture log;
    Port<Probe> port("ProbeInstalled");
    FortyTwo first;
    Seven second;
    port.install(first);
    // Installing the same object twice must stay silent, unlike the different object further down,
    // which is refused with a message.
    port.install(first);
    EXPECT_TRUE(log.text().empty()) << "installing the same one again is no fault: " << log.text();
    ASSERT_NE(port.get(), nullptr);
    EXPECT_EQ(port.get()->answer(), 42);

    port.install(second);
    EXPECT_EQ(port.get()->answer(), 42) << "the second implementation is refused";
    EXPECT_NE(log.text().find("port ProbeInstalled has an implementation already"), std::string::npos) << log.text();
    const auto missing = PortSlot::missing();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "ProbeInstalled"), missing.end());
}

TEST(Port, TheRegistryListsAPortWhileItExists) {
    // Keeps the address beyond the inner block, where the port is destroyed. It is then compared
    // with the registry's entries and not dereferenced.
    const PortSlot* gone = nullptr;
    {
        Port<Probe> port("ProbeListed");
        EXPECT_TRUE(listed(port));
        gone = &port;
    }
    const auto& all = PortSlot::all();
    EXPECT_EQ(std::find(all.begin(), all.end(), gone), all.end());
}

// The production ports are installed in this program (the test main runs
// the start-up's installation): the world's questions reach the features.
TEST(Port, TheTestProgramsRunWithTheProductionPorts) {
    EXPECT_EQ(PortSlot::missing(), std::vector<std::string>{});
}

}  // namespace
