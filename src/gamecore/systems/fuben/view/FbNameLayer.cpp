/*
 * Builds the banner's node once, in the constructor, and works out its text only when the banner
 * is shown. showNameAction() asks bannerName() for the text, writes it to the label and hands the
 * node to the UI root with a timed action that ends in its removal. Two dungeons get a text built
 * from their models' current state, the others the name in the table.
 */
#include "gamecore/systems/fuben/view/FbNameLayer.h"

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "outside/ZhenXianZhiLuModel.h"

namespace {

constexpr std::string_view kZhenXian = "真仙之路";
constexpr std::string_view kForbidden = "首领禁地";

// Floors 0 to 10 read from the numeral list, higher ones as composed numerals.
std::string floorNumeral(int floor) {
    if (floor >= 0 && floor < static_cast<int>(g_num_txt.size())) {
        return std::string(g_num_txt[static_cast<std::size_t>(floor)]);
    }
    return Num2Cn(floor);
}

}  // namespace

FbNameLayer::FbNameLayer() {
    node_ = resourceHelper::loadCSB(kLayout).getNode();
    // A layout that fails to load leaves node_ null, and showNameAction() then does nothing.
    if (!node_) return;
    node_->setName(kNodeName);
    name_ = engineUIHelper::findWidgetByName<engine::Text>(node_.get(), "Text_fb_name");
}

std::optional<std::string> FbNameLayer::bannerName(int fbid) {
    auto name = SceneConfig::getFuBenName(fbid);
    if (!name) return std::nullopt;
    // A part of the table name is enough to match, and the rest of that name is dropped: the floor
    // comes from the model.
    if (name->find(kZhenXian) != std::string::npos) {
        return std::string(kZhenXian) + floorNumeral(ZhenXianZhiLuModel::instance().getCurFloor()) + "层";
    }
    if (name->find(kForbidden) != std::string::npos) {
        auto& ground = shoulingjingdimodel::instance();
        // The layer may be unset; without it, or without a cross-server first row, the table name
        // stands.
        if (ground.ceng) {
            const auto rows = ground.getConfigByCeng(*ground.ceng);
            if (!rows.empty() && rows.front() && rows.front()->isCross) return "首领禁地（跨服）";
        }
    }
    return name;
}

void FbNameLayer::showNameAction(int fbid, int /*sceneId*/) {
    auto* root = UIManager::instance().get_ui_root();
    if (!node_ || !root) return;
    const auto name = bannerName(fbid);
    if (!name) {
        Log::logWarn("FbNameLayer: no dungeon row for", fbid, "; no banner");
        return;
    }
    if (name_) name_->setString(*name);
    node_->setPosition({kX, kY});
    node_->setCascadeOpacityEnabled(true);
    // Starts invisible, so the banner does not flash before the fade begins.
    node_->setOpacity(0);
    root->addChild(node_);
    node_->runAction(engine::Sequence::create({
        engine::FadeIn::create(kFadeSeconds),
        engine::DelayTime::create(kHoldSeconds),
        engine::FadeOut::create(kFadeSeconds),
        engine::RemoveSelf::create(),
    }));
}
