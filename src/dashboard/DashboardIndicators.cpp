/*
 * Feeds the dashboard read-outs each tick: the focused vehicle's speeds, the distances to the
 * selected target, fuel, damage and mission clock. Tables of pointers drive the gauges, targets
 * and vehicle sources, so the methods loop over rows. Selection and display meet in the static
 * dashindicatortarget: Select writes it, and UpdateTarget turns it into targetx and targety on the
 * next tick. OnFrame has to read the vehicle and the target before it takes the distances between
 * them; both keep their last position when their source is missing.
 */
#include "dashboard/DashboardIndicators.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "junk/StandardSatelliteControl.hpp"
#include "launch/DashboardLaunch.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/ClassValues.hpp"
#include "platform/StateDump.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
#include "state/TankSizes.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {
namespace {

using D = DashboardIndicators;
using S = StaticsnVariables;

// Each gauge reads full at its tank's size.
struct Gauge {
    // A pointer to member, not to a slider, so one constant table serves whichever object applies
    // it with this->*.
    Ref<Slider> D::*slider;
    const char* name;
    int full;
    // Address of the live static count, read again each tick.
    const int* fuel;
};

constexpr Gauge kGauges[] = {
    {&D::fuelstage1slider, "fuelstage1slider", tank::kRocketStage, &S::rocketstage1fuel},
    {&D::fuelstage2slider, "fuelstage2slider", tank::kRocketStage, &S::rocketstage2fuel},
    {&D::mainenginestage3slider, "mainenginestage3slider", tank::kMainEngine,
     &S::multilandermainenginefuel},
    {&D::navigationalslider, "navigationalslider", tank::kThrusters, &S::navigationalThrustersfuel},
};

// The sixteen targets: number, highlight and the line the selection writes. Their positions:
// Earth, moon and station by the rules of UpdateTarget, the rest from the junk field.
struct Target {
    // Select looks rows up by this number, so their order is free but a number must not occur
    // twice, or two highlights would light.
    int number;
    ObjectHandle D::*highlight;
    const char* highlightName;
    const char* line;
};

constexpr Target kTargets[] = {
    {target::kEarth, &D::earthhighlight, "earthhighlight", "Return to earth selected"},
    {target::kMoon, &D::moonhighlight, "moonhighlight", "Moon selected"},
    {target::kStation, &D::spacehighlight, "spacehighlight", "Space station selected"},
    {target::Satellite(1), &D::highlight1, "highlight1", "Satellite 1 selected"},
    {target::Satellite(2), &D::highlight2, "highlight2", "Satellite 2 selected"},
    {target::Satellite(3), &D::highlight3, "highlight3", "Satellite 3 selected"},
    {target::Satellite(4), &D::highlight4, "highlight4", "Satellite 4 selected"},
    {target::Satellite(5), &D::highlight5, "highlight5", "Satellite 5 selected"},
    {target::Satellite(6), &D::highlight6, "highlight6", "Satellite 6 selected"},
    {target::Satellite(7), &D::highlight7, "highlight7", "Satellite 7 selected"},
    {target::Satellite(8), &D::highlight8, "highlight8", "Satellite 8 selected"},
    {target::Satellite(9), &D::highlight9, "highlight9", "Satellite 9 selected"},
    {target::Satellite(10), &D::highlight10, "highlight10", "Satellite 10 selected"},
    {target::kTelescope1, &D::telescope1highlight, "telescope1highlight", "Telescope1 selected"},
    {target::kTelescope2, &D::telescope2highlight, "telescope2highlight", "Telescope2 selected"},
    {target::kMinistation, &D::ministationhighlight, "ministationhighlight",
     "Ministation selected"},
};
// Catches a missing or surplus row, but not a wrong or repeated number.
static_assert(sizeof kTargets / sizeof kTargets[0] == target::kCount);

// Where the read-outs take the vehicle in focus from. A row without velocity reads 0, 0; one
// without position keeps the last (the launch pad view).
struct FocusSource {
    int focus;
    // x and y are either both set or both null, because ReadVehicle tests x alone before it reads
    // the two.
    const float *vx, *vy, *x, *y;
};

constexpr FocusSource kFocusSources[] = {
    {focus::kDrone, &S::cmdmodxvelocity, &S::cmdmodyvelocity, &S::cmdmodx, &S::cmdmody},
    {focus::kRocket, &S::rocketxvelocity, &S::rocketyvelocity, &S::rocketx, &S::rockety},
    {focus::kLaunchPad, nullptr, nullptr, nullptr, nullptr},
    {focus::kLander, &S::landerxvelocity, &S::landeryvelocity, &S::landerx, &S::landery},
};

// The rocket is the station target while it flies the payload up, until it is this far right.
constexpr float kRendezvousEndX = 3200;

std::string WholeNumber(double value) {
    // Values here come from floats, whose largest has 39 digits, so 48 characters are enough. The
    // format's own rounding may send halves to the even number, which is why ShowSigned makes the
    // value whole first.
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace

const ClassValues DashboardIndicators::classValues{
    "DashboardIndicators",
    {{"rotatelevelcontrol", &rotatelevelcontrol}, {"navlevelcontrol", &navlevelcontrol}}};

// Zero counts as positive. From the rocket, -5 gives false == true and so red, while 5 or 0 gives
// green; from the lander -5 gives true == true and so green, while 5 or 0 gives red.
Color DashboardIndicators::SignColour(float value, int camerafocus) {
    const bool negative = value < 0;
    // Seen from the lander the colours swap.
    return (camerafocus == focus::kLander) == negative ? kGreen : kRed;
}

// damageindicator is static and would carry damage over from the last scene;
// DashboardAlerts::Nominal takes anything but 10 for damage.
void DashboardIndicators::OnCreate() {
    GameScript::OnCreate();
    dashboardlaunch = FindScript<DashboardLaunch>();
    staticsnvariables = FindScript<StaticsnVariables>();
    thrusterpanelint = 0;
    aborttext = false;
    // Every scene begins with the vehicle intact.
    StaticsnVariables::damageindicator = 10;
}

void DashboardIndicators::OnStart() {
    // Yields an empty handle for a name the scene lacks, and PositionOf then leaves the target
    // position unchanged.
    const auto found = [this](std::string_view name) {
        SceneObject* object = GetScene().FindByName(name);
        return object ? object->Handle() : ObjectHandle{};
    };
    spacetarget = found(name::kSpaceTarget);
    moontarget = found(name::kMoonTarget);
    earthtarget = found(name::kEarthTarget);
    earthtarget2 = found(name::kEarthTarget2);
    for (const Gauge& gauge : kGauges) {
        if (Slider* slider = Need(this->*gauge.slider, gauge.name)) {
            // With the tank's size as the upper end, OnFrame can write the raw fuel count without
            // scaling.
            slider->SetRange(0, static_cast<float>(gauge.full));
        }
    }
    // Every game scene starts with the station selected; the highlights stay as the scene shows
    // them.
    StaticsnVariables::dashindicatortarget = target::kStation;
}

void DashboardIndicators::OnFrame() {
    // 1. Thruster power. A missing slider leaves the power as it was rather than at 0.
    if (const Slider* rotation = Need(rotatelevels, "rotatelevels")) {
        rotatelevelcontrol = rotation->Value();
    }
    if (const Slider* navigation = Need(navlevels, "navlevels")) {
        navlevelcontrol = navigation->Value();
    }

    // 2. and 3. The vehicle in focus and its speeds.
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    // The 0 used without a blackboard affects only the text colours; ReadVehicle returns early
    // then, so speeds and position stay as they were.
    const int focus = board ? board->camerafocus : 0;
    ReadVehicle(board);
    // vx and vy keep their sign because ShowSigned needs it for the colour; these fields hold the
    // magnitudes.
    velocityx = std::fabs(vx);
    velocityy = std::fabs(vy);
    ShowSigned(horizontalspeedtext, "horizontalspeedtext", vx, focus, false);
    ShowSigned(verticalspeedtext, "verticalspeedtext", vy, focus, false);

    // 4. Bars and the engine level.
    SetValue(damage, static_cast<float>(StaticsnVariables::damageindicator), "damage");
    if (TextLabel* level = Need(mainengineindicator, "mainengineindicator")) {
        level->SetText(std::to_string(StaticsnVariables::mainenginelevelindicator));
    }
    for (const Gauge& gauge : kGauges) {
        if (Slider* slider = Need(this->*gauge.slider, gauge.name)) {
            slider->SetValueWithoutNotify(static_cast<float>(*gauge.fuel));
        }
    }

    // 5. The selected target.
    UpdateTarget(board);

    // 6. Mission clock: days : hours : minutes : seconds since the scene loaded.
    missiontime = static_cast<float>(Time());
    if (TextLabel* clock = Need(missionclocktext, "missionclocktext")) {
        // The cast drops the fraction of a second. 93784 seconds show as 1 : 2 : 3 : 4, without
        // leading zeros: one day, then 26 % 24 hours, 1563 % 60 minutes and 4 seconds.
        const long long s = static_cast<long long>(missiontime);
        char text[96];
        std::snprintf(text, sizeof text, "%lld : %lld : %lld : %lld", s / 86400, s / 3600 % 24,
                      s / 60 % 60, s % 60);
        clock->SetText(text);
    }

    // 7. Distances to the target.
    const float dx = targetx - playerx, dy = targety - playery;
    // The signed differences go to the labels, since the side of the target shows only in the
    // colour. With the target at 100 and the rocket at 250, dx is -150 and the label reads 150 in
    // red.
    xtoplayer = std::fabs(dx);
    ytoplayer = std::fabs(dy);
    ShowSigned(horizontaltotargettext, "horizontaltotargettext", dx, focus, true);
    ShowSigned(verticaltotargettext, "verticaltotargettext", dy, focus, true);
}

// A focus number without a row leaves speeds and position alone, unlike the launch pad row, which
// sets the speeds to 0 and keeps only the position.
void DashboardIndicators::ReadVehicle(const StaticsnVariables* board) {
    if (!board) return;
    for (const FocusSource& source : kFocusSources) {
        if (board->camerafocus != source.focus) continue;
        vx = source.vx ? *source.vx : 0.0f;
        vy = source.vy ? *source.vy : 0.0f;
        if (source.x) {
            playerx = *source.x;
            playery = *source.y;
        }
    }
}

void DashboardIndicators::ShowSigned(const Ref<TextLabel>& text, std::string_view what, float value,
                                     int focus, bool rounded) {
    TextLabel* label = Need(text, what);
    if (!label) return;
    label->SetColor(SignColour(value, focus));
    // Speeds drop their fraction; distances round half away from zero.
    const double shown = std::fabs(static_cast<double>(value));
    // The sign is gone from the text: a speed of -7.9 reads 7, a distance of 7.5 reads 8.
    label->SetText(WholeNumber(rounded ? std::round(shown) : std::trunc(shown)));
}

// Copies x and y only; if the object is missing, the previous target position stays and the
// distances go on being measured to it.
void DashboardIndicators::PositionOf(const ObjectHandle& target, std::string_view what) {
    if (const SceneObject* object = Need(target, what)) {
        const Vec3 at = object->transform.Position();
        targetx = at.x;
        targety = at.y;
    }
}

// Runs each tick, so a target that moves is followed. In the station branch the order decides: the
// rocket during the rendezvous comes before the moon vehicle, and the space target is the fallback
// for both.
void DashboardIndicators::UpdateTarget(const StaticsnVariables* board) {
    const int number = StaticsnVariables::dashindicatortarget;
    if (number == target::kEarth) {
        // aborttext swaps the return point for the second earth object; OnCreate clears it, so a
        // scene starts with the first.
        if (aborttext) {
            PositionOf(earthtarget2, name::kEarthTarget2);
        } else {
            PositionOf(earthtarget, name::kEarthTarget);
        }
    } else if (number == target::kMoon) {
        PositionOf(moontarget, name::kMoonTarget);
    } else if (number == target::kStation) {
        // Once rocketx reaches 3200 the station rules below apply again, even if the rendezvous
        // flag is still set.
        if (board && board->rendezvous && StaticsnVariables::rocketx < kRendezvousEndX) {
            // The payload is still on the rocket: fly to the rocket.
            targetx = StaticsnVariables::rocketx;
            targety = StaticsnVariables::rockety;
        } else if (StaticsnVariables::buildstation == 13) {
            // Everything is built: dock with the moon vehicle, while there is one.
            if (Find(name::kMoonVehicle)) {
                // Looked up by name each tick, so the vehicle may appear or vanish during the
                // scene. The aim is its docking box, not the vehicle's own position; if either is
                // absent, the last target stays.
                if (const SceneObject* box = Find(name::kMoonVehicleDockingBox)) {
                    const Vec3 at = box->transform.Position();
                    targetx = at.x;
                    targety = at.y;
                }
            }
        } else {
            PositionOf(spacetarget, name::kSpaceTarget);
        }
    } else if (const auto* junk = StandardSatelliteControl::ForTarget(number)) {
        // The entry holds pointers to the coordinates, so dereferencing them here gives the
        // current position.
        targetx = *junk->x;
        targety = *junk->y;
    }
    // Any other number keeps the last target position.
}

// Sets all highlights, not just the new one, so the previous selection goes dark. A number without
// a row would turn them all off, still beep and log nothing.
void DashboardIndicators::Select(int number) {
    StaticsnVariables::dashindicatortarget = number;
    for (const Target& row : kTargets) {
        Show(this->*row.highlight, row.number == number, row.highlightName);
    }
    Play(beep, "beep");
    for (const Target& row : kTargets) {
        if (row.number == number) Log().MissionControlUpdate(row.line);
    }
}

// These sixteen handlers take no argument and only pass their number to Select. Another target
// needs a handler, a row in kTargets, a matching kCount and a position that UpdateTarget can find.
void DashboardIndicators::EarthTarget() {
    Select(target::kEarth);
}
void DashboardIndicators::MoonTarget() {
    Select(target::kMoon);
}
void DashboardIndicators::SpaceTarget() {
    Select(target::kStation);
}
void DashboardIndicators::Sat1Target() {
    Select(target::Satellite(1));
}
void DashboardIndicators::Sat2Target() {
    Select(target::Satellite(2));
}
void DashboardIndicators::Sat3Target() {
    Select(target::Satellite(3));
}
void DashboardIndicators::Sat4Target() {
    Select(target::Satellite(4));
}
void DashboardIndicators::Sat5Target() {
    Select(target::Satellite(5));
}
void DashboardIndicators::Sat6Target() {
    Select(target::Satellite(6));
}
void DashboardIndicators::Sat7Target() {
    Select(target::Satellite(7));
}
void DashboardIndicators::Sat8Target() {
    Select(target::Satellite(8));
}
void DashboardIndicators::Sat9Target() {
    Select(target::Satellite(9));
}
void DashboardIndicators::Sat10Target() {
    Select(target::Satellite(10));
}
void DashboardIndicators::Tel1Target() {
    Select(target::kTelescope1);
}
void DashboardIndicators::Tel2Target() {
    Select(target::kTelescope2);
}
void DashboardIndicators::MiniStationTarget() {
    Select(target::kMinistation);
}

void DashboardIndicators::ThrusterPanel() {
    // While this flag is set the press is ignored entirely, with no beep and no log line.
    if (StandardTaskScript::mainmenupanel) return;
    Play(beep, "beep");
    Log().MissionControlUpdate("Adjust engine and navigation power");
    // thrusterpanelint is 0 for closed and 1 for open, so the press flips it. The log line is
    // written on closing as well.
    const bool open = thrusterpanelint == 0;
    Show(thrusterpanel, open, "thrusterpanel");
    thrusterpanelint = open ? 1 : 0;
}

void DashboardIndicators::AllPanelOff() {
    Show(thrusterpanel, false, "thrusterpanel");
    // Has to follow the hiding; if it stayed 1, the next ThrusterPanel press would hide the hidden
    // panel instead of opening it.
    thrusterpanelint = 0;
}

void DashboardIndicators::RegisterStateDump() {
    // The callback captures nothing and finds the live object through the blackboard at each dump,
    // so it keeps no pointer to an object of an earlier scene. With no live object only the class
    // values are written.
    StateDump::Register("DashboardIndicators", [](StateWriter& out) {
        classValues.Write(out);
        const StaticsnVariables* board = StaticsnVariables::Instance();
        const DashboardIndicators* live = board ? board->dashboardindicators.Get() : nullptr;
        if (!live) return;
        const struct {
            const char* name;
            const Ref<TextLabel>& text;
        } readouts[] = {{"horizontalspeed", live->horizontalspeedtext},
                        {"verticalspeed", live->verticalspeedtext},
                        {"horizontaltotarget", live->horizontaltotargettext},
                        {"verticaltotarget", live->verticaltotargettext},
                        {"missionclock", live->missionclocktext},
                        {"mainengine", live->mainengineindicator}};
        for (const auto& readout : readouts) {
            const TextLabel* label = readout.text.Get();
            if (!label) continue;
            // Builds keys such as shown.verticalspeed and, for its colour,
            // shown.verticalspeed.colour.
            const std::string name = std::string("shown.") + readout.name;
            out.String(name, label->Text());
            const Color colour = label->GetColor();
            out.String(name + ".colour", colour == kRed     ? "red"
                                         : colour == kGreen ? "green"
                                                            : "other");
        }
        out.Int("shown.target", StaticsnVariables::dashindicatortarget);
        // Targets have only x and y here, so the third component is a fixed 0.
        out.Vector("shown.targetposition", {live->targetx, live->targety, 0});
    });
}

}  // namespace oy
