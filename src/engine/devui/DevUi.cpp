#include "engine/devui/DevUi.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>
#include <imgui_internal.h>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

// The one live panel host, since ImGui keeps one context.
DevUi* live = nullptr;

// ImGui's keys by the index of ours in its key table; those we have no key for stay unmapped.
constexpr std::array<std::pair<int, Key>, 17> KeyMap{{
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Back},
    {ImGuiKey_KeyPadEnter, Key::Enter},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
}};

glm::u8vec4 Unpack(ImU32 color) {
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF, (color >> 24) & 0xFF};
}

} // namespace

DevUi::DevUi(std::string fontPath, float fontSize) : _fontPath(std::move(fontPath)), _fontSize(fontSize) {}

DevUi::~DevUi() {
    if (live == this)
        OnDestroy();
}

void DevUi::AddPanel(std::function<void()> panel) { _panels.push_back(std::move(panel)); }

void DevUi::Awake() {
    if (live)
        throw std::logic_error("DevUi: only one panel host at a time");
    live = this;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // panels are laid out by code, not by a file beside the program
    io.LogFilename = nullptr;
    for (const auto& [imgui, key] : KeyMap)
        io.KeyMap[imgui] = static_cast<int>(key);
    if (!_fontPath.empty() && !io.Fonts->AddFontFromFileTTF(_fontPath.c_str(), _fontSize))
        Log::Warning("DevUi: cannot read the font " + _fontPath + "; using ImGui's own");
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    _fontTexture = std::make_unique<Texture>(width, height);
    _fontTexture->Write(0, 0, width, height, pixels);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(_fontTexture->Id())));
    io.Fonts->ClearTexData();
}

void DevUi::OnDestroy() {
    if (live != this)
        return;
    ImGui::DestroyContext();
    live = nullptr;
    _draw.Clear();
}

void DevUi::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 screen(Input::ScreenSize());
    _displaySize = screen;
    io.DisplaySize = ImVec2(screen.x, screen.y);
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1.0f / 1000.0f);
    // ImGui counts y down from the top.
    const glm::vec2 mouse = Input::MousePosition();
    io.MousePos = ImVec2(mouse.x, screen.y - mouse.y);
    for (int button = 0; button < Input::ButtonCount; ++button)
        io.MouseDown[button] = Input::GetMouseButton(button);
    io.MouseWheel = Input::PinchDelta() / 20.0f;
    for (int key = 0; key < static_cast<int>(Key::Count); ++key)
        io.KeysDown[key] = Input::GetKey(static_cast<Key>(key));
    io.KeyShift = Input::GetKey(Key::Shift);
    io.KeyCtrl = Input::GetKey(Key::Control);
    io.KeyAlt = Input::GetKey(Key::Alt);
    if (!Input::InputString().empty())
        io.AddInputCharactersUTF8(Input::InputString().c_str());
}

void DevUi::LateUpdate() {
    FeedInput();
    ImGui::NewFrame();
    for (const auto& panel : _panels) {
        try {
            panel();
        } catch (...) {
            // A panel that throws must still leave ImGui's window stack closed, or the next frame asserts.
            ImGui::ErrorCheckEndFrameRecover(nullptr);
            Log::Exception(std::current_exception());
        }
    }
    ImGui::Render();
    Collect();
    _framed = true;
}

void DevUi::Collect() {
    _draw.Clear();
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data)
        return;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList& list = *data->CmdLists[n];
        const auto base = static_cast<std::uint32_t>(_draw.vertices.size());
        for (const ImDrawVert& v : list.VtxBuffer)
            _draw.vertices.push_back({{v.pos.x, v.pos.y, 0}, {v.uv.x, v.uv.y}, Unpack(v.col)});
        const auto firstIndex = static_cast<std::uint32_t>(_draw.indices.size());
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback)
                continue;
            const ImVec4 c = command.ClipRect;
            DrawCommand out;
            out.firstIndex = firstIndex + command.IdxOffset;
            out.indexCount = command.ElemCount;
            out.texture = static_cast<TextureId>(reinterpret_cast<std::uintptr_t>(command.TextureId));
            out.clip = glm::vec4(c.x, c.y, c.z - c.x, c.w - c.y);
            _draw.commands.push_back(out);
        }
        // ImGui's indices count from its list's first vertex; ours from the whole list's.
        for (const ImDrawIdx index : list.IdxBuffer)
            _draw.indices.push_back(base + index);
    }
}

bool DevUi::CapturesPointer() {
    if (!live || !live->_framed)
        return false;
    // ImGui judged the pointer where it was at the last panel frame; a pointer that has just moved off a panel is
    // the scene's again, unless it drags something of the panel.
    const ImGuiIO& io = ImGui::GetIO();
    if (io.WantCaptureMouse && (io.MouseDown[0] || io.MouseDown[1] || io.MouseDown[2]))
        return true;
    const glm::vec2 mouse = Input::MousePosition();
    const ImVec2 at(mouse.x, live->_displaySize.y - mouse.y);
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
        if (window->WasActive && !window->Hidden && window->Rect().Contains(at))
            return true;
    return false;
}

bool DevUi::CapturesKeyboard() { return live && live->_framed && ImGui::GetIO().WantCaptureKeyboard; }

void DevUi::DrawOver(Renderer& renderer) {
    if (!live || live->_draw.commands.empty())
        return;
    const glm::vec2 size = live->_displaySize;
    renderer.Draw(live->_draw, glm::ortho(0.0f, size.x, size.y, 0.0f, -1.0f, 1.0f));
}

} // namespace Engine
