// Fixture of the festival pages (sign-in, lucky number, fireworks, red
// envelopes, the exchange shops): the container fixture with the pages'
// layouts, their classes and windows registered again, the page models back
// at the program's start, and helpers that open a festival page and deliver
// the server's messages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/festivalActivity/model/FestivalChaoZhiHuanGouModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalDaJiYanHuaModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalFallRedEnvelopeModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalLuckyModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalSignModel.h"
#include "gamecore/systems/festivalActivity/view/ChaoZhiHuanGouLayer.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/festivalActivity/view/FestivalDaJiYanHuaLayer.h"
#include "gamecore/systems/festivalActivity/view/FestivalLuckyLayer.h"
#include "gamecore/systems/festivalActivity/view/FestivalRedEnvelopeLayer.h"
#include "gamecore/systems/festivalActivity/view/FestivalSignLayer.h"
#include "gamecore/systems/hefuAcivity/model/ChaoZhiHuanGouModel.h"
#include "tests/eventcontainers/EventContainerTest.h"

namespace eventtest {

class FestivalPagesTest : public EventContainerTest {
protected:
    void SetUp() override {
        EventContainerTest::SetUp();
        for (const char* folder : {"res/ui/csd/openserver", "res/ui/openserver", "res/ui/csd/hefuActivity",
                                   "res/async_ui/hefuActivity"}) {
            useShippedLayouts(folder);
        }
        FestivalSignLayer::registerPage();
        FestivalLuckyLayer::registerPage();
        FestivalDaJiYanHuaLayer::registerPage();
        FestivalRedEnvelopeLayer::registerPage();
        ChaoZhiHuanGouLayer::registerPage(FestivalChaoZhiHuanGouModel::instance());
        ChaoZhiHuanGouLayer::registerPage(ChaoZhiHuanGouModel::instance());
        resetPages();
        heroLevel(210);
        forget();
    }
    void TearDown() override {
        resetPages();
        EventContainerTest::TearDown();
    }
    static void resetPages() {
        Popup::destroyAll();
        PopupModel::instance().fini();
        FestivalSignModel::instance().reset();
        FestivalLuckyModel::instance().reset();
        FestivalDaJiYanHuaModel::instance().reset();
        FestivalFallRedEnvelopeModel::instance().reset();
        RedEnvelopeRain::instance().reset();
        FestivalChaoZhiHuanGouModel::instance().reset();
        ChaoZhiHuanGouModel::instance().reset();
    }

    // Opens the festival window on row `row` (its setting's record put on the schedule) and gives its page.
    template <typename P>
    P* openFestival(int row, int setting) {
        record(setting, FestivalActivityModel::kRecordIndex);
        FestivalActivityModel::instance().openWinById(row);
        return shown<P>(FestivalActivityModel::kWindowName);
    }
    template <typename P>
    static P* shown(const char* windowName) {
        auto* host = eventPageHost(windowName);
        return host ? dynamic_cast<P*>(host->getCurrentLayer()) : nullptr;
    }
    static std::size_t popupsWith(const std::string& content) {
        std::size_t n = 0;
        for (const auto& p : Popup::openPopups()) n += p->content() == content;
        return n;
    }
    std::size_t sent(int sys, int sub) { return capture->sentOf(sys, sub).size(); }
};

}  // namespace eventtest
