#pragma once
// The in-level screens in a game scene: remote switches set as the service would deliver them, and a save folder
// of its own for the records the daily-challenge name reads.
#include "data/save/SaveData.h"
#include "data/save/Savers.h"
#include "engine/canvas/RectTransform.h"
#include "platform/desktop/StandIns.h"
#include "support/Folders.h"
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/SortingOrder.h"

#include <cstdlib>
#include <filesystem>

namespace UiTest {

class LevelFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        _folder = Testing::FreshFolder("plimvoke-levelui");
        Game::SaveData::SaveData::RuntimeInitializeOnLoad();
        Game::SaveData::SaveData::SetDataDirectory(_folder);
        Game::SaveData::SaveData::SetEncryption("level screens");
        Game::SaveData::ResetSavers();
    }
    void TearDown() override {
        Game::SaveData::SaveData::RuntimeInitializeOnLoad();
        Game::SaveData::ResetSavers();
        std::filesystem::remove_all(_folder);
        ScreenFixture::TearDown();
    }

    static void Remote(const char* name, const char* value) {
        Platform::Desktop::Current().Analytics.Deliver(name, value);
    }

private:
    std::filesystem::path _folder;
};

} // namespace UiTest
