/*
 * Builds a small scene with a target group, runs CreativeCameraFraming's Setup on it and compares
 * where the targets end up. FrameGroup does the scene work for both tests and returns the
 * positions in the order the targets were added. A group of four is spread over the corners of an
 * area, while groups of three and five must stay put and log a warning.
 */
#include "debug/footage/CreativeCameraFraming.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Dev;

// A group of so many targets, each at (k, 5, k), framed as the scene sets it up.
std::vector<glm::vec3> FrameGroup(int targets, CreativeCameraFraming::Settings settings) {
    std::vector<Engine::GameObject*> members;
    Engine::SceneManager::Register("Framing", [&](Engine::Scene& scene) {
        Engine::GameObject& group = scene.CreateObject("Group");
        auto& targetGroup = group.AddComponent<Engine::TargetGroup>();
        for (int k = 0; k < targets; ++k) {
            Engine::GameObject& target = scene.CreateObject("Target", &group.Transform());
            target.Transform().SetPosition({k, 5, k});
            targetGroup.AddMember(target);
            members.push_back(&target);
        }
        group.AddComponent<CreativeCameraFraming>().Setup(targetGroup, settings);
    });
    Engine::SceneManager::LoadNow("Framing");
    std::vector<glm::vec3> positions;
    // Copied out before Shutdown, because the pointers refer to objects that belong to the scene.
    for (const Engine::GameObject* member : members)
        positions.push_back(member->Transform().Position());
    Engine::SceneManager::Shutdown();
    return positions;
}

TEST(CreativeCameraFraming, PutsTheFourTargetsAtTheCornersOfTheArea) {
    EXPECT_EQ(FrameGroup(4, {}),
              (std::vector<glm::vec3>{{5.5f, 0, 5.5f}, {-5.5f, 0, 5.5f}, {5.5f, 0, -5.5f}, {-5.5f, 0, -5.5f}}));
    // Half of width 8 gives x = 4 and -4; half of height 4 around offset 1 gives z = 3 and -1.
    EXPECT_EQ(FrameGroup(4, {.maxWidth = 8, .maxHeight = 4, .offset = 1}),
              (std::vector<glm::vec3>{{4, 0, 3}, {-4, 0, 3}, {4, 0, -1}, {-4, 0, -1}}));
}

TEST(CreativeCameraFraming, LeavesAGroupOfAnotherSizeAsItIsWithOneWarning) {
    std::vector<std::string> warnings;
    Engine::Log::SetTap([&warnings](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Warning)
            warnings.emplace_back(line);
    });
    for (int count : {3, 5}) {
        warnings.clear();
        const std::vector<glm::vec3> positions = FrameGroup(count, {});
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(positions[static_cast<std::size_t>(k)], glm::vec3(k, 5, k)) << count;
        EXPECT_EQ(warnings, std::vector<std::string>{"Invalid target count"}) << count;
    }
    // The tap writes into a local vector, so it must go before the test returns.
    Engine::Log::SetTap({});
}

} // namespace
