/*
 * Runs a station bay from docking to readiness for launch. A contact accepted by TakeIn records
 * the bay as occupied, locks the module button and sets dockingevent, which lets OnFrame work.
 * Each frame then takes one step: Repair moves the cover out and restores damage points, and once
 * repair and refuelling are both finished, Retract brings the cover back and opens the launch
 * panel.
 */
#include "station/StationDockingColliders.hpp"

#include <algorithm>
#include <cmath>

#include "launch/DashboardCommandModLaunch.hpp"
#include "platform/SceneObject.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "state/DroneStateString.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using S = StaticsnVariables;

int StationDockingColliders::BayNumber() const {
    for (int n = 1; n <= DroneStateString::kBays; ++n) {
        if (Object().Name() == name::DockingCollider(n)) return n;
    }
    // 0 means the object's name matches no bay; docking then goes on without recording an occupied
    // bay.
    return 0;
}

void StationDockingColliders::OnTriggerContact(SceneObject& other) {
    if (!TakeIn(other)) return;
    if (const int bay = BayNumber(); bay != 0) {
        DroneStateString::SetBay(bay, '1');
        DroneStateString::Stated(bay) = 1;
    }
    // Repair counts up from the damage at docking, in a float so that steps smaller than a point
    // can add up.
    fixingdrone = static_cast<float>(S::damageindicator);
    SetInteractable(modulebutton, false, "modulebutton");
    if (S* board = Need(staticsnvariables, "StaticsnVariables")) board->stationfuelup = true;
    dockingevent = true;
}

void StationDockingColliders::TooFast() {
    StationDockTrigger::TooFast();
    if (const AudioSource* sound = Need(boink, "boink"); sound && sound->Clip()) {
        AudioMixer::Shared().PlayOneShotAt(*sound->Clip(), OwnTransform().Position(), kBoinkVolume);
    }
}

void StationDockingColliders::OnFrame() {
    if (!dockingevent) return;
    S* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    SceneObject* cover = Need(fixcover, "fixcover");
    // An undamaged drone still waits here until stationfuelup is cleared, and a refuelled one
    // until its repair is complete.
    if (fixingdrone < kRepaired || board->stationfuelup) {
        Repair(cover);
    } else {
        Retract(cover);
    }
}

void StationDockingColliders::Repair(SceneObject* cover) {
    // The cover comes out first; the repair runs under it.
    if (cover && cover->transform.LocalPosition().y < fixextended) {
        const Vec3 at = cover->transform.LocalPosition();
        // Moves one step per frame and sets z to 0 each time; only x is kept.
        cover->transform.SetLocalPosition({at.x, at.y + kCoverStep, 0});
        return;
    }
    fixingdrone += kRepairStep;
    // The indicator holds whole points: starting from 4, it stays 4 until fixingdrone reaches 5.
    // The cap matters while refuelling outlasts the repair, since fixingdrone keeps growing.
    if (fixingdrone >= 1) {
        S::damageindicator =
            std::min(static_cast<int>(std::floor(fixingdrone)), static_cast<int>(kRepaired));
    }
}

void StationDockingColliders::Retract(SceneObject* cover) {
    // Ahead of the early return, so the markers already show the repaired state while the cover is
    // still moving.
    SimulateDamage(static_cast<float>(S::damageindicator));
    if (cover && cover->transform.LocalPosition().y > fixrestracted) {
        const Vec3 at = cover->transform.LocalPosition();
        cover->transform.SetLocalPosition({at.x, at.y - kCoverStep, 0});
        return;
    }
    // Reached only with the cover in, or with no cover; clearing the flag stops OnFrame, so the
    // panel opens once per docking.
    dockingevent = false;
    SetInteractable(modulebutton, true, "modulebutton");
    if (DashboardCommandModLaunch* panel =
            Need(commandmodlaunchpanel, "DashboardCommandModLaunch")) {
        panel->ActivateLaunchPanel();
    }
}

}  // namespace oy
