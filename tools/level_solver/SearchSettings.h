#pragma once
// How hard the solver looks: the coarse grid of first tries at every turn, how often it refines
// around the best shots, and how many promising turns it follows when one turn cannot win.

#include <cstddef>

namespace sg {

struct SearchSettings {
  float lowestAngle = -30;  ///< degrees above the horizontal, launch to the right
  float highestAngle = 80;
  float angleStep = 5;
  float shortestPull = 1.05f;    ///< metres; a pull of 1 m or less slides the bird back
  float longestPull = 1.5f;      ///< the slingshot's reach
  int pullSteps = 7;             ///< pulls in the coarse grid, shortest to longest
  int refineRounds = 3;          ///< each round halves the steps around the best shots
  std::size_t refineAround = 6;  ///< how many of the best shots each round refines around
  std::size_t robustAmong = 4;   ///< three-star shots whose close neighbours are tried
  float robustAngle = 0.5f;      ///< degrees to a close neighbour
  float robustPull = 0.01f;      ///< metres to a close neighbour
  std::size_t beamWidth = 3;     ///< turns followed when a turn cannot win the level

  float pullStep() const {
    return pullSteps > 1 ? (longestPull - shortestPull) / static_cast<float>(pullSteps - 1) : 0;
  }
};

}  // namespace sg
