// The storage dialog on its own: the empty list's message, the grid of two columns, and take-out presses from
// cells that the list has recycled for other entries.
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/house/UIStorage.h"

#include <string>

namespace UiTest {
namespace {

using namespace Game::UI;

class Storage : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        dialog = &AddScreen<UIStorage>(Engine::SceneManager::Active());
        Frames(2);
    }
    static std::vector<StorageData> Entries(int count, int firstId) {
        std::vector<StorageData> list;
        for (int k = 0; k < count; ++k)
            list.push_back({.Desc = "Prop " + std::to_string(k), .Title = "Room", .UpgradeId = firstId + k});
        return list;
    }
    static Engine::GameObject* Nothing() {
        for (auto* rect :
             Engine::SceneManager::Active().Roots().front()->GetComponentsInChildren<Engine::RectTransform>(true))
            if (rect->GameObject().Name() == "Nothing")
                return &rect->GameObject();
        return nullptr;
    }
    UIStorage* dialog = nullptr;
};

TEST_F(Storage, AnEmptyListShowsItsMessageAndNoCells) {
    dialog->Show({});
    Frames(15);
    EXPECT_TRUE(Nothing()->ActiveInHierarchy());
    EXPECT_TRUE(dialog->VisibleCells().empty());
    EXPECT_EQ(dialog->Result(), UIStorage::ResultType::None);
}

TEST_F(Storage, EntriesStandInTwoColumnsAndATakeOutNamesItsOwnEntryEvenAfterTheCellsAreReused) {
    dialog->Show(Entries(3, 100));
    Frames(15);
    EXPECT_FALSE(Nothing()->ActiveInHierarchy());
    ASSERT_EQ(dialog->VisibleCells().size(), 3u);
    const auto first = dialog->VisibleCells()[0]->GetComponent<Engine::RectTransform>()->WorldCorners()[0];
    const auto second = dialog->VisibleCells()[1]->GetComponent<Engine::RectTransform>()->WorldCorners()[0];
    EXPECT_NEAR(first.y, second.y, 1e-3f) << "the first two share a row";

    // The same dialog again with other entries: the cells come back from the pool and report the new ids once.
    dialog->Show(Entries(2, 200));
    Frames(2);
    ASSERT_EQ(dialog->VisibleCells().size(), 2u);
    Tap(dialog->VisibleCells()[1]->TakeOutButton().GameObject());
    EXPECT_EQ(dialog->Result(), UIStorage::ResultType::TakeOut);
    EXPECT_EQ(dialog->ResultUpgradeId(), 201);

    dialog->ClearResult();
    Frames(30); // past the button's press interval
    Tap(dialog->CloseButton().GameObject());
    EXPECT_EQ(dialog->Result(), UIStorage::ResultType::Close);
    EXPECT_EQ(dialog->ResultUpgradeId(), 201) << "kept until the next take-out";
}

} // namespace
} // namespace UiTest
