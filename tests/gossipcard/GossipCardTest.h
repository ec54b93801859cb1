// Fixture of the gossip-card tests: the control fixture (the client's socket on a loopback game-server peer,
// every handler registered), the shipped card tables and layouts, the window manager on the test scene, and
// the bodies of the system-144 messages the server sends.
//
// The shipped tables: set 1 千世 (cards 1 to 8 at positions 1 to 8, item icons 8100 to 8107, 10 gualing each,
// tiers 3 生命 6000, 5 生命 6000 防御 400 破甲 250, 8 the same; badges 1003, 1005, 1008) and set 2 万象 (cards
// 9 to 16, 20 gualing each; badges 2003, 2005, 2008). Main attributes: position 1 生命 6000 × set, 2 攻击 800 ×
// set, 3 防御 500 × set, ... Divination: 30 grades a position, grade 1 all 0 at cost 30, each grade 10 more,
// 8000 up to grade 9, 5800 from 10, 3050 from 20; positions 7 and 8 have a fourth line (type 22).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/gossipcard/config/GossipCardConfig.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/GossipCardWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "tests/control/ControlTest.h"

namespace gossiptest {

using testsupport::Body;
using testsupport::SentFrame;
using Model = GossipCardModel;

struct Card {
    std::int32_t series = 0;
    int id = 0;
    int attrType = 15;
    std::string attrValue = "500";
};
struct Worn {
    int pos = 0;
    int id = 0;
    int attrType = 15;
    std::string attrValue = "500";
};

inline Body& card(Body& b, const Card& c) {
    return b.i32(c.series).i16(static_cast<std::int16_t>(c.id)).u8(static_cast<std::uint8_t>(c.attrType)).str(c.attrValue);
}

// (144,1): per deck its open flag and worn cards.
inline std::vector<std::uint8_t> decksBody(const std::vector<std::pair<int, std::vector<Worn>>>& decks) {
    Body b;
    b.u8(static_cast<std::uint8_t>(decks.size()));
    for (const auto& [open, cards] : decks) {
        b.u8(static_cast<std::uint8_t>(open)).u8(static_cast<std::uint8_t>(cards.size()));
        for (const auto& w : cards) {
            b.i8(static_cast<std::int8_t>(w.pos)).i16(static_cast<std::int16_t>(w.id));
            b.u8(static_cast<std::uint8_t>(w.attrType)).str(w.attrValue);
        }
    }
    return b.bytes();
}

inline std::vector<std::uint8_t> bagBody(const std::vector<Card>& cards) {
    Body b;
    b.i32(static_cast<std::int32_t>(cards.size()));
    for (const auto& c : cards) card(b, c);
    return b.bytes();
}

// (144,7): gualing, then per deck (deck, grades of positions 1 to n).
inline std::vector<std::uint8_t> gradesBody(int gualing, const std::vector<std::pair<int, std::vector<int>>>& decks) {
    Body b;
    b.i32(gualing).u8(static_cast<std::uint8_t>(decks.size()));
    for (const auto& [deck, grades] : decks) {
        b.u8(static_cast<std::uint8_t>(deck)).u8(static_cast<std::uint8_t>(grades.size()));
        for (std::size_t i = 0; i < grades.size(); ++i) b.u8(static_cast<std::uint8_t>(i + 1)).i32(grades[i]);
    }
    return b.bytes();
}

// The worn cards of `ids`, each at its card's position.
inline std::vector<Worn> wornOf(const std::vector<int>& ids) {
    std::vector<Worn> out;
    for (int id : ids) out.push_back({(id - 1) % 8 + 1, id});
    return out;
}

inline std::vector<Card> bagOf(int n, int firstSeries = 100) {
    std::vector<Card> out;
    for (int i = 0; i < n; ++i) out.push_back({firstSeries + i, i % 16 + 1});
    return out;
}

class GossipCardTest : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        for (const char* folder : {"res/ui/common", "res/ui/gossipcard", "res/ui/csd/gossipcard", "res/ui/csd/bag"}) {
            useShippedLayouts(folder);
        }
        auto& ui = UIManager::instance();
        ui.reset();
        ui.switchScene(scene.get());
        clearState();
    }
    void TearDown() override {
        TipsModel::instance().closeGossipCardItemTips();
        UIManager::instance().reset();
        clearState();
        ControlTest::TearDown();
    }
    static void clearState() {
        Model::instance().fini();
        CenterNotice::clearAll();
        GossipCardConfig::reload();
    }
    static Model& model() { return Model::instance(); }

    void sendDecks(const std::vector<std::pair<int, std::vector<Worn>>>& decks) { deliver(144, 1, decksBody(decks)); }
    void sendBag(const std::vector<Card>& cards) { deliver(144, 2, bagBody(cards)); }
    void sendGrades(int gualing, const std::vector<std::pair<int, std::vector<int>>>& decks) {
        deliver(144, 7, gradesBody(gualing, decks));
    }

    std::vector<SentFrame> sent144() { return capture->sentOf(144); }
    static std::size_t shown(const std::string& text) {
        std::size_t n = 0;
        for (const auto& t : CenterNotice::shown()) n += t == text;
        return n;
    }
};

}  // namespace gossiptest
