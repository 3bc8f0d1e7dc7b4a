#pragma once
// GlProgram: a linked vertex and fragment shader with its uniforms looked up by name once.
// Misuse: constructing one without a current context; the constructor throws on a compile or link error.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

namespace Engine {

class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, glm::vec2 value);
    void Set(const char* name, glm::vec3 value);
    void Set(const char* name, glm::vec4 value);
    void Set(const char* name, const glm::mat4& value);

private:
    int Location(const char* name);

    std::uint32_t _program = 0;
    std::unordered_map<std::string, int> _locations;
};

} // namespace Engine
