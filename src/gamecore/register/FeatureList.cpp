/*
 * Turns one macro list of feature names into both the declarations of the descriptor functions and
 * a vector of pointers to the descriptors, so the two can't drift apart. installFeatures hands
 * that vector to the feature registry, and installWindowTable then reads the registry back, not
 * the vector, to fill the window manager's table and run the start-up steps. The order of calls
 * therefore matters: the window table shows whatever is installed at the moment it is built. The
 * position of a name in the list decides the order of descriptors, windows and start-up steps
 * alike.
 */
#include "gamecore/register/FeatureList.h"

#include <utility>

#include "common/ui/UIManager.h"

// Every feature of the client, by the name of its descriptor (the function
// features::<name>() in its folder's <name>Feature.cpp). A new feature adds
// its line here.
#define RPG_FEATURES(X) \
    X(core) \
    X(world) \
    X(instruction) \
    X(act_reward_display) \
    X(activity) \
    X(activityex) \
    X(ancient) \
    X(anqi) \
    X(bag) \
    X(baguamijing) \
    X(benzhoujingxuan) \
    X(biaobai) \
    X(bossbuff) \
    X(bringup) \
    X(caishenjubao) \
    X(campvocation) \
    X(chat) \
    X(chenghao) \
    X(childtehui) \
    X(chongzhihaoli) \
    X(climbtower) \
    X(clothes) \
    X(common) \
    X(compose) \
    X(criticalday) \
    X(crossServerJJC) \
    X(dailyactivity) \
    X(dailyrecharge) \
    X(decorate_up_star) \
    X(denglong) \
    X(dragonSoul) \
    X(equip) \
    X(fabao) \
    X(fabaofb) \
    X(fabaoMagic) \
    X(fengyinyaoshou) \
    X(festivalActivity) \
    X(firsttopup) \
    X(flowerActivity) \
    X(friends) \
    X(fuben) \
    X(fuli) \
    X(gm) \
    X(god_spell) \
    X(godbiggift) \
    X(GodDevilTreasure) \
    X(godequip) \
    X(gossipcard) \
    X(groupActivity) \
    X(guaji) \
    X(guild) \
    X(guoQingActivity) \
    X(headtitle) \
    X(hefuAcivity) \
    X(holy_spirit) \
    X(hunduncard) \
    X(hundunmibao) \
    X(hunrenlingdun) \
    X(hunrentehui) \
    X(infiniteGloves) \
    X(jianqiao) \
    X(jingjichang) \
    X(jinglian) \
    X(jingxuansudi) \
    X(jingyanlun) \
    X(jingyanyu) \
    X(jinjiefuben) \
    X(jinjietehui) \
    X(jubaoge) \
    X(kfbossfuben) \
    X(limitfanfan) \
    X(limitmachine) \
    X(lingbao) \
    X(lingdi) \
    X(linglonghuanjing) \
    X(liudaolunhui) \
    X(login) \
    X(loginyouli) \
    X(longkubaozang) \
    X(luandou) \
    X(main) \
    X(mall) \
    X(map) \
    X(market) \
    X(marry) \
    X(marryrecord) \
    X(midautumnactivity) \
    X(mysterystore) \
    X(notice) \
    X(openserver) \
    X(personal_boss) \
    X(poem) \
    X(protect) \
    X(qiqiubaopo) \
    X(qiuwangzhengba) \
    X(quanminliehun) \
    X(rank) \
    X(recharge) \
    X(result) \
    X(role) \
    X(ronglian) \
    X(rule) \
    X(sanjie) \
    X(setting) \
    X(shenbian) \
    X(shengqi) \
    X(shenjiefenghuo) \
    X(shenluo) \
    X(shoulingjingdi) \
    X(snowman) \
    X(startgame) \
    X(swallow) \
    X(systemopen) \
    X(systemtrailer) \
    X(tanchuang) \
    X(task) \
    X(tips) \
    X(upstep) \
    X(outside)

namespace features {
// Expands each name to a declaration only, so X(core) becomes "const feature::Descriptor& core();"
// inside namespace features. A name in the list must be a valid identifier and spell the function
// exactly, capitals included; a name with no matching definition compiles here and fails at link
// time.
#define RPG_DECLARE_FEATURE(name) const feature::Descriptor& name();
// The list ends without a separator because the semicolon is part of the declaring macro, and the
// same list can then serve the comma-separated use in featureList.
RPG_FEATURES(RPG_DECLARE_FEATURE)
#undef RPG_DECLARE_FEATURE
}  // namespace features

// Builds the vector on the first call by calling every descriptor function once, and gives the
// same vector afterwards. It stores addresses, not copies, so each function has to return a
// reference to an object that outlives the list, such as a static of its own.
const std::vector<const feature::Descriptor*>& assembly::featureList() {
// X(core) becomes "&features::core()," here. The comma after the last name is harmless, since a
// braced initializer list may end with one.
#define RPG_LIST_FEATURE(name) &features::name(),
    static const std::vector<const feature::Descriptor*> list = {RPG_FEATURES(RPG_LIST_FEATURE)};
#undef RPG_LIST_FEATURE
    // The reference stays valid for the rest of the run, since the vector is a static and const.
    return list;
}

// Compares the installed list with this one pointer by pointer, so the same descriptors in another
// order count as a different list and are installed again. Skipping an equal list matters because
// installWindowTable and PacketRegister::rows take a changed feature::generation() as the sign of
// a new list and redo their work for it.
void assembly::installFeatures() {
    if (feature::installed() != featureList()) feature::install(featureList());
}

// Does two jobs with different repeat rules: the window table is rebuilt and handed over on every
// call, while the start-up steps run only when feature::generation() differs from the one they
// last ran for. Call it after installFeatures, as it reads only what is installed.
void assembly::installWindowTable() {
    UIManager::WindowTable table;
    for (const feature::Descriptor* f : feature::installed()) {
        // Entries follow the order of the features and, within a feature, the order of its
        // windows. Nothing is filtered here: a window name that occurs twice is passed on twice,
        // and a feature without windows adds nothing.
        for (const feature::Window& w : f->windows) table.emplace_back(w.name, w.windowClass);
    }
    // The table goes in before the start-up steps below run, so a step already finds the windows
    // of the installed features in place. The local table is given away by the move and must not
    // be read after this line.
    UIManager::instance().installWindowTable(std::move(table));
    // Remembers, across calls, the generation whose steps have run. It begins at 0, so as long as
    // the generation is 0 the function ends at the next check without running a step.
    static std::size_t setUpFor = 0;
    if (setUpFor == feature::generation()) return;
    // Marked before the steps run, not after. A step that leads back into this function then stops
    // at the check above instead of starting the steps again; equally, if a step throws, the steps
    // after it are not made up for by a later call in the same generation.
    setUpFor = feature::generation();
    for (const feature::Descriptor* f : feature::installed()) {
        // Steps run feature by feature in list order, so a step can rely on those of features
        // higher up in the list. There is no catch here: an exception leaves the function and ends
        // the loop.
        for (auto step : f->startUp) step();
    }
}
