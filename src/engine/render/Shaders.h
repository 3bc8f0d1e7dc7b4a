/*
 * Holds the GLSL sources as string constants, which a vertex and fragment pair must agree on by
 * name: the outputs of MeshVertex, ListVertex and PresentVertex are the inputs of the fragment
 * shaders that follow them, so a rename on one side alone breaks linking. MeshVertex and
 * ShadowVertex read position from location 0 and the model matrix from 3 to 6, so one vertex
 * layout can feed both. Both also take uLightViewProjection, and the matrix that wrote the shadow
 * map must be the one that looks it up, or shadows land in the wrong place.
 */
#pragma once
// The renderer's shaders, in GLSL ES 3.00.
#include <string>

namespace Engine::Shaders {

// Instanced meshes: per-vertex position, normal, uv; per-instance model matrix, colour and emission.
inline constexpr const char* MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
out vec4 vShadow;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = aColor;
    vEmission = aEmission.rgb;
    vShadow = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// The meshes' fragment shader, one variant for each way of shading (SHADING 0 unlit, 1 lit, 2 lit and shadowed),
// since a software rasteriser runs both sides of a branch on every pixel. MeshFragment puts the version, the
// variant and the number of shadow taps before it.
inline constexpr const char* MeshFragmentBody = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
in vec4 vShadow;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform sampler2DShadow uShadowMap;
uniform float uShadowRadius; // of the soft edge, in shadow-map uv
uniform float uDepthPerUnit;   // shadow-map depth per world unit along the light
uniform float uShadowStrength;
out vec4 fragColor;

// Any leading run of these taps is spread over the disc: the first eight are as even as the sixteen.
const vec2 taps[16] = vec2[](vec2(-0.942, -0.399), vec2(0.946, -0.769), vec2(-0.094, -0.929),
    vec2(-0.383, 0.277), vec2(0.792, 0.191), vec2(-0.814, 0.914), vec2(0.200, 0.786),
    vec2(0.144, -0.141), vec2(0.345, 0.294), vec2(-0.916, 0.458), vec2(-0.815, -0.879),
    vec2(0.975, 0.756), vec2(0.443, -0.975), vec2(0.537, -0.474), vec2(-0.265, -0.419),
    vec2(-0.242, 0.997));

float Lightness(float facing) {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    // Derivatives first, while every pixel of the quad is still here.
    vec3 dx = dFdx(p), dy = dFdy(p);
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    // Each tap compares against the depth the receiving surface itself has at that tap (its slope taken from
    // the screen derivatives), so wide soft edges neither shade the surface they fall on nor lose the contact
    // shadow where an object meets the floor.
    mat2 uvPerPixel = mat2(dx.x, dy.x, dx.y, dy.y);
    vec2 slope = vec2(0.0);
    float det = determinant(uvPerPixel);
    if (abs(det) > 1e-12)
        slope = inverse(uvPerPixel) * vec2(dx.z, dy.z);
    slope = clamp(slope, vec2(-8.0), vec2(8.0));
    float bias = (0.01 + 0.02 * (1.0 - facing)) * uDepthPerUnit;
    // The disc of taps turns from pixel to pixel, so a wide soft edge reads as a smooth gradient, not as rings.
    float turn = 6.2832 * fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
    mat2 spin = mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
    float sum = 0.0;
    for (int i = 0; i < SHADOW_TAPS; ++i) {
        vec2 offset = spin * taps[i] * uShadowRadius;
        float depth = p.z + dot(slope, offset) - bias;
        sum += texture(uShadowMap, vec3(p.xy + offset, depth));
    }
    return mix(1.0, sum / float(SHADOW_TAPS), uShadowStrength);
}

void main() {
#if SHADING == 0
    fragColor = vec4(vColor.rgb + vEmission, vColor.a);
#else
    vec3 n = normalize(vNormal);
    float facing = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
#if SHADING == 2
    float lightness = Lightness(facing);
#else
    float lightness = 1.0;
#endif
    vec3 light = ambient + uLightColor * facing * lightness;
    fragColor = vec4(min(vColor.rgb * light + vEmission, vec3(1.0)), vColor.a);
#endif
}
)";

// shading: 0 unlit, 1 lit, 2 lit and shadowed; taps: 1 to 16.
inline std::string MeshFragment(int shading, int taps) {
    // GLSL wants the version directive first, so the body carries none and the defines go between
    // the two. MeshFragment(2, 8) yields SHADING 2 and SHADOW_TAPS 8, and Lightness then averages
    // taps[0] to taps[7]. The tap count matters to the other variants too: Lightness stands
    // outside the SHADING branches, so it is compiled even where main does not call it and needs
    // the define. The range is a precondition, not checked here: 0 would divide by zero and 17
    // would read past the array.
    return "#version 300 es\n#define SHADING " + std::to_string(shading) + "\n#define SHADOW_TAPS " +
           std::to_string(taps) + "\n" + MeshFragmentBody;
}

// Depth only, from the light.
inline constexpr const char* ShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// OpenGL ES links no program without a fragment shader, so this one exists though it has nothing
// to compute: the depth comes from gl_Position through the fixed depth test. With no discard and
// no look at colour, a mesh drawn here casts a solid shadow however transparent its colour is.
inline constexpr const char* ShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Draw lists: textured, coloured triangles.
inline constexpr const char* ListVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Texel and vertex colour multiply channel by channel, alpha included: a texel alpha of 0.5 under
// a vertex alpha of 0.5 gives 0.25, and a white texture leaves the vertex colour as it is. Colour
// is not multiplied by alpha here. Fully transparent pixels are not discarded, so they would still
// write depth if depth writes were on.
inline constexpr const char* ListFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// The resolved frame onto the screen: one triangle that covers it.
inline constexpr const char* PresentVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is forced to 1 because blending can leave other values in the frame, and a window system
// that composites by alpha would let the desktop show through. Vertices 0, 1 and 2 of
// PresentVertex get uv (0, 0), (2, 0) and (0, 2), at positions (-1, -1), (3, -1) and (-1, 3), so
// the part on screen samples exactly 0 to 1.
inline constexpr const char* PresentFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uFrame;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uFrame, vUv).rgb, 1.0);
}
)";

} // namespace Engine::Shaders
