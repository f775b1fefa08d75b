#pragma once
// The junk field: the single controller of mission two's space junk. Once the station reaches
// build stage 4 it makes the ten drifting satellites (one every 0.2 s), the telescopes not yet
// captured and the ministation unless fully salvaged; after each capture it makes a replacement
// of the same number and counts it in the stored difficulty `satdiff`. It holds the class-wide
// positions every drifting piece publishes (the dashboard's target read-outs, the radar and the
// autopilot read them), and from those and the camera focus it enables, disables and colours
// the dashboard's junk target buttons every frame tick.
//
// World units, degrees, seconds. A piece whose position is exactly (0, 0) is not in orbit
// (captured, or not yet out).

#include <array>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Template.hpp"
#include "platform/ui/Button.hpp"
#include "state/GameScript.hpp"

namespace oy {

class ClassValues;
class StaticsnVariables;

class StandardSatelliteControl : public GameScript {
  public:
    // Scene-supplied: the satellite of each kind (colour set 1 red, 2 green, 3 blue), the
    // telescope, the ministation (left empty until the ministation is built), the target
    // buttons of satellites 1 to 10, of the telescopes (`t1`, `t2`) and of the ministation
    // (`x`), and the Moon and Earth target buttons.
    Template satellite;
    Template satellite2;
    Template satellite3;
    Template telescope;
    Template ministation;  // the abandoned ministation (carries MiniStationMaster)
    std::array<Ref<Button>, 10> satellitebtn;
    Ref<Button> t1, t2, x;
    Ref<Button> moon, earth;
    // Found on creation (and the log, GameScript).
    Ref<StaticsnVariables> staticsnvariables;

    static inline float sat1x = 0, sat1y = 0;
    static inline float sat2x = 0, sat2y = 0;
    static inline float sat3x = 0, sat3y = 0;
    static inline float sat4x = 0, sat4y = 0;
    static inline float sat5x = 0, sat5y = 0;
    static inline float sat6x = 0, sat6y = 0;
    static inline float sat7x = 0, sat7y = 0;
    static inline float sat8x = 0, sat8y = 0;
    static inline float sat9x = 0, sat9y = 0;
    static inline float sat10x = 0, sat10y = 0;
    static inline float t1x = 0, t1y = 0;
    static inline float t2x = 0, t2y = 0;
    static inline float xstationx = 0, xstationy = 0;
    static inline int telescopestate1 = 0;  // 1 once telescope 1 is captured
    static inline int telescopestate2 = 0;
    // The number (1 to 10) of the satellite being made, 11 once the first field is out; the
    // docking box sets it to the number of a captured satellite, whose replacement then takes
    // that number.
    static inline int counter = 0;
    static inline int satdiff = 0;  // replacement satellites made so far (stored)
    static const ClassValues classValues;

    // The coordinates of one piece, and every piece in target-number order (satellites 1 to 10,
    // telescopes 1 and 2, the ministation: the numbers 4 to 16), so the read-outs and the radar
    // walk one list instead of naming thirteen pairs each.
    struct Coordinates {
        float* x;
        float* y;
    };
    static constexpr int kPieces = 13;
    static const Coordinates kByTarget[kPieces];
    // The coordinates of target number `number` (4 to 16), or null for any other number.
    static const Coordinates* ForTarget(int number);
    // Whether the piece of target number `number` is in orbit: its position is not (0, 0).
    static bool InOrbit(int number);

    // The colours of a target button for a satellite of kind 1, 2 or 3 (any other kind: 1).
    static ButtonColors ColourSet(int kind);

    // Where the field's pieces appear, and the names the telescopes are given.
    static constexpr Vec2 kTelescope1At{3200, 2670};
    static constexpr Vec2 kTelescope2At{3400, 2170};
    static constexpr Vec2 kMinistationAt{-300, 4000};
    static constexpr float kMinistationAngle = 90;
    static constexpr int kMinistationSalvaged = 100;  // `ministationstateint` when all is taken
    // The first satellite comes 2 s after activation, the next ones every 0.2 s.
    static constexpr double kActivationDelay = 2.0;
    static constexpr double kSatelliteInterval = 0.2;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Starts making the junk field: the satellites, telescopes and ministation, each 2 s on.
    void SatellitesActive();
    // A fresh satellite for the one just captured: one more replacement in `satdiff` (stored at
    // once), and, when `counter` is 1 to 10, satellite `counter` made again at the left or right
    // edge of the field, its button usable and coloured by its kind, and the radar line.
    void MidGameSatelliteInstantiation();
    // The delayed steps of SatellitesActive: one satellite per call (the next 0.2 s on), the
    // telescopes not yet captured, the ministation by its salvage state.
    void SatelliteInstantiate();
    void Telescope();
    void MiniStation();
    // "Satellite acquired on radar" for mission control.
    void Syslog();

    // Registers the "StandardSatelliteControl" section of --dump-state (call once at start): the
    // junk table, the telescope states, `counter` and `satdiff`.
    static void RegisterStateDump();

  private:
    // One satellite of kind 1 to 3 made at `at`, turned `angle` degrees, as satellite `number`
    // (its drift script names it from `counter`), with its button enabled in the kind's colours.
    void MakeSatellite(int number, int kind, Vec2 at, float angle);
    // The thirteen junk buttons, in target-number order.
    std::array<Ref<Button>*, kPieces> JunkButtons();
    void SetJunkButtons(bool interactable);
    void Enable(Ref<Button>& button, bool interactable, ButtonColors colours, const char* what);
};

}  // namespace oy
