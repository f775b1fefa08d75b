#pragma once
// What the game does once when the program starts, after the settings store and the sound are
// ready and before the first scene loads: it registers its sections of the state dump, reads
// the stored progress into the blackboard's class-wide values (so the main menu shows it), and
// applies the stored master volume.

namespace oy {

void PrepareGame();

}  // namespace oy
