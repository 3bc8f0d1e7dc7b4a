#pragma once
// The real game started as a development build, at home, with the developer panels; a hand that opens them with F1
// and presses their controls where the options panel drew them, and helpers that read the records as stored.
#include "app/GameRunFixture.h"
#include "data/save/SaveData.h"
#include "debug/panel/DebugPanels.h"
#include "debug/panel/DebugQuil.h"
#include "engine/core/Input.h"
#include "kit/BuildFlags.h"

#include <fstream>
#include <sstream>

namespace Testing {

class DebugPanelRun : public GameRun {
protected:
    using Options = Game::Dev::DebugOptions;

    void SetUp() override {
        GameRun::SetUp();
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(true);
    }
    void TearDown() override {
        GameRun::TearDown();
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
    }

    void StartAtHome(std::function<void()> prepare = {}) {
        Start("", State::LoadHome, std::move(prepare));
        ASSERT_TRUE(RunUntilState(State::Home));
    }
    void Frames(int count) { runtime->RunFrames(count); }

    static Game::Dev::DebugPanels& Panels() { return *Game::Dev::DebugPanels::Find(); }
    void PressF1() {
        host->PressKey(Engine::Key::F1);
        Frames(2);
    }
    void OpenPanels() {
        if (!Panels().IsOpen())
            PressF1();
        ASSERT_TRUE(Panels().IsOpen());
    }
    // Clicks a control of the options panel by its label, as a developer would: over it, down, and up.
    void Press(const std::string& label) {
        const std::optional<glm::vec2> at = Panels().OptionsPanel().ControlAt(label);
        ASSERT_TRUE(at) << "no control " << label;
        host->Move(*at);
        Frames(1);
        host->Press(*at);
        Frames(2);
        host->Release(*at);
        Frames(2);
    }
    // Opens the panels, chooses the category and presses the action.
    void PressAction(const std::string& category, const std::string& action) {
        OpenPanels();
        Press(category);
        Press(action);
    }

    // The record as the disk holds it, or the defaults when nothing is stored.
    template <typename Saver>
    static auto Stored() {
        using Record = std::remove_reference_t<decltype(Saver::Instance().Data())>;
        return Game::SaveData::SaveData::Load(Saver::Key, Record{});
    }
    std::string EventLog() const {
        std::ifstream in(data / "events.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static Game::SaveData::MyHouseData& House() { return Game::SaveData::MyHouseDataSaver::Instance().Data(); }
    static Game::SaveData::LivesData& Lives() { return Game::SaveData::LivesDataSaver::Instance().Data(); }
};

} // namespace Testing
