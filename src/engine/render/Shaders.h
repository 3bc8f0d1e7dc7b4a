#pragma once
// The renderer's shaders, in GLSL ES 3.00.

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

inline constexpr const char* MeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
in vec4 vShadow;
uniform int uLit;
uniform int uReceiveShadows;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform float uShadowSoftness;
uniform float uShadowStrength;
out vec4 fragColor;

const vec2 taps[12] = vec2[](vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457),
    vec2(-0.203, 0.621), vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767),
    vec2(0.185, -0.893), vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933),
    vec2(-0.792, -0.598));

float Lightness(float facing) {
    if (uReceiveShadows == 0 || uShadowStrength <= 0.0)
        return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    // Steeper surfaces need more bias against acne.
    float bias = mix(0.0025, 0.0006, facing);
    float sum = 0.0;
    for (int i = 0; i < 12; ++i)
        sum += texture(uShadowMap, vec3(p.xy + taps[i] * uShadowTexel * uShadowSoftness, p.z - bias));
    return mix(1.0, sum / 12.0, uShadowStrength);
}

void main() {
    if (uLit == 0) {
        fragColor = vec4(vColor.rgb + vEmission, vColor.a);
        return;
    }
    vec3 n = normalize(vNormal);
    float facing = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 light = ambient + uLightColor * facing * Lightness(facing);
    fragColor = vec4(min(vColor.rgb * light + vEmission, vec3(1.0)), vColor.a);
}
)";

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

} // namespace Engine::Shaders
