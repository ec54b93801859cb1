// Random role names: their shape, the lists they draw from, and that they
// pass the role-creation window's checks.
#include <gtest/gtest.h>
#include <utf8.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/utils/RandomName.h"

namespace {

class RandomName : public ::testing::Test {
protected:
    void SetUp() override {
        randomName::reset();
        std::srand(20240611);
    }
    void TearDown() override { randomName::reset(); }

    // Feeds the given fractions, then 0.5 for ever.
    void feed(std::deque<double> fractions) {
        auto queue = std::make_shared<std::deque<double>>(std::move(fractions));
        randomName::setRandomSource([queue] {
            if (queue->empty()) return 0.5;
            const double r = queue->front();
            queue->pop_front();
            return r;
        });
    }
};

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    auto it = text.begin();
    while (it != text.end()) {
        auto start = it;
        utf8::next(it, text.end());
        out.emplace_back(start, it);
    }
    return out;
}

bool contains(const std::vector<std::string>& list, const std::string& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// The role-creation window's checks: not empty, at most 6 characters, no
// character of 4 or more bytes, 2 to 19 bytes.
::testing::AssertionResult passesRoleChecks(const std::string& name) {
    if (name.empty()) return ::testing::AssertionFailure() << "empty";
    if (!utf8::is_valid(name.begin(), name.end())) return ::testing::AssertionFailure() << "not UTF-8: " << name;
    const auto chars = characters(name);
    if (chars.size() > 6) return ::testing::AssertionFailure() << "more than 6 characters: " << name;
    for (const auto& c : chars) {
        if (c.size() >= 4) return ::testing::AssertionFailure() << "a 4-byte character: " << name;
    }
    if (name.size() < 2 || name.size() >= 20) return ::testing::AssertionFailure() << "byte length: " << name;
    return ::testing::AssertionSuccess();
}

TEST_F(RandomName, TheShippedTableHasItsThreeLists) {
    const auto& lists = randomName::lists();
    EXPECT_GE(lists.male.size(), 50u);
    EXPECT_GE(lists.female.size(), 50u);
    // The symbols between two characters; none is a question mark (what a
    // symbol lost on its way into the table leaves) nor a symbol the client's
    // font lacks (☉).
    ASSERT_EQ(lists.separators.size(), 20u);
    EXPECT_EQ(std::count(lists.separators.begin(), lists.separators.end(), "?"), 0);
    EXPECT_EQ(std::count(lists.separators.begin(), lists.separators.end(), "☉"), 0);
    EXPECT_EQ(lists.separators.front(), "○");
    EXPECT_EQ(lists.separators[18], "☆");
    EXPECT_EQ(lists.separators[19], "★");
}

TEST_F(RandomName, NamesPassTheRoleChecksAndKeepTheirShape) {
    const auto& lists = randomName::lists();
    for (int sex : {0, 1, -1}) {
        const auto& own = sex == 1 ? lists.female : lists.male;
        std::set<std::size_t> lengths;
        for (int i = 0; i < 3000; ++i) {
            const std::string name = getRandomName(sex);
            ASSERT_TRUE(passesRoleChecks(name)) << "sex " << sex;
            const auto chars = characters(name);
            ASSERT_TRUE(chars.size() == 2 || chars.size() == 3) << name;
            lengths.insert(chars.size());
            EXPECT_TRUE(contains(own, chars.front())) << name << " for sex " << sex;
            EXPECT_TRUE(contains(own, chars.back())) << name << " for sex " << sex;
            if (chars.size() == 3) {
                EXPECT_TRUE(contains(own, chars[1]) || contains(lists.separators, chars[1])) << name;
            }
        }
        EXPECT_EQ(lengths.size(), 2u) << "both lengths turn up for sex " << sex;
    }
}

TEST_F(RandomName, EachSexDrawsOnlyFromItsOwnList) {
    const auto& lists = randomName::lists();
    // Characters that only one list holds never turn up for the other sex.
    for (int i = 0; i < 2000; ++i) {
        for (const auto& c : characters(getRandomName(1))) {
            EXPECT_FALSE(contains(lists.male, c) && !contains(lists.female, c)) << c << " is a male character";
        }
        for (const auto& c : characters(getRandomName(0))) {
            EXPECT_FALSE(contains(lists.female, c) && !contains(lists.male, c)) << c << " is a female character";
        }
    }
}

TEST_F(RandomName, TheDrawsDecideTheForm) {
    const auto& lists = randomName::lists();
    // Form 1 with a second draw of at most 0.05: character, separator, character.
    feed({0.0, 0.05, 0.0, 0.0, 0.999});
    auto chars = characters(getRandomName(0));
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0], lists.male.front());
    EXPECT_EQ(chars[1], lists.separators.front());
    EXPECT_EQ(chars[2], lists.male.back());

    // Form 1 otherwise: two characters.
    feed({0.2, 0.06, 0.0, 0.0});
    EXPECT_EQ(characters(getRandomName(1)).size(), 2u);

    // Forms 2 and 3: three characters.
    feed({0.34, 0.0, 0.0, 0.0});
    EXPECT_EQ(getRandomName(1), lists.female.front() + lists.female.front() + lists.female.front());
    feed({0.99, 0.99, 0.99, 0.99});
    EXPECT_EQ(getRandomName(1), lists.female.back() + lists.female.back() + lists.female.back());
}

TEST_F(RandomName, AStrayRandomSourceStaysInsideTheLists) {
    for (double stray : {1.0, 7.5, -0.5}) {
        feed({stray, stray, stray, stray, stray});
        EXPECT_TRUE(passesRoleChecks(getRandomName(0))) << stray;
    }
}

}  // namespace
