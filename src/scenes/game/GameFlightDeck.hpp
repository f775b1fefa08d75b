#pragma once
// What the scenes in which the player flies share with the game scene, built the same way in
// each: the dashboard on its canvas (its panel given the drone template that the peak eject
// creates) and its mission board (GameMissionMenu), the in-game menu of scene changes, and the
// black cover the scene fades in from (faded by the mission board; by a FadingPanel in a scene
// without one).
// "Game" and "Training" give the menu their own title and entries.
//
// Made objects: "Canvas" (with "Canvas/Dashboard", GameDashboardLayout.hpp), "InGameMenu" (the
// dialog, control paths InGameMenu/Card/{<entry names>, Close}), "InGameMenuControl",
// "FadeCover" (and "FadingPanel" where the scene has no mission board).

#include <span>
#include <string>

#include "platform/Handle.hpp"
#include "platform/render/Color.hpp"
#include "scenes/game/GameDashboardLayout.hpp"

namespace oy {

class Button;
class DashboardResetScript;
class Scene;

// One button of the in-game menu; without an operation it closes the menu (Resume).
struct InGameMenuEntry {
    const char* name;
    const char* text;
    Color color;
    void (DashboardResetScript::*operation)();
};

// "Canvas" and the dashboard in it, with the drone template on its panel.
GameDashboard BuildFlightDashboard(Scene& scene);

// The in-game menu, over everything built before it, opened and closed by `menuButton` (and the
// Escape key); its entries call the scene's DashboardResetScript.
void BuildInGameMenu(Scene& scene, Button& menuButton, Ref<DashboardResetScript> reset,
                     std::string title, std::span<const InGameMenuEntry> entries);

// The cover the scene fades in from, over everything built before it.
void BuildFadeCover(Scene& scene);

}  // namespace oy
