#include "scenes/game/GameRadarPanel.hpp"

#include <string>

#include "dashboard/StandardLargeRadar.hpp"
#include "dashboard/StandardRadarScript.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Font.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/art/icons/InstrumentArt.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GameTargetLooks.hpp"
#include "scenes/game/RadarScreen.hpp"

namespace oy {
namespace {

constexpr float kBlip = 14;
constexpr int kLabelFont = 11;

// An indicator's label box: as wide as its text plus the shadow's pixel, one line high, so the
// placer keeps exactly the text clear of other labels.
Vec2 LabelSize(const char* text) {
    return {static_cast<float>(Font::LineWidth(text, kLabelFont, false) + 1),
            static_cast<float>(Font::LineSkip(kLabelFont, false))};
}

// A turning sweep over a scope, both centred in their parent.
Image& Sweep(Scene& scene, SceneObject& parent, float size) {
    Image& sweep = ui::Node(scene, "Sweep", &parent).Add<Image>(Color::White());
    sweep.SetArt(InstrumentArt::RadarSweep());
    sweep.SetKeepsAspect(true);
    sweep.Place(Anchor::Center, {}, {size, size});
    return sweep;
}

void BuildSmallRadar(Scene& scene, const GameDashboard& out, StandardTaskScript& taskBoard) {
    SceneObject& place = *out.radar.Get();
    const float size = dash::kRadar.size.x;
    Button& scope = ui::IconButton(scene, "Scope", &place, InstrumentArt::RadarScope(),
                                   Color::Hex(0x0c1a33, 0.86f), Anchor::Center, {}, {size, size});
    scope.SetBorder(2, ui::kCardRim);
    ui::OnClick(scope, Ref<StandardTaskScript>(&taskBoard), &StandardTaskScript::EnableRadar);
    Image& sweep = Sweep(scene, scope.Owner(), size - 16);
    ui::Label(scene, "Caption", &scope.Owner(), "RADAR", 11, ui::kAccent, Anchor::Bottom, {0, -4},
              {size, 16}, TextAlign::Center);
    StandardRadarScript& radar = place.Add<StandardRadarScript>();
    radar.rotatingouter = sweep.Owner().Handle();
}

void BuildLargeRadar(Scene& scene, SceneObject& dashboard, StandardTaskScript& taskBoard) {
    const dash::Region& r = dash::kLargeRadar;
    Image& card = ui::Card(scene, "RadarPanel", &dashboard, r.anchor, r.offset, r.size);
    ui::Caption(scene, "Heading", &card.Owner(), "RADAR", Anchor::TopLeft, {14, 8}, {120, 22});
    ui::Label(scene, "Range", &card.Owner(), "rim 7050", 12, ui::kDim, Anchor::TopRight, {-14, 8},
              {120, 22}, TextAlign::Right);

    // The scope's radius is the radar's 4.7 units.
    const float diameter = 2 * 4.7f * RadarScreen::kPixelsPerUnit;
    Image& circle = ui::Node(scene, "LargeRadar", &card.Owner()).Add<Image>(Color::White());
    circle.SetArt(InstrumentArt::RadarScope());
    circle.SetKeepsAspect(true);
    circle.Place(Anchor::Center, {0, 12}, {diameter, diameter});
    SceneObject& radarObject = circle.Owner();
    // Laid out before the radar places them (see RadarScreen), so added first.
    RadarScreen& screen = radarObject.Add<RadarScreen>();
    StandardLargeRadar& radar = radarObject.Add<StandardLargeRadar>();
    radar.rotatingouter = Sweep(scene, radarObject, diameter - 8).Owner().Handle();
    for (int number = 1; number <= target::kCount; ++number) {
        const TargetLook& look = LookOf(number);
        Image& blip =
            ui::Node(scene, std::string("Indicator") + std::to_string(number), &radarObject)
                .Add<Image>(TargetBlipColor(look.kind));
        blip.Place(Anchor::Center, {}, {kBlip, kBlip});
        blip.SetCornerRadius(kBlip / 2);
        blip.SetBorder(1.5f, Color::Hex(0x06101f));
        // RadarScreen places the label beside its dot, or leaves it out where it would cover
        // another.
        const TextLabel& label =
            ui::Label(scene, "Label", &blip.Owner(), look.label, kLabelFont,
                      TargetBlipColor(look.kind), Anchor::Left, {}, LabelSize(look.label));
        screen.labels[static_cast<std::size_t>(number - 1)] = label.Owner().Handle();
        radar.indicators[static_cast<std::size_t>(number - 1)] = blip.Owner().Handle();
    }
    // The selected target's label, above all the dots on a dark tag of the scope's colour, so
    // that it reads even over dots of its own colour.
    Image& tag =
        ui::Node(scene, "SelectedTag", &radarObject).Add<Image>(Color::Hex(0x06101f, 0.9f));
    tag.SetCornerRadius(3);
    TextLabel& selected = ui::Label(scene, "Label", &tag.Owner(), "", kLabelFont, Color::White(),
                                    Anchor::Center, {}, {});
    selected.Stretch();
    selected.SetBold(true);
    screen.selectedlabel = selected.Owner().Handle();
    taskBoard.radarpanel = card.Owner().Handle();
    taskBoard.largeradar = radarObject.Handle();
    card.Owner().SetActive(false);
}

}  // namespace

void BuildRadar(Scene& scene, SceneObject& dashboard, const GameDashboard& out,
                StandardTaskScript& taskBoard) {
    BuildSmallRadar(scene, out, taskBoard);
    BuildLargeRadar(scene, dashboard, taskBoard);
    taskBoard.beep = &ui::Node(scene, "TaskBeep", &dashboard).Add<AudioSource>("Beep", 0.6f);
}

}  // namespace oy
