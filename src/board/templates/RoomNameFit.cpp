#include "board/templates/RoomNameFit.h"

#include "board/Block.h"
#include "board/gimmicks/BlockName.h"
#include "board/templates/OpenFloor.h"
#include "board/templates/TrayLegibility.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Game {
namespace {

constexpr float CanvasUnitsPerUnit = 100; // the name's world-space canvas
constexpr float Margin = 0.06f;           // from a wall to the letters, in cells
constexpr float MaxHeight = 0.9f;         // two lines at most, in cells
// The least size a name is shown at, as a share of a full-size name on a room at full scale (about ten pixels
// at 540 by 960): a room that cannot hold its name at that size clear of doors and badges shows it shortened.
constexpr float LeastShown = 0.6f;
// Below this share of its full size a name lies over a socket rather than beside it.
constexpr float Legible = 0.3f;
// Shortened names keep at least this many letters and a full stop, as a plan abbreviates them.
constexpr std::size_t LeastLetters = 3;

glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

// 0, then ever farther to either side, count steps each way.
std::vector<float> Offsets(float step, int count) {
    std::vector<float> offsets{0};
    for (int k = 1; k <= count; ++k) {
        offsets.push_back(step * static_cast<float>(k));
        offsets.push_back(-step * static_cast<float>(k));
    }
    return offsets;
}

// What stands on the floor that a name must keep clear of, and how far it reaches at full size, in cells: the
// padlock and the bomb of a counter, and the turning pin with its arrow.
float BadgeRadius(const Engine::Transform& child) {
    const Engine::GameObject& object = child.GameObject();
    if (!object.ActiveSelf())
        return 0;
    if (object.GetComponent<BlockLock>() || object.GetComponent<BlockBomb>())
        return 0.4f;
    return object.GetComponent<BlockRotationAxis>() ? 0.34f : 0;
}

struct Placement {
    glm::vec2 centre{0}; // in cells
    glm::vec2 box{0};    // width along the reading direction and height, in cells
    float setAt = 0;     // the share of the full letter size the text can be set at
    bool twoLines = false;
};

// The open box around p: as high as the floor allows above and below it, and as wide as the floor allows along its
// middle, its top and its bottom, each less the margin.
std::optional<Placement> BoxAt(const OpenFloor& floor, glm::vec2 p, glm::vec2 along, glm::vec2 up) {
    if (!floor.Open(p))
        return std::nullopt;
    const float halfHeight = std::min(floor.Extent(p, up), floor.Extent(p, -up)) - Margin;
    if (halfHeight < 0.05f)
        return std::nullopt;
    const float height = std::min(2 * halfHeight, MaxHeight);
    float halfWidth = OpenFloor::Reach;
    for (float line : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
        const glm::vec2 q = p + line * height * up;
        halfWidth = std::min({halfWidth, floor.Extent(q, along), floor.Extent(q, -along)});
    }
    halfWidth -= Margin;
    if (halfWidth < 0.05f)
        return std::nullopt;
    return Placement{p, {2 * halfWidth, height}, 0};
}

// How large a text of that natural size (one line, in cells) can be set in the box, as a share of full size: on
// one line or, with a space to break at, on two when that is clearly larger.
void Measure(Placement& placement, glm::vec2 natural, bool breakable) {
    const glm::vec2 box = placement.box;
    placement.setAt = std::min({1.0f, box.x / natural.x, box.y / natural.y});
    if (!breakable)
        return;
    const float twoLines = std::min({1.0f, box.x / (natural.x * 0.6f), box.y / (natural.y * 2.2f)});
    placement.twoLines = twoLines > placement.setAt + 0.05f;
    placement.setAt = std::max(placement.setAt, twoLines);
}

// The text broken at the space nearest its middle; words themselves are never broken.
std::string OnTwoLines(std::string text) {
    std::size_t best = std::string::npos;
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
        if (best == std::string::npos ||
            std::abs(static_cast<double>(i) - (static_cast<double>(text.size()) / 2.0)) <
                std::abs(static_cast<double>(best) - (static_cast<double>(text.size()) / 2.0)))
            best = i;
    if (best != std::string::npos)
        text[best] = '\n';
    return text;
}

// The letters of a UTF-8 text, each as its bytes.
std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> letters;
    for (char c : text) {
        if (letters.empty() || (static_cast<unsigned char>(c) & 0xC0) != 0x80)
            letters.emplace_back();
        letters.back() += c;
    }
    return letters;
}

// The name, then ever shorter forms of it: its last words dropped one by one, then its first word cut letter by
// letter to an abbreviation ("Bathroom", "Bathro.", ..., "Bat.").
std::vector<std::string> ShortForms(const std::string& text) {
    std::vector<std::string> forms{text};
    std::string words = text;
    for (std::size_t space = words.rfind(' '); space != std::string::npos && space > 0; space = words.rfind(' ')) {
        words.resize(space);
        forms.push_back(words);
    }
    const std::vector<std::string> letters = Letters(words);
    for (std::size_t n = letters.size() >= 2 ? letters.size() - 2 : 0; n >= LeastLetters; --n) {
        std::string cut;
        for (std::size_t k = 0; k < n; ++k)
            cut += letters[k];
        forms.push_back(cut + ".");
    }
    return forms;
}

// The place near start where the name can be set largest, searched across and along its reading direction.
std::optional<Placement> BestPlace(const OpenFloor& floor, glm::vec2 start, glm::vec2 along, glm::vec2 up,
                                   glm::vec2 natural, bool breakable) {
    std::optional<Placement> best;
    for (float across : Offsets(0.25f, 5)) {
        for (float offset : Offsets(0.1f, 10)) {
            const glm::vec2 shift = across * along + offset * up;
            std::optional<Placement> placement = BoxAt(floor, start + shift, along, up);
            if (!placement)
                continue;
            // A name stays where it was put unless moving it lets it grow noticeably.
            Measure(*placement, natural, breakable);
            placement->setAt -= 0.15f * glm::length(shift);
            if (!best || placement->setAt > best->setAt)
                best = placement;
        }
        // Most names are set full size near where they were put; only a crowded room needs the whole search.
        if (best && best->setAt > 0.9f)
            break;
    }
    return best;
}

} // namespace

void RoomNameFit::SetLabel(Engine::Label& label, Engine::RectTransform& box) {
    _label = label;
    _box = box;
    // Lines break only where this component breaks them, between words.
    Engine::TextStyle style = label.Style();
    style.wrap = false;
    label.SetStyle(style);
}

std::string RoomNameFit::SourceText() const {
    const BlockName* name = GameObject().GetComponent<BlockName>();
    return name ? name->Text() : _label->Text();
}

void RoomNameFit::Start() { _home = Transform().LocalPosition(); }

RoomNameFit::Pose RoomNameFit::CurrentPose(const Engine::Transform& room) const {
    const glm::quat r = room.Rotation();
    int badges = 0;
    for (const Engine::Transform* child : room.Children())
        badges += BadgeRadius(*child) > 0 ? 1 : 0;
    return {{r.x, r.y, r.z, r.w}, room.LossyScale().x, Transform().EulerAngles().y, _label->Text(), badges};
}

glm::vec2 RoomNameFit::NaturalSize(const std::string& text) {
    if (_measuredText != text) {
        Engine::TextStyle style = _label->Style();
        style.shrinkToFit = false;
        _naturalSize = Engine::LayOutText(text, style, glm::vec2(10000), 2).extent;
        _measuredText = text;
    }
    return _naturalSize;
}

void RoomNameFit::LateUpdate() {
    const Engine::Transform* room = Transform().Parent();
    if (!room || !_label || !_box)
        return;
    Pose pose = CurrentPose(*room);
    if (pose == _fitted)
        return;
    if (const Block* block = room->GameObject().GetComponent<Block>()) {
        if (block->BlockCells().empty())
            return;
        Fit(*block, pose.scale, pose.yaw);
    } else if (const BlockName* name = GameObject().GetComponent<BlockName>()) {
        FitRectangle(*name, pose.scale);
    }
    _fitted = CurrentPose(*room);
}

void RoomNameFit::FitRectangle(const BlockName& name, float scale) {
    if (scale <= 0 || name.Width() <= 0 || name.Height() <= 0)
        return;
    const float cellsPerCanvasUnit = TrayLegibility::Factor(scale) / CanvasUnitsPerUnit;
    const float inset = 2 * (OpenFloor::WallHalf + Margin);
    Placement placement{{0, 0}, {name.Width() - inset, std::min(name.Height() - inset, MaxHeight)}, 0};
    const std::string text = SourceText();
    Measure(placement, NaturalSize(text) * cellsPerCanvasUnit, text.find(' ') != std::string::npos);
    _box->SetSizeDelta(placement.box / cellsPerCanvasUnit);
    _label->SetText(placement.twoLines ? OnTwoLines(text) : text);
}

void RoomNameFit::Fit(const Block& block, float scale, float yawDegrees) {
    if (scale <= 0)
        return;
    const float factor = TrayLegibility::Factor(scale);
    const glm::vec3 home = Transform().Parent()->TransformPoint(_home);
    const float yaw = glm::radians(yawDegrees);
    const glm::vec2 along{std::cos(yaw), -std::sin(yaw)};
    const glm::vec2 up{std::sin(yaw), std::cos(yaw)};
    // One canvas unit of the name, in cells.
    const float cellsPerCanvasUnit = factor / CanvasUnitsPerUnit;
    // The share of its own full size the name must be set at to be shown at LeastShown.
    const float least = std::min(1.0f, LeastShown / (factor * scale));

    // A name keeps off the doors' sockets as it keeps off the badges, moved or set smaller where it must, and
    // shortened where even that would leave it too small to read. Badges it never hides.
    auto floorOf = [&](bool sockets) {
        OpenFloor floor(block, sockets);
        for (const Engine::Transform* child : block.Transform().Children())
            if (const float radius = BadgeRadius(*child); radius > 0)
                floor.AddHole(Flat(child->Position()), radius * factor);
        return floor;
    };
    const OpenFloor floor = floorOf(true);
    const glm::vec2 start = floor.Local(Flat(home));
    // The first form that can be set at the least size clear of the sockets, else the largest set clear of them;
    // only a room that holds no form even at Legible (a square with a socket) sets one over its socket.
    const std::vector<std::string> forms = ShortForms(SourceText());
    std::optional<Placement> best;
    std::string shown;
    for (bool sockets : {true, false}) {
        const OpenFloor open = floorOf(sockets);
        for (const std::string& form : forms) {
            const glm::vec2 natural = NaturalSize(form) * cellsPerCanvasUnit;
            std::optional<Placement> placement =
                BestPlace(open, start, along, up, natural, form.find(' ') != std::string::npos);
            if (placement && (!best || placement->setAt > best->setAt || placement->setAt >= least)) {
                best = placement;
                shown = form;
            }
            if (best && best->setAt >= least)
                break;
        }
        // A name a little under the least size clear of the sockets reads better than one over them.
        if (best && best->setAt >= std::min(least, Legible))
            break;
    }
    if (!best) {
        best = Placement{start, {0.8f, 0.4f}, 0};
        shown = forms.front();
    }
    const glm::vec2 at = floor.World(best->centre);
    Transform().SetPosition({at.x, home.y, at.y});
    _box->SetSizeDelta(best->box / cellsPerCanvasUnit);
    _label->SetText(best->twoLines ? OnTwoLines(shown) : shown);
}

} // namespace Game
