// What the friend model asks of the windows it refreshes. A window of the
// friend feature derives from FriendViews and overrides what it shows; the
// model finds the window by name and calls these only while it is open.
// Game thread only.
#pragma once

#include <cstdint>

struct WantedRow;

class FriendViews {
public:
    virtual ~FriendViews() = default;
    // "friendwin"
    virtual void initData() {}
    virtual void updateView() {}
    virtual void updateApplyView() {}
    virtual void updateRed() {}
    // The asked-about friend's team and sect ids (-1 when offline).
    virtual void initBtnView(std::int64_t /*teamId*/, std::int64_t /*sectId*/) {}
    // "enemywin"
    virtual void updateEnemyView() {}
    virtual void updateWantView() {}
    virtual void updatefuchouCishu(int /*used*/) {}
    // "enemy_wanted": the notice to publish on a killer
    virtual void initWantedView(const WantedRow& /*row*/) {}
    // "friend_giving"
    virtual void updateFriendListView() {}
    // "sendFlower"
    virtual void initFriendListView(std::int64_t /*roleId*/) {}
    virtual void updateFlowerView(std::int64_t /*roleId*/, std::uint32_t /*friendliness*/) {}
};
