// The battle aura of a player figure: an animation on the figure's model
// root that the figure loads ("frame_res/csb/player/zhanqi/<id>/act_all.csb")
// and hands over; the aura owns it until destroyed.
//
// Every 5 s, while the master's model is shown and neither the hide-exterior
// setting nor the scene hides looks, the aura shows and plays "show_0" once
// (a play still running goes on). The end of each play counts: the plays of
// a burst run until the play counter reaches 3, then the aura hides and the
// counter starts again. The counter is one for all auras of the scene's
// entities, not one per aura, so auras in view share their bursts: a second
// aura made while another exists continues the count the first has reached.
// The entity manager keeps it (EntityManager::auraPlays), and it starts at 0
// again when the manager's fini has destroyed every entity.
//
// Aura 1012 has a follow-up effect ("<id>_1"): at the end of its first burst
// it is loaded once into the master's model root, and it plays after every
// later burst. The follow-up, and every aura but 1012, sit at (0, 80) on the
// model root, hidden until played and drawn additively; the model of 1012
// keeps the place and drawing of its file.
//
// The master is held weakly: a gone or destroyed master makes every step do
// nothing. Destroying the aura stops its timer and removes its model, its
// follow-up and a follow-up load on the way. Game thread only.
#pragma once

#include <memory>
#include <string>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"

class Avatar;

class Zhanqi {
public:
    static constexpr float THINK_TICK = 5.0f;
    // Plays of one burst (the shared counter's limit).
    static constexpr int RESET_COUTN = 3;
    static constexpr const char* kAnimation = "show_0";
    static constexpr engine::Vec2 kPlacement{0.0f, 80.0f};

    // Whether the aura model has a follow-up effect (only 1012).
    static bool needAddNextEffect(int modelId);
    // "frame_res/csb/player/zhanqi/<id>/act_all.csb"; the follow-up's id is
    // the model id followed by "_1".
    static std::string modelPath(const std::string& id);
    // The play counter shared by all auras.
    static int getCurCount();

    Zhanqi(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master, int modelId);
    ~Zhanqi();
    Zhanqi(const Zhanqi&) = delete;
    Zhanqi& operator=(const Zhanqi&) = delete;

    // One step of the think timer: the aura flares when it may be seen.
    void think(float dt);
    // Stops the timer, removes the model and the follow-up; a second call
    // does nothing.
    void destroy();

    int getModelId() const { return modelId_; }
    const std::shared_ptr<CsbFileAction>& getModel() const { return model_; }
    // The follow-up effect once loaded, or none.
    const std::shared_ptr<CsbFile>& getNextModel() const { return nextModel_; }
    bool isDestroyed() const { return model_ == nullptr; }

private:
    // Place (0, 80), hidden, additive.
    static void setInfo(CsbFile& model);
    std::shared_ptr<Avatar> getMaster() const;
    // Each end of a play of the aura model.
    void onPlayEnd();
    void loadNextModel(Avatar& master);
    void onNextModelLoaded(const std::shared_ptr<CsbFile>& model);

    std::shared_ptr<CsbFileAction> model_;
    std::weak_ptr<Avatar> master_;
    int modelId_;
    std::shared_ptr<CsbFile> nextModel_;
    std::shared_ptr<CsbFile> nextLoading_;
    Timer thinkTimer_;
};
