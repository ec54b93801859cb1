// The real start-up installs every feature of the list, and the tables built
// from the features' descriptors are the client's: the handler registration
// takes the same pairs row by row in the same order, the reset visits the
// same steps in the same order, every module of the loading list is known
// and every window a descriptor declares is registered with its class. This
// program runs without the test main that installs the features
// (tests/TestMain.cpp), so what the start-up leaves out stays out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/model/Feature.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/FeatureList.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/systems/loading/FeatureModules.h"
#include "gamecore/systems/model_fini/ModelFini.h"
#include "tests/model/ResetTable.h"
#include "tests/register/RegistrationTables.h"
#include "tests/state/StateTest.h"

namespace {

using Pair = std::pair<int, int>;

std::set<Pair> registeredPairs() {
    std::set<Pair> out;
    for (int sys = 0; sys < 256; ++sys) {
        for (int sub = 0; sub < 256; ++sub) {
            if (PacketDispatcher::hasHandler(sys, sub)) out.insert({sys, sub});
        }
    }
    return out;
}

class StartUpFeatures : public statetest::StateTest {
protected:
    void TearDown() override {
        PacketDispatcher::reset();
        PacketRegister::reset();
        StateTest::TearDown();
    }
};

TEST_F(StartUpFeatures, TheStartUpInstallsTheListAndTheTablesFollowIt) {
    ASSERT_TRUE(feature::installed().empty()) << "the features were installed before the start-up";
    EXPECT_TRUE(PacketRegister::rows().empty());
    EXPECT_TRUE(ModelFini::steps().empty());

    bootToLogin();
    ASSERT_EQ(feature::installed(), assembly::featureList());

    // Every feature is named once.
    std::set<std::string> names;
    for (const feature::Descriptor* f : feature::installed()) {
        EXPECT_TRUE(names.insert(std::string(f->name)).second) << f->name << " is in the list twice";
    }

    // The registrations, row by row: the models and methods of the fixed
    // table, and each row takes the pairs it took before the descriptors.
    const auto& rows = PacketRegister::rows();
    ASSERT_EQ(rows.size(), regtest::kRegistrationTable.size());
    PacketDispatcher::reset();
    std::set<Pair> before;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(rows[i].model, regtest::kRegistrationTable[i].first) << "row " << row;
        EXPECT_EQ(rows[i].method, regtest::kRegistrationTable[i].second) << "row " << row;
        rows[i].call();
        const std::set<Pair> now = registeredPairs();
        std::set<Pair> taken;
        for (const Pair& p : now) {
            if (!before.count(p)) taken.insert(p);
        }
        std::set<Pair> expected;
        for (const auto& r : regtest::kRowPairs) {
            if (r.row != row) continue;
            for (int sub : r.subs) expected.insert({r.sys, sub});
        }
        EXPECT_EQ(taken, expected) << "row " << row << " (" << rows[i].model << ")";
        before = now;
    }

    // The reset visits the steps of the fixed table in order.
    const auto& steps = ModelFini::steps();
    ASSERT_EQ(steps.size(), modeltest::kResetTable.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].model, modeltest::kResetTable[i].first) << "step " << i + 1;
        EXPECT_EQ(steps[i].operation, modeltest::kResetTable[i].second) << "step " << i + 1;
    }

    // Every module of the loading window's list is a module of a feature.
    ASSERT_FALSE(FeatureModules::list().empty());
    for (const std::string& path : FeatureModules::list()) {
        EXPECT_TRUE(FeatureModules::knownModules().count(path)) << path << " is in the loading list but no feature's";
    }

    // Every window a descriptor declares is registered under its name with
    // its class, and no two features declare one name.
    std::set<std::string> windows;
    for (const feature::Descriptor* f : feature::installed()) {
        for (const feature::Window& w : f->windows) {
            EXPECT_TRUE(windows.insert(w.name).second) << w.name << " is declared twice (again by " << f->name << ")";
            const UIManager::WindowClass* cls = ui().windowClass(w.name);
            ASSERT_NE(cls, nullptr) << w.name << " of " << f->name << " is not registered";
            EXPECT_EQ(cls->layoutPath, w.windowClass.layoutPath) << w.name;
            EXPECT_EQ(cls->type, w.windowClass.type) << w.name;
        }
    }
    EXPECT_FALSE(log->contains("is taken by")) << log->text();
    EXPECT_FALSE(log->contains("follows row")) << log->text();
}

}  // namespace
