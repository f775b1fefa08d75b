/*
 * Provides the damage steps that the craft scripts build on, all centred on the shared condition
 * in damageindicator. Hit lowers it and announces the blow, ShowMarkers turns a condition into
 * visible markers and a power percentage, and ReportPower logs a percentage handed to it.
 */
#include "moon/MoonCraftScript.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

using S = StaticsnVariables;

void MoonCraftScript::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
}

bool MoonCraftScript::InsideWindow() {
    return std::fabs(S::landerxvelocity) <= kWindow && std::fabs(S::landeryvelocity) <= kWindow;
}

void MoonCraftScript::TagByDocking() {
    if (const StaticsnVariables* board = Board()) {
        Object().SetTag(board->landerdocked ? tag::kPlayer : tag::kTrack);
    }
}

void MoonCraftScript::Hit(int points, std::string_view line) {
    // Nothing stops the condition from going below 0 here; MarkersFor and ShowMarkers therefore
    // treat anything under 1 as 1.
    S::damageindicator -= points;
    Log().LanderUpdate(line);
    // A missing sound or clip only silences the hit; the points and the log line have already been
    // dealt with.
    if (const AudioSource* sound = Need(boink, "boink"); sound && sound->Clip()) {
        AudioMixer::Shared().PlayOneShotAt(*sound->Clip(), OwnTransform().Position(), kBoinkVolume);
    }
}

int MoonCraftScript::MarkersFor(int d) {
    // Condition 7 gives 3 markers; 1, 0 and -4 all give 9, which keeps the count within the array.
    return kIntact - std::max(d, 1);
}

bool MoonCraftScript::ShowMarkers(const Markers& markers, int& power, int d) {
    if (d > kIntact) return false;
    const int shown = MarkersFor(d);
    for (int i = 0; i < kMarkers; ++i) {
        Show(markers[static_cast<std::size_t>(i)], i < shown, "damage" + std::to_string(i + 1));
    }
    // An intact craft still goes through the loop above, so markers left from earlier damage are
    // hidden, but power keeps its old value.
    if (d == kIntact) return false;
    // Condition 7 gives 70; the lowest result is 10, even at condition 0 or less.
    power = 10 * std::max(d, 1);
    return true;
}

bool MoonCraftScript::ReportPower(int power, int d) {
    const StaticsnVariables* board = Board();
    if (!board || board->camerafocus != focus::kLander || d >= kIntact) return false;
    Log().LanderUpdate("DAMAGE!! power reduced to " + std::to_string(power) + "%");
    return true;
}

}  // namespace oy
