// The cells of the hero's bag and warehouse as the server reports them: the
// cell counts, and the cells of each of the four kinds (equipment, upgrade
// items, materials, reserves). Owned by the hero (PlayerAvatar::cells());
// the bag reads them. Game thread only.
#pragma once

#include <cstdint>
#include <optional>

class HeroCells {
public:
    void setBagVolumn(std::int64_t v) { bagVolumn_ = v; }
    std::optional<std::int64_t> getBgVolumn() const { return bagVolumn_; }
    void setStoreVolumn(std::int64_t v) { storeVolumn_ = v; }
    std::optional<std::int64_t> getStoreVolumn() const { return storeVolumn_; }

    // The kinds' cells: 0 until the server sends a count.
    void setBagGridCountEquip(std::int64_t v) { bagGrid_[0] = v; }
    void setBagGridCountUpStep(std::int64_t v) { bagGrid_[1] = v; }
    void setBagGridCountMater(std::int64_t v) { bagGrid_[2] = v; }
    void setBagGridCountResevs(std::int64_t v) { bagGrid_[3] = v; }
    std::int64_t getBagGridCountEquip() const { return bagGrid_[0].value_or(0); }
    std::int64_t getBagGridCountUpStep() const { return bagGrid_[1].value_or(0); }
    std::int64_t getBagGridCountMater() const { return bagGrid_[2].value_or(0); }
    std::int64_t getBagGridCountResevs() const { return bagGrid_[3].value_or(0); }
    void setStoreGridCountEquip(std::int64_t v) { storeGrid_[0] = v; }
    void setStoreGridCountUpStep(std::int64_t v) { storeGrid_[1] = v; }
    void setStoreGridCountMater(std::int64_t v) { storeGrid_[2] = v; }
    void setStoreGridCountResevs(std::int64_t v) { storeGrid_[3] = v; }
    std::int64_t getStoreGridCountEquip() const { return storeGrid_[0].value_or(0); }
    std::int64_t getStoreGridCountUpStep() const { return storeGrid_[1].value_or(0); }
    std::int64_t getStoreGridCountMater() const { return storeGrid_[2].value_or(0); }
    std::int64_t getStoreGridCountResevs() const { return storeGrid_[3].value_or(0); }

private:
    std::optional<std::int64_t> bagVolumn_;
    std::optional<std::int64_t> storeVolumn_;
    std::optional<std::int64_t> bagGrid_[4];
    std::optional<std::int64_t> storeGrid_[4];
};
