// The welfare model (sign-in, online, level and offline rewards). For now it
// holds only what the network session calls: the online-reward request.
#pragma once

class FuliModel {
public:
    static FuliModel& instance();

    FuliModel(const FuliModel&) = delete;
    FuliModel& operator=(const FuliModel&) = delete;

    // Sends (150, 2), the online reward data request.
    void requestGetOnlineData();

private:
    FuliModel() = default;
};
