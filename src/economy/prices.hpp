#pragma once

#include <array>
#include <chrono>

/// Every price and reward of the game. Unless its name says otherwise, a price is in coins.
namespace qm::prices {

inline constexpr int hint = 1;
inline constexpr int levelSkip = 25;

constexpr int puzzleSkip(int level) {
    return level <= 5 ? 5 : level <= 15 ? 10 : level <= 50 ? 15 : 0;
}

constexpr int walkthroughHintPoints(int level) {
    return level <= 5 ? 0 : 15;
}

/// What a level's start screen asks, once.
constexpr int entryFood(int level) {
    return level <= 1 ? 0 : level <= 3 ? 2 : level <= 5 ? 3 : level <= 10 ? 4 : 5;
}

/// What a level's first completion pays.
constexpr int missionFood(int level) {
    return level <= 10 ? 3 : level <= 25 ? 2 : level < 50 ? 1 : 0;
}

constexpr int energy(int level) {
    return level <= 25 ? 5 : level <= 50 ? 7 : 10;
}

struct FoodPack {
    int food;
    int coins;
};
inline constexpr std::array<FoodPack, 3> foodPacks{{{2, 3}, {5, 6}, {10, 10}}};

inline constexpr int videoCoins = 2;
inline constexpr int videoFood = 2;

/// The daily gifts, which go round in this order.
inline constexpr std::array BonusRewards{5, 10, 15, 5, 10, 20};
inline constexpr std::chrono::seconds giftWait{86'401};

} // namespace qm::prices
