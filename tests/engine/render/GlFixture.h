#pragma once
// A hidden window with an OpenGL ES 3 context and a renderer for the GL tests; they skip, saying why, where no
// context can be made.
#include "engine/render/GlContext.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

namespace Engine {

class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        _context = GlContext::CreateHidden({64, 64}, error);
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        renderer = std::make_unique<Renderer>();
    }
    // The context and these materials alone; false where the test is skipped.
    bool SetUpWith(std::initializer_list<Material> materials) {
        GlTest::SetUp();
        if (IsSkipped())
            return false;
        Materials::Clear();
        for (const Material& material : materials)
            Materials::Register(material);
        return true;
    }
    void TearDown() override {
        renderer.reset();
        _context.reset();
    }

    // The colour of a pixel of the last frame, from the top-left.
    glm::ivec4 Pixel(const std::vector<std::uint8_t>& pixels, int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(y) * renderer->FrameSize().x + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }

    std::unique_ptr<Renderer> renderer;

private:
    std::unique_ptr<GlContext> _context;
};

} // namespace Engine
