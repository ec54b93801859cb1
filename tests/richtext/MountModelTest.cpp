// The advancement model's queries over what the owning feature filled in.
#include <gtest/gtest.h>

#include "outside/MountModel.h"
#include "tests/support/StandInNotes.h"

namespace {

TEST(AdvancementLines, QueriesAnswerForKnownLinesOnly) {
    auto& model = MountModel::instance();
    // The model is a singleton, so it is emptied first to drop whatever an earlier test left in
    // it.
    model.fini();
    // Table entry 1 is reached as 2 in the queries below that take a line: getZhishengStep(2, 3)
    // reads the 5 set here.
    auto& wings = model.getSysConfig()[1];
    wings.xiandanItemId = 301;
    wings.lingdanItemId = 302;
    // Skill levels count from 1: level 2 is the second entry, {501, 3}, and level 3 lies past the
    // list and yields nothing.
    wings.skillItems = {{501, 1}, {501, 3}};
    wings.skillNeedStages = {2, 4};
    wings.zhishengStep = 5;
    wings.zhishengItems = {901, 902};
    auto& state = model.getSysModel()[1];
    state.stage = 3;
    state.skills = {{2}};
    state.bless = true;
    state.openPills = {{301, 1}};

    EXPECT_EQ(MountModel::getName(2, 3), "3阶翅膀");
    EXPECT_EQ(MountModel::getName(8, 3), "");
    EXPECT_EQ(model.getSysConfig()[1].getSkillMaxLv(), 2);
    EXPECT_EQ(model.getSysConfig()[1].getSkillItemByLv(2), (MountModel::SkillItem{501, 3}));
    EXPECT_FALSE(model.getSysConfig()[1].getSkillItemByLv(3));
    EXPECT_EQ(model.getSysConfig()[1].getSkillNeedStage(1), 2);
    EXPECT_EQ(model.getSysModel()[1].getSkillInfo().front().lv, 2);
    EXPECT_EQ(model.getZhishengStep(2, 3), 5);
    EXPECT_EQ(model.getNeedZhisheng(2, 3), (std::vector<int>{901, 902}));
    EXPECT_TRUE(model.getNeedZhisheng(0, 3).empty());
    EXPECT_TRUE(model.getDanOpenState(2, 301, 1));
    EXPECT_FALSE(model.getDanOpenState(2, 301, 2));
    EXPECT_TRUE(model.checkBlessNotice(2));
    EXPECT_FALSE(model.checkBlessNotice(1));
    EXPECT_FALSE(model.checkHuanxingNotice(-1));
    EXPECT_EQ(MountModel::getServerType(5), 5);
    EXPECT_EQ(MountModel::getServerType(0), 0);

    testsupport::StandInNotes notes;
    EXPECT_FALSE(model.getOpenWinByTag(1)) << "a closed line opens nothing";
    EXPECT_FALSE(model.getOpenWinByTag(9));
    EXPECT_TRUE(model.getOpenWinByTag(2, true));
    EXPECT_EQ(notes.calls("MountModel::getOpenWinByTag"), 1u);
    EXPECT_EQ(notes.count("MountModel::getOpenWinByTag 2 1"), 1u) << "the wings' skill-book page";

    model.fini();
    EXPECT_FALSE(model.getSysModel()[1].getMountLevel()) << "the role's data goes with it";
}

}  // namespace
