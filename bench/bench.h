#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "bare_sprites/bare_sprites.h"

namespace tt::Bench {

inline constexpr int kWidth = SpriteScene::kWidth;
inline constexpr int kHeight = SpriteScene::kHeight;

/// The median milliseconds of each way of making a frame, GL's work included. They take turns frame by frame, so that
/// whatever else the machine is doing weighs on all alike.
std::vector<double> MedianFrameMs(const std::vector<std::function<void()>>& frames, int rounds = 150);

/// A backdrop and that many moving sprites, through the engine and through bare GL, over that many frames of each.
/// False, saying why, when the engine's frame is not what it must be whatever the machine is doing: drawn in one call
/// as bare GL's, with no allocation, and sorting and batching a small share of it.
bool CompareSprites(int count, int rounds = 150);

/// The sprite scene in many draw calls, changing a texture, a value or the unit sampled between them, or nothing.
void CompareStateChanges();
void CompareFill();

/// Saves and rebuilds the test place with that many more toys in it, half of them on trays.
void TimePlaceChange(int count);

}  // namespace tt::Bench
