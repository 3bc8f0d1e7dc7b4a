// Every dialog title keeps a clear gap from the close button in all eleven languages, on the narrowest card the game
// builds. The letters are laid out as the title's label lays them out, so a long title that shrinks to the edge of
// its box shows here as letters running up to the button.
#include "engine/canvas/Label.h"
#include "engine/canvas/text/TextLayout.h"
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <fstream>
#include <sstream>

namespace UiTest {
namespace {

using namespace Game::UI;

constexpr float NarrowestCard = 860;
constexpr float ClearGap = 30; // canvas units, a quarter of the close button

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');)
        out.push_back(cell);
    return out;
}

bool IsTitle(const std::string& key) {
    return key.ends_with("_TITLE") || key == "UPG_PROPERTY" || key == "ROOM_STORAGE";
}

class DialogTitles : public ScreenFixture {};

TEST_F(DialogTitles, KeepClearOfTheCloseButtonInEveryLanguage) {
    Engine::GameObject& screen = Layout::Screen(Scene(), "Dialog screen", SortingOrder::Dialog);
    const Layout::DialogParts dialog = Layout::Dialog(screen, {NarrowestCard, 900}, "");
    const UIAppButton& close = Layout::CloseButton(dialog.card);
    dialog.dialog.ShowImmediately();
    Frames(8);
    const auto& titleRect = *dialog.title.GameObject().GetComponent<Engine::RectTransform>();
    const auto& closeRect = *close.GameObject().GetComponent<Engine::RectTransform>();
    const float titleMiddle = 0.5f * (titleRect.WorldCorners()[0].x + titleRect.WorldCorners()[2].x);
    const float closeLeft = closeRect.WorldCorners()[0].x;
    const float unitsPerWorld =
        titleRect.SizeDelta().x / (titleRect.WorldCorners()[2].x - titleRect.WorldCorners()[0].x);

    std::ifstream file(Engine::Assets::Root() / "Localization/LocalizationText.txt");
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> languages = Cells(line);
    ASSERT_EQ(languages.size(), 12u);
    int titles = 0;
    while (std::getline(file, line)) {
        const std::vector<std::string> row = Cells(line);
        if (row.empty() || !IsTitle(row[0]))
            continue;
        ++titles;
        for (std::size_t k = 1; k < row.size() && k < languages.size(); ++k) {
            Engine::TextStyle style = dialog.title.Style();
            style.language = languages[k];
            const Engine::TextLayout letters = Engine::LayOutText(row[k], style, titleRect.SizeDelta(), 2);
            const float gap = (closeLeft - titleMiddle) * unitsPerWorld - 0.5f * letters.extent.x;
            EXPECT_GE(gap, ClearGap) << row[0] << " " << languages[k] << ": \"" << row[k] << "\"";
        }
    }
    EXPECT_GT(titles, 20);
}

} // namespace
} // namespace UiTest
