/*
 * Tests that a scrolling list keeps cells for just the items in sight and gets them back from a
 * pool. RecyclingList asks its source to take, fill and return cells; Cells passes taking and
 * returning on to an ObjectPool and counts how many objects had to be created. The last test
 * drives the pool alone, for double release, overflow and destroyed objects.
 */
#include "engine/canvas/lists/ObjectPool.h"
#include "engine/canvas/lists/RecyclingList.h"
#include "engine/canvas/support/UiFixture.h"
#include "engine/canvas/widgets/ScrollRect.h"

namespace {

using namespace Engine;

// Cells from a pool, each remembering the item it was last filled with.
class Cells final : public RecyclingListSource {
public:
    // The four callbacks create, wake, put to sleep and destroy a cell. They hold the scene by
    // reference and this by pointer, so the scene must outlive the object, and the object must
    // stay where it is.
    explicit Cells(Scene& scene)
        : pool({[&scene, this]() -> GameObject& {
                    ++made;
                    GameObject& cell = scene.CreateObject("Cell");
                    cell.AddComponent<RectTransform>();
                    return cell;
                },
                [](GameObject& cell) { cell.SetActive(true); }, [](GameObject& cell) { cell.SetActive(false); },
                [](GameObject& cell) { cell.Destroy(); }}) {}

    GameObject& TakeCell(int) override { return pool.Take(); }
    void ReturnCell(GameObject& cell) override { pool.Release(cell); }
    // The name records the fill, so a test can tell a refilled cell from one still showing its
    // former item.
    void FillCell(GameObject& cell, int index) override { cell.SetName("Item " + std::to_string(index)); }

    ObjectPool<GameObject> pool;
    // Counts creations, not takes; a reused cell leaves it unchanged.
    int made = 0;
};

class Recycling : public Testing::UiFixture {
protected:
    Recycling() {
        GameObject& view = Add("List", {600, 1000});
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetInertia(false);
        // Starts with no height; the list sets it from the number of items.
        GameObject& content = Add("Content", {600, 0}, &view);
        scroll->SetContent(content.GetComponent<RectTransform>());
        list = &view.AddComponent<RecyclingList>();
        list->SetCellSize({280, 240});
        list->SetSpacing({20, 10});
        list->SetColumns(2);
        list->SetSource(&cells);
    }
    // The cells member is destroyed before the base fixture with its scene, so the list must let
    // go of the pointer first.
    ~Recycling() override { list->SetSource(nullptr); }

    Cells cells{scene};
    ScrollRect* scroll = nullptr;
    RecyclingList* list = nullptr;
};

TEST_F(Recycling, MakesCellsOnlyForItemsInSightAndReusesThemAsItScrolls) {
    list->Refill(100);
    // 1000 units of view, 250 a row: rows 0 to 4 are (partly) in sight.
    EXPECT_EQ(list->Cells().size(), 10u);
    EXPECT_EQ(list->Cells().begin()->second->Name(), "Item 0");
    // 100 items in 2 columns make 50 rows of 240 + 10, without spacing after the last: 12490.
    EXPECT_FLOAT_EQ(scroll->Content()->Size().y, 50 * 250 - 10);

    scroll->SetNormalizedPosition({0, 0}); // the bottom
    list->Refill(100, 98);
    // The cells are ordered by item index, so the last entry is the lowest item in sight.
    EXPECT_EQ(list->Cells().rbegin()->first, 99);
    EXPECT_EQ(list->Cells().rbegin()->second->Name(), "Item 99");
    // The first ten plus at most one further row of two.
    EXPECT_LE(cells.made, 12); // the cells came back from the pool
    for (const auto& [index, cell] : list->Cells())
        EXPECT_TRUE(cell->ActiveSelf()) << index;

    list->Refill(3);
    EXPECT_EQ(list->Cells().size(), 3u);
    // A created cell is either shown or free, so ten made and three shown leave seven.
    EXPECT_EQ(cells.pool.FreeCount(), static_cast<std::size_t>(cells.made) - 3);
}

TEST(ObjectPool, ReleasingTwiceIsRefusedAndDestroyedObjectsAreNeverHandedOut) {
    Scene scene("pool");
    int cleared = 0;
    ObjectPool<GameObject> pool({[&]() -> GameObject& { return scene.CreateObject("Coin"); }, nullptr, nullptr,
                                 [&](GameObject&) { ++cleared; }},
                                10, 1);
    GameObject& a = pool.Take();
    GameObject& b = pool.Take();
    pool.Release(a);
    EXPECT_THROW(pool.Release(a), std::logic_error);
    // The maximum of 1 is already taken up by a.
    pool.Release(b); // over the maximum: let go
    EXPECT_EQ(cleared, 1);
    // Destroyed while it lies free in the pool, so Take has to pass over it and create another.
    a.Destroy();
    GameObject& c = pool.Take();
    EXPECT_NE(&c, &a);
}

} // namespace
