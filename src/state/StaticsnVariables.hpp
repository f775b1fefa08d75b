#pragma once
// The shared blackboard of the game. There is no central object model: every script reads and
// writes these fields directly.
//
// Class-wide values (static) live for the whole run and survive scene loads: vehicle telemetry,
// fuel, build stage, material stores, the vehicle allowance and the drone bays. Those that are
// persisted are reloaded from the progress store each time a game scene creates its blackboard.
// Per-scene fields belong to the one StaticsnVariables object of the loaded game scene and start
// fresh with every load: launch, separation, docking, payload, recovery, moon and autopilot flags.
//
// Units: world units, degrees, fuel in the game's own units (10000 main engine, 15000 thrusters,
// 50000 fuel pod are full). `lives` counts drones used up: 3 - lives drones are left. `dronestate`
// holds one character per station drone bay ("0" empty, "1" parked, "2" marked by the station).
//
// The blackboard also owns the loss-of-signal reset: ScriptReset saves the progress and, 0.1 s
// later, DelayReset reloads the active scene.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class ClassValues;
class DashboardIndicators;
class StandardGameManager;

class StaticsnVariables : public Script {
  public:
    // ---- Class-wide values --------------------------------------------------------------------
    // Each one is also a line of classValues (StaticsnVariables.cpp): the state dump and the
    // tests' reset of everything go through that table.
    static const ClassValues classValues;
    static inline int rocketstage1fuel = 0;
    static inline int rocketstage2fuel = 0;
    static inline int multilandermainenginefuel = 0;
    static inline int navigationalThrustersfuel = 0;
    static inline int autopilotscenesurvivor = 0;
    static inline float mainenginethrustlevel = 0;
    static inline int mainenginelevelindicator = 0;
    static inline float rocketrotationfloat = 0;
    static inline int buildstation = 0;
    static inline int landreset = 0;
    static inline int damageindicator = 0;
    static inline int ministationstateint = 0;
    static inline int dashindicatortarget = 0;
    static inline float helix = 0;
    static inline float heliy = 0;
    static inline float helix2 = 0;
    static inline float heliy2 = 0;
    static inline float landerxvelocity = 0;
    static inline float landeryvelocity = 0;
    static inline float landerx = 0;
    static inline float landery = 0;
    static inline float landerrotationz = 0;
    static inline Vec3 landerrotation{};
    static inline float rocketxvelocity = 0;
    static inline float rocketyvelocity = 0;
    static inline float rocketx = 0;
    static inline float rockety = 0;
    static inline Vec3 rocketrotation{};
    static inline float rocketrotationz = 0;
    static inline Vec3 commandmodspritetransform{};
    static inline Vec3 docketpayloadvector3{};
    static inline Quaternion docketpayloadrotation{};
    static inline float cmdmodxvelocity = 0;
    static inline float cmdmodyvelocity = 0;
    static inline float cmdmodx = 0;
    static inline float cmdmody = 0;
    static inline float cmdmodrotationz = 0;
    static inline Vec3 cmdmodrotation{};
    static inline int fuelpodfuel = 0;
    static inline int compA = 0;
    static inline int compB = 0;
    static inline int compC = 0;
    static inline int stores = 0;
    static inline int lives = 0;
    static inline int startselector = 0;
    static inline int stated1 = 0;
    static inline int stated2 = 0;
    static inline int stated3 = 0;
    static inline int stated4 = 0;
    static inline int stated5 = 0;
    static inline int stated6 = 0;
    static inline std::string dronestate;

    // ---- Per-scene fields ---------------------------------------------------------------------
    // Each value field is also a line of the scene-field table in StaticsnVariables.cpp, which
    // the state dump writes.
    Ref<DashboardIndicators> dashboardindicators;
    Ref<StandardGameManager> gamemanager;
    bool autopilotlaunch = false;
    bool refuel = false;
    bool stage1sep = false;
    bool stage2sep = false;
    bool stage3sep = false;
    bool navthrustup = false;
    bool navthrustdown = false;
    bool navthrustleft = false;
    bool navthrustright = false;
    bool navthrusttopleft = false;
    bool navthrusttopright = false;
    bool dashtoggle = false;
    bool landerimagetoggle = false;
    bool earthlaunched = false;
    bool rendezvous = false;
    bool autopilononoff = false;
    bool launchcomplete = false;
    bool stationdockcomplete = false;
    bool landingcompleted = false;
    bool testingon = false;
    bool autolaunch = false;
    bool inspace = false;
    bool autopilotfirstpod = false;
    int camerafocus = 0;
    float nearfar = 0;
    float cameramain1xpos = 0;
    float cameramain1ypos = 0;
    bool launchsuccess = false;
    bool moonshot = false;
    bool commandmodstabiliser = false;
    bool commandmodposition = false;
    bool fixvehicle = false;
    bool allbuttondisabled = false;
    bool payloadmoveranime = false;
    bool splashdown = false;
    bool startradar = false;
    bool parachuteenable = false;
    bool parachutepanel = false;
    bool payloadbool = false;
    bool satpayload = false;
    bool satpayload2 = false;
    bool satpayload3 = false;
    bool telpayload = false;
    bool payload = false;
    bool airlock1pod = false;
    bool airlock2pod = false;
    bool hab1pod = false;
    bool hab2pod = false;
    bool lab2pod = false;
    bool lab3pod = false;
    bool lab4pod = false;
    bool lab5pod = false;
    bool commpod = false;
    bool cmdpod = false;
    bool storepod = false;
    bool ministationbreakup = false;
    bool satellitepayload = false;
    bool gobool = false;
    bool recovery = false;
    bool hover = false;
    bool hooked = false;
    bool unhooked = false;
    bool recovery2 = false;
    bool hover2 = false;
    bool hooked2 = false;
    bool unhooked2 = false;
    bool stationfuelup = false;
    bool resetdestroy = false;
    bool rocketisactive = false;
    bool stage2 = false;
    bool reentry = false;
    bool retract = false;
    bool payloaddropoff = false;
    bool gameover = false;
    bool landerdocked = false;
    bool craneactive = false;
    bool moonlanded = false;
    bool finalmoonlaunch = false;
    bool mooncrash = false;
    // Scene-supplied: the screen shown while a loss-of-signal reset is under way.
    ObjectHandle lostsignalscreen;

    // ---- Operations ---------------------------------------------------------------------------
    void OnCreate() override;
    void OnStart() override;

    // Loss-of-signal reset: shows the screen, saves the progress, repairs an interrupted fuel pod
    // and schedules DelayReset after 0.1 s.
    void ScriptReset();
    // Second half of the reset (a delayed call of ScriptReset): reloads the active scene.
    void DelayReset();
    // Clears the six navigation-thrust flags (a locked or landing drone fires no thruster).
    void ClearNavigationThrust();

    // Reads a drone state string into the six bay values: a bay counts as occupied when its
    // character is a digit above 0. A string that is not six characters long is replaced by
    // "000000", saved back and reported on the debug log. Returns the string kept.
    static std::string LoadDroneState(std::string state);
    // The class-wide values that have a stored key, read from the store (the drone state string
    // repaired). Every blackboard does it on creation; the program does it once at start, so the
    // main menu shows the stored progress before any game scene has loaded.
    static void LoadStoredProgress();

    // The blackboard of the loaded game scene, or nullptr when none is loaded (main menu).
    static StaticsnVariables* Instance() { return instance_.Get(); }

    // Registers the "StaticsnVariables" section of --dump-state (call once at start).
    static void RegisterStateDump();

  private:
    void ResetTelemetry();

    static inline Ref<StaticsnVariables> instance_;
};

}  // namespace oy
