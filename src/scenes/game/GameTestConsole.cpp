/*
 * Builds a hidden card of test buttons on the dashboard and the button that shows and hides it.
 * Two components on one control object share the work: LaunchReloadConsole handles opening,
 * closing and the reset tap, while StandardLaunchReload carries out the seven operations. Clicks
 * go straight to member functions of these two, so the builder keeps no state once it returns.
 */
#include "scenes/game/GameTestConsole.hpp"

#include <array>

#include "launch/LaunchReloadConsole.hpp"
#include "launch/StandardLaunchReload.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/game/GameDashboardLayout.hpp"

namespace oy {
namespace {

// The console card: a heading row as tall as its close button, then two columns of buttons.
constexpr float kPad = 14;
// Half of what the card's width leaves after a pad at each side and one gap between the columns,
// so two buttons fill a row exactly.
constexpr Vec2 kButton{(dash::kTestConsole.size.x - 2 * kPad - dash::kGap) / 2, ui::kMinTouch};
constexpr float kRowStep = ui::kMinTouch + dash::kGap;
constexpr float kFirstRow = kPad + ui::kMinTouch + dash::kGap;

// One row of the button table: the scene object's name, its label, its colour and the member
// function a click calls.
struct Operation {
    const char* name;
    const char* text;
    Color color;
    void (StandardLaunchReload::*operation)();
};

}  // namespace

void BuildTestConsole(Scene& scene, SceneObject& dashboard) {
    // A child of the dashboard, not of the card, so hiding the card does not deactivate the
    // components the buttons call.
    SceneObject& control = ui::Node(scene, "TestControl", &dashboard);
    StandardLaunchReload& reload = control.Add<StandardLaunchReload>();
    LaunchReloadConsole& console = control.Add<LaunchReloadConsole>();
    console.beep = &control.Add<AudioSource>("Beep", 0.6f);
    const Ref<LaunchReloadConsole> consoleRef = &console;
    const Ref<StandardLaunchReload> reloadRef = &reload;

    const dash::Region& b = dash::kTestButton;
    Button& open = ui::TextButton(scene, "TestButton", &dashboard, "TEST", ui::kSecondary, b.anchor,
                                  b.offset, b.size, 17);
    ui::OnClick(open, consoleRef, &LaunchReloadConsole::Toggle);

    const dash::Region& c = dash::kTestConsole;
    Image& cardImage = ui::Card(scene, "TestConsole", &dashboard, c.anchor, c.offset, c.size);
    SceneObject& card = cardImage.Owner();
    console.panel = card.Handle();
    ui::Caption(scene, "Heading", &card, "TEST CONSOLE", Anchor::TopLeft, {kPad + 4, kPad},
                {200, ui::kMinTouch});
    ui::OnClick(ui::TextButton(scene, "Close", &card, "\xc3\x97", ui::kSecondary, Anchor::TopRight,
                               {-kPad, kPad}, {ui::kMinTouch, ui::kMinTouch}, 30),
                consoleRef, &LaunchReloadConsole::Close);

    using R = StandardLaunchReload;
    const std::array<Operation, 7> operations{{
        {"Payload", "Payload", ui::kSecondary, &R::PayloadActive},
        {"Satellite1", "Satellite 1", ui::kSecondary, &R::Sat1Active},
        {"Satellite2", "Satellite 2", ui::kSecondary, &R::Sat2Active},
        {"Build", "Build", ui::kPrimary, &R::BuildButton},
        {"FillStores", "Fill stores", ui::kSecondary, &R::BuildStationTest},
        {"Fuel500", "Fuel 500", ui::kSecondary, &R::FuelMinus},
        {"Damage8", "Damage -8", ui::kSecondary, &R::DamagetoDrone},
    }};
    // Two columns, row by row; "Reset build" takes the last place.
    const auto place = [](std::size_t i) {
        // The remainder picks the column and the integer quotient the row: index 3 lands in the
        // right column of the second row, and index 7, the reset button, in the right column of
        // the fourth.
        return Vec2{kPad + static_cast<float>(i % 2) * (kButton.x + dash::kGap),
                    kFirstRow + static_cast<float>(i / 2) * kRowStep};
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const Operation& op = operations[i];
        Button& button = ui::TextButton(scene, op.name, &card, op.text, op.color, Anchor::TopLeft,
                                        place(i), kButton, 17);
        ui::BeepOnClick(button, console.beep);
        ui::OnClick(button, reloadRef, op.operation);
    }
    // Wired to the console instead of the operations table, and the console also keeps a pointer
    // to this button.
    Button& reset =
        ui::TextButton(scene, "ResetBuild", &card, std::string(LaunchReloadConsole::kResetText),
                       ui::kDanger, Anchor::TopLeft, place(operations.size()), kButton, 17);
    console.resetbutton = &reset;
    ui::OnClick(reset, consoleRef, &LaunchReloadConsole::ResetBuildTap);
    // The card starts closed; the TEST button sits outside it and stays available to open it.
    card.SetActive(false);
}

}  // namespace oy
