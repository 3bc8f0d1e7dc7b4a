/*
 * Generates meshes for simple solids and flat shapes. Outlines in the xz plane feed Extrude, which
 * raises them from y = 0 into walls, a rounded top edge and two caps; slabs and cylinders are just
 * outlines passed to it. Boxes, cones, spheres and planes lay out their own vertices. Quads are
 * added without care for winding, and OrientTriangles then turns each triangle to match its
 * normals, so every builder must supply normals that point outwards.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine::Primitives {

namespace {

// The corners must follow one another around the quad, in either direction, because a and c form
// the shared diagonal.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Filling all three arrays together keeps them the same length, which OrientTriangles needs as it
// uses one index for positions and normals.
std::uint32_t AddVertex(MeshData& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1.
float Cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Holds for counter-clockwise triangles only. Points on an edge count as inside, so a vertex that
// touches a candidate ear blocks it.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise polygon; returns triangles as indices into the outline.
std::vector<std::uint32_t> Triangulate(const std::vector<glm::vec2>& outline) {
    // Holds the outline points not yet cut off, in order. Each cut removes one point and adds one
    // triangle, so a simple outline of n points gives n - 2.
    std::vector<std::uint32_t> remaining(outline.size());
    for (std::uint32_t i = 0; i < remaining.size(); ++i)
        remaining[i] = i;
    std::vector<std::uint32_t> triangles;
    std::size_t guard = 0;
    while (remaining.size() > 3 && guard++ < outline.size() * outline.size()) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const std::uint32_t ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            const glm::vec2 a = outline[ia], b = outline[ib], c = outline[ic];
            // Skips corners that bend inwards, whose triangle would lie outside the polygon, and
            // nearly straight ones, whose triangle has hardly any area.
            if (Cross2(b - a, c - b) <= 1e-9f)
                continue;
            bool ear = true;
            for (std::uint32_t other : remaining)
                if (other != ia && other != ib && other != ic && InsideTriangle(outline[other], a, b, c)) {
                    ear = false;
                    break;
                }
            if (ear) {
                triangles.insert(triangles.end(), {ia, ib, ic});
                // The ear's tip is covered now, and its two neighbours become adjacent.
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        if (!clipped)
            break; // degenerate outline: fan the rest rather than loop
    }
    // After a full run three points are left and this adds the last triangle; after an early break
    // it fans whatever remains.
    for (std::size_t i = 1; i + 1 < remaining.size(); ++i)
        triangles.insert(triangles.end(), {remaining[0], remaining[i], remaining[i + 1]});
    return triangles;
}

// The edge from (0, 0) to (1, 0) gives (0, -1), away from a polygon lying above it. The two points
// must differ, or there is no direction to normalise.
glm::vec2 EdgeNormal(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = glm::normalize(to - from);
    return {d.y, -d.x}; // outward for a counter-clockwise outline
}

struct Column {
    glm::vec2 position;
    glm::vec2 normal; // shading normal of the side
    glm::vec2 miter;  // how far the point moves when the outline shrinks by one unit
};

std::vector<Column> Columns(const std::vector<glm::vec2>& outline) {
    std::vector<Column> columns;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        const glm::vec2 n1 = EdgeNormal(prev, here), n2 = EdgeNormal(here, next);
        // Moving by this vector shifts both adjoining sides by exactly one unit. Normals (0, -1)
        // and (1, 0) have a dot product of 0 and give (1, -1). The floor of 0.05 limits the spike
        // where the outline almost doubles back.
        const glm::vec2 miter = (n1 + n2) / std::max(1.0f + glm::dot(n1, n2), 0.05f);
        // A turn of more than 30 degrees gets two columns at the same place, each with its own
        // side's normal, so the edge looks sharp. Gentler turns share an averaged normal and look
        // round.
        if (glm::dot(n1, n2) < std::cos(glm::radians(30.0f))) {
            columns.push_back({here, n1, miter});
            columns.push_back({here, n2, miter});
        } else {
            columns.push_back({here, glm::normalize(n1 + n2), miter});
        }
    }
    return columns;
}

// The cap has its own vertices, as its flat normal differs from that of the walls it meets. The
// outline must be counter-clockwise for Triangulate, for both the upper and the lower cap.
void AddCap(MeshData& mesh, const std::vector<glm::vec2>& outline, float y, bool up) {
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    const glm::vec3 normal{0, up ? 1 : -1, 0};
    for (glm::vec2 p : outline)
        AddVertex(mesh, {p.x, y, p.y}, normal, {p.x, p.y});
    for (std::uint32_t index : Triangulate(outline))
        mesh.indices.push_back(base + index);
}

} // namespace

MeshData BeveledBox(glm::vec3 size, float bevel, int bevelSegments) {
    const glm::vec3 half = size * 0.5f;
    // No more than half the shortest side, so the inner box never gets a negative size.
    const float radius = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    const int segments = radius > 0 ? std::max(bevelSegments, 1) : 0;
    const glm::vec3 inner = half - radius;
    // Each face is a grid whose outer rows lie in the bevel; pushing every point out from the inner box rounds
    // them, while the middle stays one flat quad.
    auto coordinates = [&](int a) {
        if (segments == 0)
            return std::vector<float>{-half[a], half[a]};
        // Two groups of values, one for each bevel. A half size of 1, a radius of 0.2 and two
        // segments give -1, -0.9, -0.8, 0.8, 0.9 and 1; the wide gap is the flat middle.
        std::vector<float> values;
        for (int i = 0; i <= segments; ++i)
            values.push_back(-half[a] + radius * static_cast<float>(i) / static_cast<float>(segments));
        for (int i = 0; i <= segments; ++i)
            values.push_back(inner[a] + radius * static_cast<float>(i) / static_cast<float>(segments));
        return values;
    };
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = -1; sign <= 1; sign += 2) {
            // The other two axes in cyclic order: for axis 1, u is 2 and v is 0.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const std::vector<float> us = coordinates(u), vs = coordinates(v);
            const auto base = static_cast<std::uint32_t>(mesh.positions.size());
            for (float cv : vs)
                for (float cu : us) {
                    glm::vec3 p;
                    p[axis] = static_cast<float>(sign) * half[axis];
                    p[u] = cu;
                    p[v] = cv;
                    // The nearest point of the inner box. Along the face's axis p is a full radius
                    // away from it, so the difference normalised below is never zero. In the flat
                    // middle it differs along that axis alone, which yields the plain face normal.
                    const glm::vec3 core = glm::clamp(p, -inner, inner);
                    glm::vec3 normal{0};
                    normal[axis] = static_cast<float>(sign);
                    if (radius > 0) {
                        normal = glm::normalize(p - core);
                        p = core + normal * radius;
                    }
                    // Texture coordinates come from the grid before rounding, so each face spans 0
                    // to 1. Neighbouring faces keep separate vertices, but their border points
                    // round to the same place.
                    AddVertex(mesh, p, normal, {(cu + half[u]) / size[u], (cv + half[v]) / size[v]});
                }
            const auto columns = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t row = 0; row + 1 < vs.size(); ++row)
                for (std::uint32_t col = 0; col + 1 < columns; ++col) {
                    const std::uint32_t a = base + row * columns + col;
                    AddQuad(mesh, a, a + 1, a + columns + 1, a + columns);
                }
        }
    mesh.OrientTriangles();
    return mesh;
}

MeshData Extrude(const std::vector<glm::vec2>& outline, float height, float bevel, int bevelSegments) {
    MeshData mesh;
    // Fewer than three points enclose no area, and the result is an empty mesh.
    if (outline.size() < 3)
        return mesh;
    // Height alone limits the bevel here; the caller must pass an outline wide enough to shrink by
    // it.
    const float radius = std::clamp(bevel, 0.0f, height);
    const int segments = radius > 0 ? std::max(bevelSegments, 1) : 0;
    const std::vector<Column> columns = Columns(outline);

    // Rings from the bottom edge up through the bevel: (inset, y, normal lift).
    struct Ring {
        float inset;
        float y;
        float angle;
    };
    // The foot and the top of the straight wall. Without a bevel these two rings are the whole
    // side.
    std::vector<Ring> rings{{0, 0, 0}, {0, height - radius, 0}};
    for (int k = 1; k <= segments; ++k) {
        const float angle = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
        // Follows a quarter circle from the wall to the top. With a radius of 0.2, halfway at 45
        // degrees, the ring is 0.059 inwards and 0.059 below the full height.
        rings.push_back({radius * (1 - std::cos(angle)), height - radius + radius * std::sin(angle), angle});
    }
    const auto count = static_cast<std::uint32_t>(columns.size());
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    float perimeter = 0;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        // Restarted for each ring and measured on the outline before any inset, so u is the same
        // all the way up a column.
        perimeter = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Column& column = columns[c];
            if (c > 0)
                perimeter += glm::length(column.position - columns[c - 1].position);
            const glm::vec2 p = column.position - column.miter * rings[r].inset;
            const float lift = std::sin(rings[r].angle), out = std::cos(rings[r].angle);
            const glm::vec3 normal = glm::normalize(glm::vec3(column.normal.x * out, lift, column.normal.y * out));
            AddVertex(mesh, {p.x, rings[r].y, p.y}, normal, {perimeter, rings[r].y});
        }
    }
    // The modulo joins the last column to the first. Between the twin columns of a sharp corner
    // the quad has no width and shows nothing.
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (std::uint32_t c = 0; c < count; ++c) {
            const std::uint32_t next = (c + 1) % count;
            AddQuad(mesh, base + r * count + c, base + r * count + next, base + (r + 1) * count + next,
                    base + (r + 1) * count + c);
        }
    // Worked out again per outline point, because Columns doubles sharp corners and a cap needs
    // each point once. The miter formula must match the one there, or the cap would not meet the
    // last ring.
    std::vector<glm::vec2> top(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t n = outline.size();
        const glm::vec2 n1 = EdgeNormal(outline[(i + n - 1) % n], outline[i]);
        const glm::vec2 n2 = EdgeNormal(outline[i], outline[(i + 1) % n]);
        top[i] = outline[i] - (n1 + n2) / std::max(1.0f + glm::dot(n1, n2), 0.05f) * radius;
    }
    AddCap(mesh, top, height, true);
    AddCap(mesh, outline, 0, false);
    mesh.OrientTriangles();
    return mesh;
}

namespace {

std::vector<glm::vec2> RoundedRectOutline(glm::vec2 size, float cornerRadius, int cornerSegments = 6) {
    const glm::vec2 half = size * 0.5f;
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    std::vector<glm::vec2> outline;
    const glm::vec2 centres[4] = {{half.x - radius, -half.y + radius},
                                  {half.x - radius, half.y - radius},
                                  {-half.x + radius, half.y - radius},
                                  {-half.x + radius, -half.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 is at positive x and negative y and starts at -90 degrees. Each following arc
        // starts 90 degrees further on, which makes the outline counter-clockwise.
        const float start = glm::half_pi<float>() * static_cast<float>(corner - 1);
        // A square corner is one point; running the loop with no radius would repeat it seven
        // times.
        if (radius <= 0) {
            outline.push_back(centres[corner]);
            continue;
        }
        for (int k = 0; k <= cornerSegments; ++k) {
            const float angle =
                start + glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(cornerSegments);
            outline.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

std::vector<glm::vec2> CircleOutline(float radius, int segments) {
    std::vector<glm::vec2> outline;
    // Stops before the full turn, since an outline closes itself: four segments give 0, 90, 180
    // and 270 degrees.
    for (int k = 0; k < segments; ++k) {
        const float angle = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
        outline.push_back(radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

} // namespace

std::vector<glm::vec2> QuarterDiscOutline(float radius, int segments) {
    // Starts at the disc's centre, so the straight sides run from there to both ends of the arc.
    // Four segments give six points.
    std::vector<glm::vec2> outline{{0, 0}};
    for (int k = 0; k <= segments; ++k) {
        const float angle = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
        outline.push_back(radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

MeshData RoundedSlab(glm::vec2 size, float height, float cornerRadius, float bevel) {
    return Extrude(RoundedRectOutline(size, cornerRadius), height, bevel);
}

MeshData Cylinder(float radius, float height, float bevel, int segments) {
    // The segment count also decides the shading: 24 segments turn 15 degrees a corner and look
    // round, while 8 turn 45 and show flat facets.
    return Extrude(CircleOutline(radius, segments), height, bevel);
}

MeshData Cone(float bottomRadius, float topRadius, float height, int segments) {
    MeshData mesh;
    // How far the side normal tilts upwards: radii of 1 and 0 over a height of 1 give 1, or 45
    // degrees. A top wider than the bottom makes it negative. The floor avoids a division by zero.
    const float slope = (bottomRadius - topRadius) / std::max(height, 1e-6f);
    // Runs one step past the last segment, so the seam has a second pair of vertices with u = 1
    // and the texture does not run backwards across the last quad.
    for (int k = 0; k <= segments; ++k) {
        const float angle = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
        const glm::vec2 dir{std::cos(angle), std::sin(angle)};
        const glm::vec3 normal = glm::normalize(glm::vec3(dir.x, slope, dir.y));
        const float u = static_cast<float>(k) / static_cast<float>(segments);
        AddVertex(mesh, {dir.x * bottomRadius, 0, dir.y * bottomRadius}, normal, {u, 0});
        AddVertex(mesh, {dir.x * topRadius, height, dir.y * topRadius}, normal, {u, 1});
    }
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(segments); ++k)
        AddQuad(mesh, 2 * k, 2 * k + 2, 2 * k + 3, 2 * k + 1);
    AddCap(mesh, CircleOutline(bottomRadius, segments), 0, false);
    // With a top radius of 0 the sides meet in a point and there is nothing to cap.
    if (topRadius > 0)
        AddCap(mesh, CircleOutline(topRadius, segments), height, true);
    mesh.OrientTriangles();
    return mesh;
}

MeshData Sphere(float radius, int rings, int segments) {
    MeshData mesh;
    // Rows run from the top pole to the bottom one. Each pole is a whole row of vertices at one
    // place, differing only in u, so half of the triangles touching it have no area.
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 normal{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                   std::sin(polar) * std::sin(azimuth)};
            AddVertex(mesh, normal * radius, normal,
                      {static_cast<float>(s) / static_cast<float>(segments),
                       static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // Each row holds one vertex more than there are segments, for the seam. With 8
            // segments the stride is 9, and row 2, column 3 is vertex 21.
            const std::uint32_t a = r * stride + s;
            AddQuad(mesh, a, a + 1, a + stride + 1, a + stride);
        }
    mesh.OrientTriangles();
    return mesh;
}

MeshData Disc(float radius, int segments) {
    MeshData mesh;
    AddCap(mesh, CircleOutline(radius, segments), 0, true);
    mesh.OrientTriangles();
    return mesh;
}

MeshData Plane(glm::vec2 size, float uvTile) {
    MeshData mesh;
    const glm::vec2 half = size * 0.5f;
    // uvTile is the world length of one texture repeat: a side of 10 with a tile of 2.5 repeats
    // four times. Zero or less stretches a single copy over the plane.
    const glm::vec2 uvScale = uvTile > 0 ? size / uvTile : glm::vec2(1);
    for (int corner = 0; corner < 4; ++corner) {
        // Yields (0, 0), (1, 0), (1, 1) and (0, 1), the walk around the rectangle that AddQuad
        // relies on.
        const glm::vec2 t{(corner == 1 || corner == 2) ? 1.0f : 0.0f, corner >= 2 ? 1.0f : 0.0f};
        AddVertex(mesh, {-half.x + t.x * size.x, 0, -half.y + t.y * size.y}, {0, 1, 0}, t * uvScale);
    }
    AddQuad(mesh, 0, 1, 2, 3);
    mesh.OrientTriangles();
    return mesh;
}

} // namespace Engine::Primitives
