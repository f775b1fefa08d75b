#include <gtest/gtest.h>

#include "platform/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/UiTestCanvas.hpp"

namespace oy {
namespace {

using test::Rgb;
using test::UiTestCanvas;

struct AnchorCase {
    Anchor anchor;
    Rect expected;
};

// A 40 x 20 child, offset (5, 7), in a parent at (100, 50) sized 400 x 200: the offset goes from
// the anchor point of the parent to the same point of the child.
TEST(WidgetLayout, EveryAnchorPlacesTheSamePointOfParentAndChild) {
    const AnchorCase cases[] = {
        {Anchor::TopLeft, {105, 57, 40, 20}},      {Anchor::Top, {285, 57, 40, 20}},
        {Anchor::TopRight, {465, 57, 40, 20}},     {Anchor::Left, {105, 147, 40, 20}},
        {Anchor::Center, {285, 147, 40, 20}},      {Anchor::Right, {465, 147, 40, 20}},
        {Anchor::BottomLeft, {105, 237, 40, 20}},  {Anchor::Bottom, {285, 237, 40, 20}},
        {Anchor::BottomRight, {465, 237, 40, 20}},
    };
    for (const AnchorCase& c : cases) {
        Scene scene("Layout");
        SceneObject& parent = scene.CreateObject("Parent");
        parent.Add<Image>().Place(Anchor::TopLeft, {100, 50}, {400, 200});
        Image& child = scene.CreateObject("Child", &parent).Add<Image>();
        child.Place(c.anchor, {5, 7}, {40, 20});
        EXPECT_EQ(child.RectOf({1280, 720}), c.expected) << "anchor " << static_cast<int>(c.anchor);
    }
}

TEST(WidgetLayout, StretchFillsTheParentLessInsetsAndNestsThroughObjectsWithoutWidgets) {
    Scene scene("Layout");
    SceneObject& panel = scene.CreateObject("Panel");
    panel.Add<Image>().Stretch({10, 20, 30, 40});
    // A plain object in between: the grandchild's parent rectangle is still the panel's.
    SceneObject& group = scene.CreateObject("Group", &panel);
    Image& inner = scene.CreateObject("Inner", &group).Add<Image>();
    inner.Stretch({1, 2, 3, 4});

    EXPECT_EQ(panel.Get<Image>()->RectOf({1600, 720}), (Rect{10, 20, 1560, 660}));
    EXPECT_EQ(inner.RectOf({1600, 720}), (Rect{11, 22, 1556, 654}));
    EXPECT_EQ(inner.ParentWidget(), panel.Get<Image>());
}

// A BottomRight widget keeps its distance from the corner on a 16:9 and on a 20:9 screen, both
// in its rectangle and where its pixels land.
TEST(WidgetLayout, BottomRightWidgetFollowsTheCanvasCorner) {
    for (const int width : {1280, 1600}) {
        Scene scene("Layout");
        Image& image = scene.CreateObject("Corner").Add<Image>(Color{1, 0, 0, 1});
        image.Place(Anchor::BottomRight, {-20, -30}, {100, 50});
        UiTestCanvas canvas(width, 720);
        ASSERT_EQ(canvas.CanvasSize().x, static_cast<float>(width));

        const float w = static_cast<float>(width);
        EXPECT_EQ(image.RectOf(canvas.CanvasSize()), (Rect{w - 120, 640, 100, 50}));
        canvas.Draw(scene);
        const Rgb red{255, 0, 0}, black{0, 0, 0};
        EXPECT_EQ(canvas.At(width - 120, 640), red) << width;  // top-left pixel of the widget
        EXPECT_EQ(canvas.At(width - 21, 689), red) << width;   // bottom-right pixel
        EXPECT_EQ(canvas.At(width - 121, 640), black) << width;
        EXPECT_EQ(canvas.At(width - 20, 689), black) << width;
        EXPECT_EQ(canvas.At(width - 21, 690), black) << width;
    }
}

TEST(WidgetLayout, LogicalPixelsScaleOntoLargerOutputs) {
    Scene scene("Layout");
    scene.CreateObject("Box")
        .Add<Image>(Color{0, 1, 0, 1})
        .Place(Anchor::TopLeft, {100, 100}, {50, 50});
    UiTestCanvas canvas(2560, 1440);  // two output pixels per logical pixel
    canvas.Draw(scene);
    const Rgb green{0, 255, 0}, black{0, 0, 0};
    EXPECT_EQ(canvas.At(200, 200), green);
    EXPECT_EQ(canvas.At(299, 299), green);
    EXPECT_EQ(canvas.At(199, 250), black);
    EXPECT_EQ(canvas.At(300, 250), black);
}

// Parents before children, siblings in creation order, roots in scene order; an inactive
// object hides its whole subtree.
TEST(WidgetDrawing, FollowsHierarchyOrderAndSkipsInactiveSubtrees) {
    Scene scene("Order");
    SceneObject& back = scene.CreateObject("Back");
    back.Add<Image>(Color{1, 0, 0, 1}).Place(Anchor::TopLeft, {0, 0}, {200, 200});
    SceneObject& child = scene.CreateObject("Child", &back);
    child.Add<Image>(Color{0, 1, 0, 1}).Place(Anchor::TopLeft, {0, 0}, {100, 100});
    SceneObject& sibling = scene.CreateObject("Sibling", &back);
    sibling.Add<Image>(Color{0, 0, 1, 1}).Place(Anchor::TopLeft, {50, 50}, {100, 100});
    // A later root covers the first root's whole subtree.
    SceneObject& front = scene.CreateObject("Front");
    front.Add<Image>(Color{1, 1, 1, 1}).Place(Anchor::TopLeft, {140, 140}, {100, 100});
    SceneObject& hidden = scene.CreateObject("Hidden", &front);
    hidden.Add<Image>(Color{1, 1, 0, 1}).Stretch();
    scene.CreateObject("HiddenChild", &hidden).Add<Image>(Color{0, 1, 1, 1}).Stretch();
    hidden.SetActive(false);

    UiTestCanvas canvas;
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(20, 20), (Rgb{0, 255, 0}));        // child over parent
    EXPECT_EQ(canvas.At(75, 75), (Rgb{0, 0, 255}));        // later sibling over earlier one
    EXPECT_EQ(canvas.At(180, 20), (Rgb{255, 0, 0}));       // parent alone
    EXPECT_EQ(canvas.At(145, 145), (Rgb{255, 255, 255}));  // later root over the sibling
    EXPECT_EQ(canvas.At(230, 230), (Rgb{255, 255, 255}));  // inactive subtree not drawn

    hidden.SetActive(true);
    canvas.Draw(scene);
    EXPECT_EQ(canvas.At(230, 230), (Rgb{0, 255, 255}));
}

}  // namespace
}  // namespace oy
