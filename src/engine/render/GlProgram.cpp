/*
 * Compiles two shader sources, links them into a program and sets its uniforms by name. A failed
 * compile or link throws with the driver's log, so a constructed object holds a linked program.
 * Each Set goes through Location, which asks GL once per name and then answers from its map.
 */
#include "engine/render/GlProgram.h"

#include "engine/render/Gl.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace Engine {

namespace {

std::uint32_t Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // GL only marks an attached shader for deletion; it goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(_program);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
}

GlProgram::~GlProgram() {
    if (Gl::HasContext())
        glDeleteProgram(_program);
}

void GlProgram::Use() const { glUseProgram(_program); }

int GlProgram::Location(const char* name) {
    auto found = _locations.find(name);
    if (found != _locations.end())
        return found->second;
    // GL answers -1 for a name that is no active uniform; that is remembered too, and setting
    // location -1 is silently ignored.
    const int location = glGetUniformLocation(_program, name);
    _locations.emplace(name, location);
    return location;
}

// The glUniform calls write to the program in use, so Use must come before any Set.
void GlProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void GlProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GlProgram::Set(const char* name, glm::vec2 value) { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, glm::vec3 value) { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, glm::vec4 value) { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* name, const glm::mat4& value) {
    // No transpose: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace Engine
