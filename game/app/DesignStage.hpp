#pragma once
// The stage the game is laid out on: as wide on every phone, as tall as the phone's shape makes
// it.
namespace game {

inline constexpr double kStageWidth = 640;

}  // namespace game
