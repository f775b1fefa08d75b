#include "scenes/game/GameMissionMenu.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <iterator>
#include <string>

#include "missions/MissionBriefingCue.hpp"
#include "missions/MissionTexts.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/status/StatusPageArt.hpp"
#include "scenes/game/GameDashboardLayout.hpp"
#include "scenes/game/GamePodParts.hpp"
#include "state/TankSizes.hpp"

namespace oy {
namespace {

using S = StandardTaskScript;
using dash::Region;

// The menu panel's two columns (x from the card's left edge) and its rows (y from its top).
constexpr float kPad = 24;
constexpr float kLeftWidth = 476;
constexpr float kRightX = 540;
constexpr float kRightWidth = 496;
constexpr float kTabRow = 72;
constexpr Vec2 kTab{150, 56};
constexpr Vec2 kStatusTab{156, 56};
constexpr float kTabGap = 8;
constexpr float kDescriptionY = 142;
constexpr float kFirstTaskY = 214;
constexpr float kTaskStep = 56;
constexpr float kSuppliesY = 448;
constexpr float kSupplyStep = 30;
constexpr float kPageY = 142;
constexpr Vec2 kPageSize{kRightWidth, 310};
constexpr float kPictureTop = 30;  // under the page's heading
constexpr float kPercentY = 464;
constexpr float kLivesY = 512;
constexpr Vec2 kLifeIcon{70, 46};

// The flashing buttons' own colour: their colour sets multiply it, so a light steel blue shows
// white as steel, red as a deep red and green as a clear green, all readable under white text.
constexpr Color kFlashBase = Color::Hex(0x7f93b3);

// The supply gauges: the fuel pod's tank, the three component stocks, the station's stores.
// Stores have no top; 1000 fills the gauge, ten times what the station needs before it asks
// for a resupply.
constexpr float kComponentFull = 3000;
constexpr float kStoresFull = 1000;

Image& RegionCard(Scene& scene, std::string_view name, SceneObject* parent, const Region& r) {
    return ui::Card(scene, name, parent, r.anchor, r.offset, r.size);
}

// A button of the board bound to one of its operations.
Button& BoardButton(Scene& scene, std::string_view name, SceneObject& parent, std::string text,
                    Color color, Anchor anchor, Vec2 at, Vec2 size, S& board,
                    void (S::*operation)(), float fontSize = 19) {
    Button& button =
        ui::TextButton(scene, name, &parent, std::move(text), color, anchor, at, size, fontSize);
    ui::OnClick(button, Ref<S>(&board), operation);
    return button;
}

// ---- Dashboard buttons and the fader -----------------------------------------------------------

void BuildTools(Scene& scene, SceneObject& canvas, S& board) {
    const Region& r = dash::kMissionTools;
    SceneObject& tools =
        ui::Box(scene, "MissionTools", &canvas, r.anchor, r.offset, r.size).Owner();
    const Vec2 size = dash::kMissionToolButton;
    const float step = size.y + dash::kGap;
    BoardButton(scene, "Tasks", tools, "TASKS", ui::kSecondary, Anchor::TopLeft, {0, 0}, size,
                board, &S::MenuPanel, 16);
    Button& mission = BoardButton(scene, "Mission", tools, "MISSION", kFlashBase, Anchor::TopLeft,
                                  {0, step}, size, board, &S::TaskPanel, 15);
    board.taskbutton = &mission;
    // While the button flashes for news, a "!" in its corner says so without the colours.
    const Ref<S> flashing = &board;
    ui::Mark(scene, "News", &mission.Owner(),
             [flashing] {
                 const S* found = flashing.Get();
                 return std::string(found && found->flashingbutton ? "!" : "");
             },
             14, ui::kText, Anchor::TopRight, {-5, 2}, {12, 16});
    BoardButton(scene, "Fade", tools, "FADE", ui::kSecondary, Anchor::TopLeft, {0, 2 * step}, size,
                board, &S::FaderPanel, 16);

    // The fader: an upright slider, solid at the top and clear at the bottom.
    Image& card = RegionCard(scene, "FaderPanel", &canvas, dash::kFaderPanel);
    SceneObject& panel = card.Owner();
    const float width = dash::kFaderPanel.size.x;
    ui::Label(scene, "Solid", &panel, "SOLID", 12, ui::kDim, Anchor::Top, {0, 8}, {width, 18},
              TextAlign::Center);
    ui::Label(scene, "Clear", &panel, "CLEAR", 12, ui::kDim, Anchor::Bottom, {0, -8}, {width, 18},
              TextAlign::Center);
    // Not quite to 0: a fully clear dashboard would hide its buttons from the player.
    constexpr float kFaintest = 0.1f;
    Slider& fader = ui::Lever(scene, "Fader", &panel, kFaintest, 1, 1, ui::kAccent, Anchor::Center,
                              {0, 0}, {ui::kMinTouch, dash::kFaderPanel.size.y - 64});
    fader.SetDirection(SliderDirection::BottomToTop);
    board.faderslider = &fader;
    board.faderpanel = panel.Handle();
    board.fadercontrols = fader.Owner().Handle();
}

// ---- Task list and supplies ---------------------------------------------------------------------

void BuildTaskList(Scene& scene, SceneObject& card, S& board) {
    using TaskOp = void (S::*)();
    const std::array<TaskOp, 3> tasks{&S::Task1, &S::Task2, &S::Task3};
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        BoardButton(scene, "Task" + number, card, "TASK " + number, ui::kSecondary, Anchor::TopLeft,
                    {kPad + static_cast<float>(i) * (kTab.x + kTabGap), kTabRow}, kTab, board,
                    tasks[i]);
    }
    TextLabel& description = ui::Label(scene, "Description", &card, "", 19, Color::White(),
                                       Anchor::TopLeft, {kPad, kDescriptionY}, {kLeftWidth, 62});
    description.SetWordWrap(true);
    description.SetBold(true);
    board.missiondescription = &description;

    board.boxchecked = StatusPageArt::CheckBox(true);
    board.boxunchecked = StatusPageArt::CheckBox(false);
    for (std::size_t i = 0; i < std::size(S::kTaskLineParts); ++i) {
        const float y = kFirstTaskY + static_cast<float>(i) * kTaskStep;
        Image& line = ui::Box(scene, "Line" + std::to_string(i + 1), &card, Anchor::TopLeft,
                              {kPad, y}, {kLeftWidth, kTaskStep - 6});
        Image& box = ui::Node(scene, "Box", &line.Owner()).Add<Image>(Color::White());
        box.SetArt(board.boxunchecked);
        box.Place(Anchor::Left, {4, 0}, {40, 40});
        TextLabel& text = ui::Label(scene, "Text", &line.Owner(), "", 18, ui::kText, Anchor::Left,
                                    {58, 0}, {kLeftWidth - 58, kTaskStep - 6});
        text.SetWordWrap(true);
        const S::TaskLineParts& parts = S::kTaskLineParts[i];
        board.*parts.text = &text;
        board.*parts.box = &box;
        board.*parts.line = line.Owner().Handle();
    }
}

void BuildSupplies(Scene& scene, SceneObject& card, S& board) {
    ui::Caption(scene, "SuppliesHeading", &card, "SUPPLIES", Anchor::TopLeft, {kPad, kSuppliesY},
                {200, 24});
    struct Supply {
        const char* name;
        const char* text;
        float full;
        Color fill;
        Ref<Slider> S::*field;
    };
    const std::array<Supply, 5> supplies{{
        {"FuelPod", "FUEL POD", static_cast<float>(tank::kFuelPod), ui::kFuelFill, &S::fuel},
        {"CompA", "COMP A", kComponentFull, Color::Hex(0xff8c1a), &S::compa},
        {"CompB", "COMP B", kComponentFull, Color::Hex(0xf2c230), &S::compb},
        {"CompC", "COMP C", kComponentFull, Color::Hex(0x9b7bff), &S::compc},
        {"Stores", "STORES", kStoresFull, ui::kStoreFill, &S::stores},
    }};
    constexpr float kLabelWidth = 104;
    constexpr float kReadoutWidth = 112;
    const float gaugeWidth = kLeftWidth - kLabelWidth - kReadoutWidth - 12;
    for (std::size_t i = 0; i < supplies.size(); ++i) {
        const Supply& s = supplies[i];
        const float y = kSuppliesY + 28 + static_cast<float>(i) * kSupplyStep;
        ui::Label(scene, std::string(s.name) + "Label", &card, s.text, 15, ui::kText,
                  Anchor::TopLeft, {kPad, y}, {kLabelWidth, 24});
        board.*s.field = &ui::Gauge(scene, s.name, &card, 0, s.full, 0, s.fill, Anchor::TopLeft,
                                    {kPad + kLabelWidth, y + 5}, {gaugeWidth, 14});
    }
    TextLabel& storestext =
        ui::Label(scene, "StoresText", &card, "", 16, Color::Hex(0xffd36b), Anchor::TopLeft,
                  {kPad + kLeftWidth - kReadoutWidth, kSuppliesY + 28 + 4 * kSupplyStep},
                  {kReadoutWidth, 24}, TextAlign::Right);
    storestext.SetBold(true);
    board.storestext = &storestext;
}

// ---- Status pages -------------------------------------------------------------------------------

// A page of the right column with its heading.
SceneObject& StatusPage(Scene& scene, SceneObject& card, std::string_view name, std::string title) {
    SceneObject& page =
        ui::Box(scene, name, &card, Anchor::TopLeft, {kRightX, kPageY}, kPageSize).Owner();
    ui::Caption(scene, "Heading", &page, std::move(title), Anchor::TopLeft, {0, 0},
                {kPageSize.x, 24});
    return page;
}

// A piece of a page's picture: an image whose box stands where the art's own box stands in the
// picture (art units from `origin`, times `scale`, y up, around the picture area's centre), so
// the pieces fit together.
Image& Piece(Scene& scene, SceneObject& page, std::string_view name, ArtRef art, float scale,
             Vec2 origin = {}) {
    const Vec2 lo = art->Min() - origin, hi = art->Max() - origin;
    const Vec2 centre{(lo.x + hi.x) / 2 * scale, (lo.y + hi.y) / 2 * scale};
    Image& image = ui::Node(scene, name, &page).Add<Image>(Color::White());
    image.SetArt(std::move(art));
    image.Place(Anchor::Center, {centre.x, kPictureTop / 2 - centre.y},
                {(hi.x - lo.x) * scale, (hi.y - lo.y) * scale});
    return image;
}

// The scale that fits a picture of `size` art units into the page under its heading.
float FitScale(Vec2 size) {
    const float room = kPageSize.y - kPictureTop - 8;
    return std::min((kPageSize.x - 16) / size.x, room / size.y);
}

// The construction pod: each delivery's parts as one picture, laid out as the finished pod.
void BuildPodPage(Scene& scene, SceneObject& card, S& board) {
    SceneObject& page = StatusPage(scene, card, "PodPage", "CONSTRUCTION POD");
    const std::array<Ref<Image> S::*, kPodStages> fields{&S::pod3sprite, &S::pod2sprite,
                                                         &S::pod1sprite, &S::pod31sprite};
    for (int stage = 1; stage <= kPodStages; ++stage) {
        const ArtRef art = PodStagePicture(stage);
        // Every stage has the whole pod's box: centre that box on the page.
        const Vec2 middle = (art->Min() + art->Max()) * 0.5f;
        board.*fields[static_cast<std::size_t>(stage - 1)] =
            &Piece(scene, page, "Part" + std::to_string(stage), art,
                   FitScale(art->Max() - art->Min()), middle);
    }
    board.buildstatuspod = page.Handle();
}

void BuildStationPage(Scene& scene, SceneObject& card, S& board) {
    SceneObject& page = StatusPage(scene, card, "StationPage", "SPACE STATION");
    const float scale = FitScale(StatusPageArt::kStationSize);
    const auto piece = [&](std::string_view name, ArtRef art) {
        return &Piece(scene, page, name, std::move(art), scale);
    };
    // Behind everything the mounts and the arrays, then the modules over their joints.
    board.mainsolar = piece("MainSolar", StatusPageArt::MainSolar());
    board.centresolar = piece("CentreSolar", StatusPageArt::CentreSolar());
    board.outsidemount = piece("OutsideMount", StatusPageArt::OutsideMount());
    board.insidemount = piece("InsideMount", StatusPageArt::InsideMount());
    board.fuelpod = piece("FuelPod", StatusPageArt::FuelPod());
    board.storepod = piece("StorePod", StatusPageArt::StorePod());
    using Field = Ref<Image> S::*;
    const std::array<std::array<Field, 3>, StatusPageArt::kStationModules> modules{{
        {&S::station1, &S::station1j, &S::station1m},
        {&S::station2, &S::station2j, &S::station2m},
        {&S::station3, &S::station3j, &S::station3m},
        {&S::station4, &S::station4j, &S::station4m},
        {&S::station5, &S::station5j, &S::station5m},
        {&S::station6, &S::station6j, &S::station6m},
        {&S::station7, &S::station7j, &S::station7m},
        {&S::station8, &S::station8j, &S::station8m},
    }};
    for (int i = 0; i < StatusPageArt::kStationModules; ++i) {
        const std::string n = std::to_string(i + 1);
        const auto& f = modules[static_cast<std::size_t>(i)];
        board.*f[2] = piece("Mast" + n, StatusPageArt::StationMast(i));
        board.*f[1] = piece("Joint" + n, StatusPageArt::StationJoint(i));
        board.*f[0] = piece("Module" + n, StatusPageArt::StationModule(i));
    }
    board.buildstatusstation = page.Handle();
}

void BuildLanderPage(Scene& scene, SceneObject& card, S& board) {
    SceneObject& page = StatusPage(scene, card, "LanderPage", "MOONLANDER");
    const float scale = FitScale(StatusPageArt::kLanderSize);
    const std::array<Ref<Image> S::*, StatusPageArt::kLanderStages> stages{
        &S::ml1, &S::ml2, &S::ml3, &S::ml4, &S::ml5};
    for (int stage = 1; stage <= StatusPageArt::kLanderStages; ++stage) {
        board.*stages[static_cast<std::size_t>(stage - 1)] = &Piece(
            scene, page, "Stage" + std::to_string(stage), StatusPageArt::LanderStage(stage), scale);
    }
    board.buildstatusmoonlander = page.Handle();
}

void BuildStatus(Scene& scene, SceneObject& card, S& board) {
    using StatusOp = void (S::*)();
    struct Tab {
        const char* name;
        const char* text;
        StatusOp operation;
    };
    const std::array<Tab, 3> tabs{{{"Pod", "POD", &S::PodStatus},
                                   {"Station", "STATION", &S::StationStatus},
                                   {"Lander", "LANDER", &S::LanderStatus}}};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        BoardButton(scene, tabs[i].name, card, tabs[i].text, ui::kSecondary, Anchor::TopLeft,
                    {kRightX + static_cast<float>(i) * (kStatusTab.x + kTabGap), kTabRow},
                    kStatusTab, board, tabs[i].operation);
    }
    BuildPodPage(scene, card, board);
    BuildStationPage(scene, card, board);
    BuildLanderPage(scene, card, board);
    TextLabel& percent =
        ui::Label(scene, "Percent", &card, "0%", 32, Color::Hex(0xffd36b), Anchor::TopLeft,
                  {kRightX, kPercentY}, {kRightWidth, 44}, TextAlign::Center);
    percent.SetBold(true);
    board.constructionpercent = &percent;

    // The drones left, from mission two on. The icons stand in the order they fill, so the row
    // has no gaps; each object is named after its field ("Life3" for life3).
    ui::Caption(scene, "DronesHeading", &card, "DRONES", Anchor::TopLeft, {kRightX, kLivesY},
                {200, 24});
    const ArtRef drone = DroneArt::Drone();
    for (std::size_t i = 0; i < std::size(S::kLifeOrder); ++i) {
        const S::LifeIcon& life = S::kLifeOrder[i];
        std::string name = life.name;
        name[0] = 'L';
        Image& icon = ui::Node(scene, name, &card).Add<Image>();
        icon.SetArt(drone);
        icon.SetKeepsAspect(true);
        icon.Place(Anchor::TopLeft,
                   {kRightX + static_cast<float>(i) * (kLifeIcon.x + 8), kLivesY + 28}, kLifeIcon);
        board.*life.field = icon.Owner().Handle();
        icon.Owner().SetActive(false);
    }
}

// ---- Menu panel and pop-up ----------------------------------------------------------------------

void BuildBoard(Scene& scene, SceneObject& canvas, S& board) {
    Image& card = RegionCard(scene, "MissionBoard", &canvas, dash::kMissionBoard);
    card.SetColor(Color::Hex(0x0c1a33));
    card.SetBlocksPointers(true);  // taps on the board do not reach the dashboard behind it
    SceneObject& inner = card.Owner();
    TextLabel& title = ui::Label(scene, "Title", &inner, "MISSION BOARD", 26, Color::White(),
                                 Anchor::TopLeft, {kPad, 16}, {400, 40});
    title.SetBold(true);
    ui::OnClick(ui::TextButton(scene, "Close", &inner, "\xc3\x97", ui::kSecondary, Anchor::TopRight,
                               {-12, 8}, {ui::kMinTouch, ui::kMinTouch}, 30),
                Ref<S>(&board), &S::CloseMain);
    BoardButton(scene, "MainMenu", inner, "MAIN MENU", ui::kDanger, Anchor::TopRight, {-78, 8},
                {160, 56}, board, &S::MainMenuScene, 17);
    board.missionbutton =
        &BoardButton(scene, "Briefing", inner, "BRIEFING", kFlashBase, Anchor::TopRight, {-248, 8},
                     {160, 56}, board, &S::TaskPanel, 17);
    BuildTaskList(scene, inner, board);
    BuildSupplies(scene, inner, board);
    BuildStatus(scene, inner, board);
    board.menupanel = inner.Handle();
    inner.SetActive(false);
}

void BuildPopup(Scene& scene, SceneObject& canvas, S& board) {
    Image* card = nullptr;
    SceneObject& dialog =
        ui::Dialog(scene, "MissionPopup", &canvas, dash::kMissionPopup.size, &card);
    SceneObject& inner = card->Owner();
    ui::Caption(scene, "Heading", &inner, "MISSION CONTROL", Anchor::TopLeft, {28, 18}, {400, 26});
    // The longest briefing (the welcome) fits at this size in the card's width.
    TextLabel& text =
        ui::Label(scene, "Text", &inner, missiontext::kWelcome, 15, ui::kText, Anchor::TopLeft,
                  {28, 56}, {dash::kMissionPopup.size.x - 56, dash::kMissionPopup.size.y - 72});
    text.SetWordWrap(true);
    text.SetVAlign(TextVAlign::Top);
    board.popmissiontext = &text;
    Button& close = ui::TextButton(scene, "Close", &inner, "\xc3\x97", ui::kSecondary,
                                   Anchor::TopRight, {-12, 8}, {ui::kMinTouch, ui::kMinTouch}, 30);
    ui::OnClick(close, Ref<S>(&board), &S::PopupMissionClose);
    board.popupclosebutton = &close;
    board.popupmission = dialog.Handle();
    dialog.SetActive(false);
}

}  // namespace

void BuildMissionMenu(Scene& scene, SceneObject& canvas, SceneObject& dashboard) {
    // The dashboard builder puts the board on the dashboard.
    S* found = dashboard.Get<S>();
    assert(found);
    S& board = *found;
    board.canvasgroup = dashboard.Get<PanelGroup>();
    BuildTools(scene, canvas, board);
    BuildBoard(scene, canvas, board);
    BuildPopup(scene, canvas, board);
    // After the board, whose start stops any flashing.
    scene.CreateObject("MissionBriefingCue").Add<MissionBriefingCue>();
}

}  // namespace oy
