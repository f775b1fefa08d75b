#pragma once
// The texts of the mission task board: the task lists and the mission pop-up's briefings, word
// for word as the game shows them. Line breaks are written "\n\r" (a line feed, then a carriage
// return), as the board's texts have always been; the text labels draw a carriage return as
// nothing, so the pairs read as plain line breaks.

namespace oy::missiontext {

// ---- Task lists -------------------------------------------------------------------------------
inline constexpr const char* kTask1Description =
    "Launch a Construction Pod into near-earth Orbit, 4 launches required";
inline constexpr const char* kTask1Lines[4] = {
    "Deliver Docking Pod to Build Location", "Deliver Recycle Pod to Build Location",
    "Deliver 3D Printer to Build Location", "Deliver Fuel Pod to Build Location"};
inline constexpr const char* kTask1Incomplete = "Task 1 Incomplete";
inline constexpr const char* kTask2Description =
    "Feed the construction pod with space junk to build a space station and moonlander";
inline constexpr const char* kTask2Lines[2] = {"Build a Space Station", "Build a Moonlander"};
inline constexpr const char* kTask2Incomplete = "Task 2 Incomplete";
inline constexpr const char* kTask1And2Incomplete = "Task 1 and Task 2 Incomplete";
inline constexpr const char* kTask3Description = "Pilot the Moonlander to the surface of the moon";
inline constexpr const char* kTask3Lines[2] = {"Dock with Moonlander", "Land on the Moon"};

// ---- Mission pop-up briefings -----------------------------------------------------------------
// On the pad before the first launch.
extern const char* const kWelcome;
// On the pad while the construction pod's first three parts are delivered.
extern const char* const kPadFirstPods;
// On the pad once the construction pod is complete (mission two).
extern const char* const kPadMissionTwo;
// Flying the moon vehicle.
extern const char* const kMoonVehicle;
// The drone in space before the construction pod is complete: back to Earth for the next part.
extern const char* const kReturnToEarth;
// The drone in space during mission two: capture junk for the recycle pod.
extern const char* const kDeliverJunk;
// The drone in space once station and moonlander are built.
extern const char* const kDockWithMoonlander;

}  // namespace oy::missiontext
