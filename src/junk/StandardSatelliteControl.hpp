#pragma once
// The junk field: where every drifting piece of space junk is. It holds the class-wide positions
// of the ten satellites, the two telescopes and the ministation, which the dashboard's target
// read-outs and the radar read, the capture state of the telescopes, the number of the satellite
// being made (`counter`) and the difficulty `satdiff`. So far it makes only the replacement of a
// captured satellite (MidGameSatelliteInstantiation, called by the drone's docking box); the
// first field, the telescopes, the ministation and the target buttons' following of the camera
// focus arrive with the junk field.
//
// World units, degrees. A piece whose position is exactly (0, 0) is not in orbit (captured, or
// not yet out); all start at (0, 0).

#include <array>

#include "platform/Handle.hpp"
#include "platform/Template.hpp"
#include "platform/ui/Button.hpp"
#include "state/GameScript.hpp"

namespace oy {

class ClassValues;
class StaticsnVariables;

class StandardSatelliteControl : public GameScript {
  public:
    // Scene-supplied: the satellite of each look (colour set 1 red, 2 green, 3 blue), and the
    // target buttons of satellites 1 to 10.
    Template satellite;
    Template satellite2;
    Template satellite3;
    Template ministation;  // the abandoned ministation (carries MiniStationMaster)
    std::array<Ref<Button>, 10> satellitebtn;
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
    // The number (1 to 10) of the satellite being made; the docking box sets it to the number of
    // a captured satellite, whose replacement then takes that number.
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

    // The colours of a target button for a satellite of look 1, 2 or 3 (any other look: 1).
    static ButtonColors ColourSet(int look);

    void OnCreate() override;

    // A fresh satellite for the one just captured: one more replacement in `satdiff` (stored at
    // once), and, when `counter` is 1 to 10, satellite `counter` made again at the left or right
    // edge of the field, its button usable and coloured by its look, and the radar line.
    void MidGameSatelliteInstantiation();
    // "Satellite acquired on radar" for mission control.
    void Syslog();
};

}  // namespace oy
