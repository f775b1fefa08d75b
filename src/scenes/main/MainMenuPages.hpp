#pragma once
// The pages and dialogs of the main menu, built on top of its column and supplies card: the
// start selection, the options page, the game's description, the confirmation before all
// progress is erased, and the test pilot panel that the emblem reveals. Each builder makes its
// page hidden, fills the menu script's fields that belong to it and binds its buttons.

#include "platform/Handle.hpp"

namespace oy {

class AudioSource;
class DashboardResetScript;
class MainMenuScript;
class Scene;
class SceneObject;

struct MenuContext {
    Scene& scene;
    SceneObject& canvas;
    MainMenuScript& menu;
    Ref<AudioSource> beep;
    // Reloads the menu after the progress changed, so the column and the card show it.
    Ref<DashboardResetScript> sceneChanges;
};

SceneObject& BuildStartPanel(const MenuContext& context);
SceneObject& BuildOptionsPage(const MenuContext& context);
SceneObject& BuildDescriptionPanel(const MenuContext& context);
SceneObject& BuildResetConfirm(const MenuContext& context);
SceneObject& BuildTestPilotPanel(const MenuContext& context);

}  // namespace oy
