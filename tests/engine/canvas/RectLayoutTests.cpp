/*
 * Checks rectangle placement, canvas scaling and the layout groups against positions worked out by
 * hand. The first test calls PlaceRect directly with plain numbers. The others build objects
 * through the fixture, let Canvas::BuildAll or a group's Rebuild do the layout, and then read
 * sizes from RectTransform and positions from the transform. A size or setting changed after that
 * call needs another one before the results are read, and the screen size is shared through
 * CanvasScreen.
 */
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/support/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

TEST(PlaceRect, AnchorsPivotSizeAndOffsetPlaceTheRectangleInItsParent) {
    // Given as minimum corner and size, so the parent runs from -500 to 500 across and from -1000
    // to 1000 up.
    const Rect parent{{-500, -1000}, {1000, 2000}};
    const struct {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        // Where the pivot lands in the parent's space. For the top-left corner the anchor is at
        // (-500, 1000), and adding the offset (30, -40) gives (-470, 960).
        glm::vec2 position;
        // Measured from the pivot, not from the parent. When stretched, the size is the anchor
        // span plus sizeDelta, 1000 - 100 by 2000 - 200, and a centred pivot puts the minimum at
        // (-450, -900).
        Rect rect;
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 100},
         {10, 20},
         {10, 20},
         {{-100, -50}, {200, 100}}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {30, -40}, {-470, 960}, {{0, -100}, {200, 100}}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-100, -200},
         {0, 0},
         {0, 0},
         {{-450, -900}, {900, 1800}}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 0}, {0, -1000}, {{-500, 0}, {1000, 150}}},
    };
    for (const auto& c : cases) {
        const RectPlacement placed = PlaceRect(parent, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
        EXPECT_EQ(placed.localPosition, c.position) << c.name;
        EXPECT_EQ(placed.rect, c.rect) << c.name;
    }
}

class Layout : public Testing::UiFixture {};

TEST_F(Layout, CanvasScalesTheReferenceToFitTheScreenAndLaysOutFromIt) {
    CanvasScreen::SetSize({1080, 2400}); // taller than the reference: width decides
    GameObject& header = Add("Header", {0, 200});
    auto& rect = *header.GetComponent<RectTransform>();
    // The anchors span the full width at the top edge, so a sizeDelta of (0, 200) means the
    // parent's width and a height of 200.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    Canvas::BuildAll();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
    EXPECT_EQ(canvas->Size(), glm::vec2(1080, 2400));
    EXPECT_EQ(rect.Size(), glm::vec2(1080, 200));
    // The pivot sits on the top edge, and local positions count from the middle of the canvas:
    // 2400 / 2 = 1200.
    EXPECT_EQ(header.Transform().LocalPosition(), glm::vec3(0, 1200, 0));

    CanvasScreen::SetSize({540, 960});
    Canvas::BuildAll();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(canvas->ScreenToCanvas({270, 480}), glm::vec2(540, 960));
    EXPECT_EQ(canvas->CanvasToScreen({540, 960}), glm::vec2(270, 480));
    // The UI camera shows 10 world units from bottom to top.
    EXPECT_NEAR(canvas->CanvasToWorld({540, 1920}).y, 5, 1e-4f);
    EXPECT_NEAR(canvas->WorldToCanvas({0, -5, 0}).y, 0, 1e-3f);
    // The draw list's top-right corner lands on the screen's.
    const glm::vec4 corner = canvas->ScreenProjection() * glm::vec4(1080, 1920, 0, 1);
    EXPECT_NEAR(corner.x, 1, 1e-5f);
    EXPECT_NEAR(corner.y, 1, 1e-5f);
}

TEST_F(Layout, VerticalGroupStacksActiveChildrenFromTheTopAndFitsItsContent) {
    GameObject& list = Add("List", {400, 100});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetPadding({5, 5, 20, 20});
    group.SetFitContent(true);
    GameObject& a = Add("A", {50, 100}, &list);
    GameObject& hidden = Add("Hidden", {50, 999}, &list);
    GameObject& b = Add("B", {50, 60}, &list);
    // Must come before Rebuild. Counted in, this child would add 999 and one more spacing to the
    // height.
    hidden.SetActive(false);
    group.Rebuild();

    const auto& listRect = *list.GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(listRect.Size().y, 20 + 100 + 10 + 60 + 20);
    const float top = listRect.Rect().Max().y;
    // Positions are those of the centred pivots, hence half of A's own height after the padding. B
    // follows at 20 + 100 + 10 + 30 = 160 below the top.
    EXPECT_FLOAT_EQ(a.Transform().LocalPosition().y, top - 20 - 50);
    EXPECT_FLOAT_EQ(b.Transform().LocalPosition().y, top - 20 - 100 - 10 - 30);
}

TEST_F(Layout, HorizontalGroupKeepsItsChildrenAtTheirOwnSizes) {
    GameObject& row = Add("Row", {330, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(15);
    GameObject& a = Add("A", {10, 40}, &row);
    GameObject& b = Add("B", {30, 10}, &row);
    group.Rebuild();
    EXPECT_EQ(a.GetComponent<RectTransform>()->Size(), glm::vec2(10, 40));
    // Centre to centre: half of A, the spacing, half of B, 35 in all.
    EXPECT_FLOAT_EQ(b.Transform().LocalPosition().x - a.Transform().LocalPosition().x, 5 + 15 + 15);
}

} // namespace
