// The production implementations of the ports, one installer per port
// (docs/layering.md). installPorts (application/Ports.h) runs them all.
#pragma once

namespace assembly {

void installHeroHud();
void installHeroProgress();
void installHeroSkills();
void installFigureLooks();
void installFeatureAnswers();
void installEntityWatch();
void installBossViews();
void installFeatureGates();
void installNotices();
void installSceneSteps();
void installLootRoll();
void installQuestRun();
void installStickInput();
void installDisplaySwitches();
void installReviveTips();
void installGameFlow();
void installHudStatus();
void installSessionSteps();
void installWorldQueries();
void installDialogs();
void installServerParamsTargets();
void installSceneFacts();
void installActivityFollowers();
void installUpStepLines();
void installWonderfulRedDots();

}  // namespace assembly
