/*
 * Switches the terrain every frame by comparing the camera's height with a fixed limit; at exactly
 * 9000 it stays hidden.
 */
#include "moon/StandardMoonPrefab.hpp"

#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardMoonPrefab::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardMoonPrefab::OnFrame() {
    if (const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        Show(moonterrain, board->cameramain1ypos > kShowAbove, "moonterrain");
    }
}

}  // namespace oy
