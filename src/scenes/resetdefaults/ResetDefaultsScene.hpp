#pragma once
// "ResetDefaults": the options reset page, opened from the options page of the main menu. It
// shows the stored master volume, difficulty and score, resets them to the defaults (full volume,
// difficulty 0, score 0; the page then opens again and shows them) and goes back to the main
// menu. The same star field and
// Earth as the menu lie behind it.
//
// Control paths: Canvas/Page/ResetDefault, Canvas/Page/BackToMenu; the gauges
// Canvas/Page/Volume and Canvas/Page/Difficulty and the text Canvas/Page/Score.

namespace oy {

class Scene;

void BuildResetDefaultsScene(Scene& scene);

}  // namespace oy
