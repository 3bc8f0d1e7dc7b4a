#include "board/templates/BoardMeshes.h"

#include "board/BoardView.h"
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

namespace Game::BoardMeshes {
namespace {

using Engine::MeshData;
using Engine::SharedMesh;
namespace P = Engine::Primitives;

constexpr float Half = 0.5f;
constexpr float WallThickness = 0.13f;
constexpr float WallHeight = 0.16f;
constexpr float FloorHeight = 0.04f;
constexpr float Opening = 0.6f; // door width; the hinge stands 0.3 left of the side's middle
constexpr float LineWidth = 0.045f;
constexpr float Pi = 3.14159265f;
constexpr int PlanksPerCell = 6;
constexpr float PlankLine = 0.014f;

SharedMesh Share(MeshData mesh) { return std::make_shared<const MeshData>(std::move(mesh)); }

glm::mat4 At(glm::vec3 position, float yawDegrees = 0) {
    return glm::rotate(glm::translate(glm::mat4(1), position), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

// A box from a to b in x/z, raised to height.
void Bar(MeshData& mesh, glm::vec2 a, glm::vec2 b, float width, float height, float y = 0) {
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    const float yaw = glm::degrees(std::atan2(d.x, d.y)) - 90.0f;
    const glm::vec2 mid = (a + b) * 0.5f;
    mesh.Append(P::BeveledBox({length, height, width}, std::min(width, height) * 0.3f, 2),
                At({mid.x, y + height / 2, mid.y}, yaw));
}

// Dashes along an arc around centre from angle a0 to a1 (radians, x = cos, z = sin).
void DashedArc(MeshData& mesh, glm::vec2 centre, float radius, float a0, float a1, int dashes, float y) {
    for (int k = 0; k < dashes; ++k) {
        const float t0 = a0 + (a1 - a0) * (static_cast<float>(k) + 0.15f) / static_cast<float>(dashes);
        const float t1 = a0 + (a1 - a0) * (static_cast<float>(k) + 0.75f) / static_cast<float>(dashes);
        Bar(mesh, centre + radius * glm::vec2(std::cos(t0), std::sin(t0)),
            centre + radius * glm::vec2(std::cos(t1), std::sin(t1)), LineWidth, 0.012f, y);
    }
}

void DashedLine(MeshData& mesh, glm::vec2 a, glm::vec2 b, int dashes, float y) {
    for (int k = 0; k < dashes; ++k) {
        const float t0 = (static_cast<float>(k) + 0.15f) / static_cast<float>(dashes);
        const float t1 = (static_cast<float>(k) + 0.75f) / static_cast<float>(dashes);
        Bar(mesh, glm::mix(a, b, t0), glm::mix(a, b, t1), LineWidth, 0.012f, y);
    }
}

void Arc(MeshData& mesh, glm::vec2 centre, float radius, float a0, float a1, int segments, float width, float height,
         float y = 0) {
    for (int k = 0; k < segments; ++k) {
        const float t0 = a0 + (a1 - a0) * static_cast<float>(k) / static_cast<float>(segments);
        const float t1 = a0 + (a1 - a0) * static_cast<float>(k + 1) / static_cast<float>(segments);
        Bar(mesh, centre + radius * glm::vec2(std::cos(t0), std::sin(t0)),
            centre + radius * glm::vec2(std::cos(t1), std::sin(t1)), width, height, y);
    }
}

// The quarter disc of an outside door on the Up side: corner at the hinge (-0.3, 0.5), sweeping out past the side.
std::vector<glm::vec2> DoorOutline(glm::vec2 hinge, float sx, float sz, float radius = Opening) {
    std::vector<glm::vec2> outline;
    for (glm::vec2 p : P::QuarterDiscOutline(radius, 14))
        outline.push_back(hinge + glm::vec2(p.x * sx, p.y * sz));
    if (sx * sz < 0)
        std::reverse(outline.begin(), outline.end());
    return outline;
}

// Faint planks across a cell's floor, evenly spaced so that they run on unbroken from cell to cell; each runs from
// where the shape's floor starts at its depth to the cell's right edge.
template <typename Start>
SharedMesh Planks(Start start) {
    MeshData mesh;
    for (int k = 0; k < PlanksPerCell; ++k) {
        const float z = -Half + (static_cast<float>(k) + 0.5f) / PlanksPerCell;
        const float x0 = std::max(-Half, start(z));
        if (x0 < Half - 0.05f)
            mesh.Append(P::BeveledBox({Half - x0, 0.004f, PlankLine}, 0),
                        At({(x0 + Half) / 2, FloorHeight + 0.002f, z}));
    }
    return Share(std::move(mesh));
}

// Wall pieces on both sides of an opening of the Up side from x0 to x1.
MeshData WallWithOpening(float x0, float x1) {
    MeshData mesh;
    const float reach = Half + WallThickness / 2;
    Bar(mesh, {-reach, Half}, {x0, Half}, WallThickness, WallHeight);
    Bar(mesh, {x1, Half}, {reach, Half}, WallThickness, WallHeight);
    return mesh;
}

} // namespace

// Square and unbevelled, so the floors of one room meet without a seam and read as one floor.
const SharedMesh& CellFloor() {
    static const SharedMesh mesh =
        Share(P::Extrude({{-Half, -Half}, {Half, -Half}, {Half, Half}, {-Half, Half}}, FloorHeight, 0, 1));
    return mesh;
}

const SharedMesh& CellPlanks() {
    static const SharedMesh mesh = Planks([](float) { return -Half; });
    return mesh;
}

const SharedMesh& HalfPlanks() {
    // Clear of the cut edge's wall, which leans across the square.
    static const SharedMesh mesh = Planks([](float z) { return -z + WallThickness * 0.75f; });
    return mesh;
}

const SharedMesh& RoundPlanks() {
    static const SharedMesh mesh = Planks([](float z) {
        const float dz = Half - z;
        return Half - std::sqrt(std::max(0.0f, 1.0f - dz * dz)) + WallThickness * 0.55f;
    });
    return mesh;
}

const SharedMesh& Wall() {
    static const SharedMesh mesh = [] {
        MeshData m;
        const float reach = Half + WallThickness / 2;
        Bar(m, {-reach, Half}, {reach, Half}, WallThickness, WallHeight);
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& DoorOutsideLeaf() {
    static const SharedMesh mesh =
        Share(P::Extrude(DoorOutline({-Opening / 2, Half}, 1, 1), FloorHeight * 1.5f, 0.01f, 1));
    return mesh;
}

const SharedMesh& DoorOutsideWall() {
    static const SharedMesh mesh = Share(WallWithOpening(-Opening / 2, Opening / 2));
    return mesh;
}

const SharedMesh& DoorInsideSocket() {
    static const SharedMesh mesh = [] {
        MeshData m;
        // The socket mirrors the outside door across the side: hinge at (0.3, 0.5), sweeping into the room.
        const glm::vec2 hinge{Opening / 2, Half};
        DashedArc(m, hinge, Opening, Pi, 1.5f * Pi, 7, FloorHeight);
        DashedLine(m, hinge, hinge + glm::vec2(0, -Opening), 4, FloorHeight);
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& DoorInsideWall() {
    static const SharedMesh mesh = Share(WallWithOpening(-Opening / 2, Opening / 2));
    return mesh;
}

const SharedMesh& PartitionLeaves() {
    static const SharedMesh mesh = [] {
        MeshData m;
        // Two leaves on parallel rails, overlapping a little in the middle of the opening.
        const float rail = WallThickness * 0.27f;
        Bar(m, {-Opening / 2, Half - rail}, {0.05f, Half - rail}, WallThickness * 0.42f, WallHeight * 0.8f);
        Bar(m, {-0.05f, Half + rail}, {Opening / 2, Half + rail}, WallThickness * 0.42f, WallHeight * 0.8f);
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& PartitionWall() {
    static const SharedMesh mesh = Share(WallWithOpening(-Opening / 2, Opening / 2));
    return mesh;
}

const SharedMesh& EntranceLeaf() {
    static const SharedMesh mesh = [] {
        // The left half of a double door as seen from inside looking out: hinged at this cell's outer corner, the
        // leaf swings out as a quarter disc that reaches the seam where its partner meets it.
        const glm::vec2 hinge{-Half + 0.06f, Half};
        return Share(P::Extrude(DoorOutline(hinge, 1, 1, 2 * Half - 0.06f), FloorHeight * 1.5f, 0.01f, 1));
    }();
    return mesh;
}

const SharedMesh& EntranceWall() {
    static const SharedMesh mesh = [] {
        MeshData m;
        const float reach = Half + WallThickness / 2;
        Bar(m, {-reach, Half}, {-Half + 0.06f, Half}, WallThickness, WallHeight);
        return Share(std::move(m));
    }();
    return mesh;
}

namespace {
SharedMesh Mirrored(const SharedMesh& mesh) {
    MeshData m;
    m.Append(*mesh, glm::scale(glm::mat4(1), {-1, 1, 1}));
    m.OrientTriangles();
    return Share(std::move(m));
}
} // namespace

const SharedMesh& EntranceLeafMirrored() {
    static const SharedMesh mesh = Mirrored(EntranceLeaf());
    return mesh;
}

const SharedMesh& EntranceWallMirrored() {
    static const SharedMesh mesh = Mirrored(EntranceWall());
    return mesh;
}

const SharedMesh& HalfFloor() {
    static const SharedMesh mesh =
        Share(P::Extrude({{Half, -Half}, {Half, Half}, {-Half, Half}}, FloorHeight, 0.01f, 1));
    return mesh;
}

const SharedMesh& HalfWall() {
    static const SharedMesh mesh = [] {
        MeshData m;
        const float e = WallThickness * 0.35f;
        Bar(m, {-Half - e, Half + e}, {Half + e, -Half - e}, WallThickness, WallHeight);
        return Share(std::move(m));
    }();
    return mesh;
}

namespace {
std::vector<glm::vec2> RoundOutline(float inset) {
    // A disc of radius 1 around the UR corner, clipped to the cell.
    std::vector<glm::vec2> outline{{Half - inset, Half - inset}};
    const int segments = 16;
    for (int k = 0; k <= segments; ++k) {
        const float a = Pi + (Pi / 2) * static_cast<float>(k) / segments;
        outline.push_back(glm::vec2(Half, Half) + (1.0f - inset) * glm::vec2(std::cos(a), std::sin(a)));
    }
    std::reverse(outline.begin() + 1, outline.end());
    return outline;
}
} // namespace

const SharedMesh& RoundFloor() {
    static const SharedMesh mesh = Share(P::Extrude(RoundOutline(0), FloorHeight, 0.01f, 1));
    return mesh;
}

const SharedMesh& RoundWall() {
    static const SharedMesh mesh = [] {
        // One smooth band of the wall's thickness along the arc, so the curve reads as the same wall as the sides.
        std::vector<glm::vec2> band;
        const int segments = 32;
        for (int k = 0; k <= segments; ++k) {
            const float a = Pi + (Pi / 2) * static_cast<float>(k) / segments;
            band.push_back(glm::vec2(Half, Half) + (1.0f + WallThickness / 2) * glm::vec2(std::cos(a), std::sin(a)));
        }
        for (int k = segments; k >= 0; --k) {
            const float a = Pi + (Pi / 2) * static_cast<float>(k) / segments;
            band.push_back(glm::vec2(Half, Half) + (1.0f - WallThickness / 2) * glm::vec2(std::cos(a), std::sin(a)));
        }
        float area = 0;
        for (std::size_t k = 0; k < band.size(); ++k) {
            const glm::vec2 a = band[k];
            const glm::vec2 b = band[(k + 1) % band.size()];
            area += a.x * b.y - b.x * a.y;
        }
        if (area < 0)
            std::reverse(band.begin(), band.end());
        return Share(P::Extrude(band, WallHeight, WallThickness * 0.3f, 2));
    }();
    return mesh;
}

// A hair smaller than the square, so the paper shows between squares as fine lines.
const SharedMesh& GridFloor() {
    static const SharedMesh mesh = Share(P::RoundedSlab({0.965f, 0.965f}, 0.03f, 0.025f, 0));
    return mesh;
}

const SharedMesh& GridHalf() {
    static const SharedMesh mesh =
        Share(P::Extrude({{0.48f, -0.44f}, {0.48f, 0.48f}, {-0.44f, 0.48f}}, 0.03f, 0.01f, 1));
    return mesh;
}

const SharedMesh& GridRound() {
    static const SharedMesh mesh = [] {
        std::vector<glm::vec2> outline = RoundOutline(0.03f);
        return Share(P::Extrude(outline, 0.03f, 0.01f, 1));
    }();
    return mesh;
}

const SharedMesh& GridDoor() {
    static const SharedMesh mesh = [] {
        MeshData m;
        // Standing a hair above its fill, so the dashes lie on it.
        const glm::vec2 hinge{-Opening / 2, Half};
        constexpr float y = 0.002f;
        DashedArc(m, hinge, Opening, 0, Pi / 2, 7, y);
        DashedLine(m, hinge, hinge + glm::vec2(0, Opening), 4, y);
        DashedLine(m, hinge, hinge + glm::vec2(Opening, 0), 4, y);
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& DoorInsideFill() {
    static const SharedMesh mesh = Share(P::Extrude(DoorOutline({Opening / 2, Half}, -1, -1), 0.006f, 0, 1));
    return mesh;
}

const SharedMesh& GridDoorFill() {
    static const SharedMesh mesh = Share(P::Extrude(DoorOutline({-Opening / 2, Half}, 1, 1), 0.012f, 0, 1));
    return mesh;
}

// The lock's quarters are drawn for the lower-left quarter of a cell, in the quarter's own frame (-0.25..0.25),
// with the outline inset from the cell's edge.
namespace {
constexpr float LockInset = -0.25f + 0.09f;
constexpr float LockLine = 0.055f;
} // namespace

const SharedMesh& LockShade() {
    static const SharedMesh mesh = Share(P::Plane({0.5f, 0.5f}));
    return mesh;
}

const SharedMesh& LockCorner() {
    static const SharedMesh mesh = [] {
        MeshData m;
        const float r = 0.1f;
        const glm::vec2 c{LockInset + r, LockInset + r};
        Arc(m, c, r, Pi, 1.5f * Pi, 5, LockLine, 0.02f);
        Bar(m, {LockInset, c.y}, {LockInset, 0.25f}, LockLine, 0.02f);
        Bar(m, {c.x, LockInset}, {0.25f, LockInset}, LockLine, 0.02f);
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& LockEdgeLeft() {
    static const SharedMesh mesh = [] {
        MeshData m;
        Bar(m, {LockInset, -0.25f}, {LockInset, 0.25f}, LockLine, 0.02f);
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& LockEdgeDown() {
    static const SharedMesh mesh = [] {
        MeshData m;
        Bar(m, {-0.25f, LockInset}, {0.25f, LockInset}, LockLine, 0.02f);
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& PadlockBody() {
    static const SharedMesh mesh = Share(P::RoundedSlab(PadlockBodySize, 0.05f, 0.09f, 0.015f));
    return mesh;
}

const SharedMesh& PadlockOutline() {
    static const SharedMesh mesh = [] {
        // The body's ink rim and the shackle over it, one flat shape under the body.
        constexpr float rim = 0.05f;
        MeshData m = P::RoundedSlab(PadlockBodySize + glm::vec2(2 * rim), 0.04f, 0.09f + rim, 0);
        Arc(m, {0, PadlockBodySize.y / 2}, 0.15f, 0, Pi, 12, 0.075f, 0.04f);
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& BoxBody() {
    static const SharedMesh mesh = [] {
        MeshData m = P::RoundedSlab({1.7f, 1.7f}, 0.3f, 0.12f, 0.05f);
        m.Append(P::BeveledBox({1.72f, 0.02f, 0.22f}, 0), At({0, 0.3f, 0}));
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& BombBody() {
    static const SharedMesh mesh = [] {
        MeshData m = P::Sphere(0.3f, 10, 20);
        m.Append(P::Cylinder(0.08f, 0.12f, 0.02f, 12), At({0.16f, 0.22f, 0.16f}));
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& Burst() {
    static const SharedMesh mesh = [] {
        std::vector<glm::vec2> star;
        for (int k = 0; k < 20; ++k) {
            const float a = -2 * Pi * static_cast<float>(k) / 20;
            const float r = k % 2 == 0 ? 0.55f : 0.3f;
            star.emplace_back(r * std::cos(a), r * std::sin(a));
        }
        return Share(P::Extrude(star, 0.05f, 0.01f, 1));
    }();
    return mesh;
}

const SharedMesh& Dot() {
    static const SharedMesh mesh = Share(P::Disc(0.5f, 16));
    return mesh;
}

const SharedMesh& TrayCard() {
    static const SharedMesh mesh = Share(P::RoundedSlab(BoardView::TrayCardSize, 0.02f, 0.45f, 0));
    return mesh;
}

const SharedMesh& LabelCard() {
    static const SharedMesh mesh = Share(P::RoundedSlab({1.0f, 1.0f}, 0.02f, 0.12f, 0.01f));
    return mesh;
}

const SharedMesh& Pin() {
    static const SharedMesh mesh = [] {
        MeshData m = P::Cylinder(0.16f, 0.08f, 0.03f, 20);
        m.Append(P::Cylinder(0.06f, 0.14f, 0.02f, 12));
        return Share(std::move(m));
    }();
    return mesh;
}

const SharedMesh& Arrow() {
    static const SharedMesh mesh = [] {
        MeshData m;
        Arc(m, {0, 0}, 0.3f, Pi * 0.15f, Pi * 1.6f, 10, 0.05f, 0.03f);
        m.Append(P::Extrude({{0.22f, 0.13f}, {0.38f, 0.13f}, {0.3f, 0.3f}}, 0.03f, 0, 1));
        return Share(std::move(m));
    }();
    return mesh;
}

} // namespace Game::BoardMeshes
