/*
 * Runs the install function of one port after another, in a fixed order. It keeps no flag of its
 * own, so a second call runs them all again, and a function added to the list must give the same
 * result when repeated.
 */
#include "application/Ports.h"

#include "application/ports/PortImpls.h"

namespace assembly {

void installPorts() {
    // The client core's.
    installWorldQueries();
    installDialogs();
    installServerParamsTargets();
    installGameFlow();
    installHudStatus();
    installSessionSteps();
    // The outside stand-ins'.
    installSceneFacts();
    installActivityFollowers();
    installUpStepLines();
    installWonderfulRedDots();
    // The world's.
    installHeroHud();
    installHeroProgress();
    installHeroSkills();
    installFigureLooks();
    installFeatureAnswers();
    installEntityWatch();
    installBossViews();
    installFeatureGates();
    installNotices();
    installSceneSteps();
    installLootRoll();
    installQuestRun();
    installStickInput();
    installDisplaySwitches();
    installReviveTips();
}

}  // namespace assembly
