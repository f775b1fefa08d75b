#pragma once
// The pad panels of the game scene's rocket layout: a PAD button (dash::kPadButton) that opens
// and closes the pad card (dash::kPadCard), which holds the mission image strip and the
// construction pod panel.
//
// The mission image strip shows the game's steps as eight pictures (launch, docking, delivery
// and build, landing and recovery, junk capture, the station, the moonlander, the moon), laid
// over backdrops (MissionPictureArt) with the game's own art, and scrolled by a slider whose
// value is the strip's speed (DashboardMissionImageScroller); START returns it to its start.
// The strip's body hangs under the card's object, which never moves, and MissionStripScreen
// turns its local x into the pictures' places in the strip's window.
//
// The construction pod panel (StandardConstructionPodUpdate) shows the pod's four stages in the
// build site's own pictures, the fuel pod's fuel and the three component stores, and up to three
// drone icons. Opening the card starts the strip from its start again (its activation step).
//
// Control paths: Canvas/Dashboard/RocketControlPanel/{PadButton, PadCard/Close,
// PadCard/Start, PadCard/Scroll}.

namespace oy {

class Scene;
class SceneObject;

// Builds the pad panels into the rocket layout of `dashboard` ("Canvas/Dashboard").
void BuildPadPanels(Scene& scene, SceneObject& dashboard);

}  // namespace oy
