#pragma once
// DevUi: the developer panels, drawn with Dear ImGui. A component of the scene that wants panels: each frame, in
// its LateUpdate, it feeds ImGui the pointer, the keys and the typed text of Input, runs the panels added to it and
// turns ImGui's triangles into a DrawList in screen pixels, which the frame's draw step lays over everything
// (DrawOver). It runs without drawing too, so tests click its buttons through the headless host.
// The panels swallow what lands on them: code that reads the pointer or the keys asks CapturesPointer and
// CapturesKeyboard first: the pointer is theirs while it is over a panel or drags something of one, the keys
// while a text field has focus.
// Misuse: two at once (ImGui has one context; the second throws); calling ImGui outside a panel function.
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Renderer;

class DevUi : public Component {
public:
    // fontPath: a TrueType face for the panels; empty keeps ImGui's own. fontSize in pixels.
    explicit DevUi(std::string fontPath = {}, float fontSize = 17);
    ~DevUi() override;

    // Runs every panel frame, in the order added, between ImGui's NewFrame and Render.
    void AddPanel(std::function<void()> panel);
    const DrawList& Draw() const { return _draw; }

    // Whether the live panels take the pointer (it is over one, or drags one) or the keys (a text field has focus).
    static bool CapturesPointer();
    static bool CapturesKeyboard();
    // Draws the live panels' last frame over the screen; nothing when there are none.
    static void DrawOver(Renderer& renderer);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FeedInput();
    void Collect();

    std::string _fontPath;
    float _fontSize;
    std::vector<std::function<void()>> _panels;
    std::unique_ptr<Texture> _fontTexture;
    DrawList _draw;
    glm::vec2 _displaySize{0};
    bool _framed = false;
};

} // namespace Engine
