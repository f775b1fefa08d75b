#include "scenes/art/station/BuildSiteArt.hpp"

#include <memory>
#include <string>

namespace oy {
namespace {

// A plain box of `size` centred on the origin.
ArtRef Box(const char* name, Vec2 size, Color color) {
    auto art = std::make_shared<Art>(name);
    art->Rect(size * -0.5f, size * 0.5f, color);
    return art;
}

}  // namespace

ArtRef BuildSiteArt::Rail() {
    return Box("BuildRail", {kRailLength, kRailDepth}, Color::Hex(0xb8c0cc));
}
ArtRef BuildSiteArt::Strut() {
    return Box("BuildStrut", {kStrutLength, kStrutDepth}, Color::Hex(0x8a94a3));
}
ArtRef BuildSiteArt::Brace() {
    return Box("BuildBrace", {kBraceLength, kBraceDepth}, Color::Hex(0x8a94a3));
}
ArtRef BuildSiteArt::Joint() {
    return Box("BuildJoint", {kJointSize, kJointSize}, Color::Hex(0x56606e));
}
ArtRef BuildSiteArt::Sign() { return Box("BuildSign", kSignSize, Color::Hex(0xf2c230)); }
ArtRef BuildSiteArt::PodModule(int look) {
    return Box(("BuildPod" + std::to_string(look)).c_str(), kPodSize, Color::Hex(0xf5f7fa));
}
ArtRef BuildSiteArt::FuelTank() {
    return Box("BuildFuelTank", kFuelTankSize, Color::Hex(0xf28a1e));
}
ArtRef BuildSiteArt::OxidiserTank() {
    return Box("BuildOxidiserTank", kOxidiserTankSize, Color::Hex(0x3a7bd5));
}
ArtRef BuildSiteArt::DockingBox() {
    return Box("BuildDockingBox", kDockingBoxSize, Color::Hex(0x39414e));
}
ArtRef BuildSiteArt::BuildDrone() {
    return Box("BuildDrone", {kBuildDroneSize, kBuildDroneSize * 0.6f}, Color::Hex(0xf2c230));
}
ArtRef BuildSiteArt::PayloadBody() {
    return Box("BuildPayloadBody", {0.9f, 1.15f}, Color::Hex(0xf5f7fa));
}
ArtRef BuildSiteArt::PayloadDoor() {
    return Box("BuildPayloadDoor", {0.7f, 0.8f}, Color::Hex(0xd0d6de));
}

}  // namespace oy
