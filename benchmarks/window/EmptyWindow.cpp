// The baseline the game's start and memory are measured against: an SDL window of the game's size with the same
// OpenGL ES 3.0 context, cleared and shown. It prints "first frame" once the first picture is swapped, then its
// resident memory, and keeps swapping until it is closed or the seconds given as its first argument have passed.
// With "triangle" as its second it also draws one triangle in one colour with the smallest program there is: what
// the driver costs before anything of ours is drawn.
#include "window/ResidentMemory.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Clear() {
    glClearColor(0.96f, 0.93f, 0.87f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GLuint Shader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

void PrepareTriangle() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Shader(GL_VERTEX_SHADER, "#version 300 es\n"
                                                     "layout(location = 0) in vec2 p;\n"
                                                     "void main() { gl_Position = vec4(p, 0, 1); }\n"));
    glAttachShader(program, Shader(GL_FRAGMENT_SHADER, "#version 300 es\n"
                                                       "precision mediump float;\n"
                                                       "out vec4 colour;\n"
                                                       "void main() { colour = vec4(0.4, 0.7, 0.5, 1); }\n"));
    glLinkProgram(program);
    glUseProgram(program);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0, 0.5f};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    const bool triangle = argc > 2 && std::strcmp(argv[2], "triangle") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no OpenGL ES 3.0: %s\n", SDL_GetError());
        return 1;
    }
    if (triangle)
        PrepareTriangle();
    auto draw = [triangle] {
        Clear();
        if (triangle)
            glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    draw();
    SDL_GL_SwapWindow(window);
    glFinish();
    std::printf("first frame\n");
    std::fflush(stdout);
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    bool open = true;
    while (open && SDL_GetTicks64() < end) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            open = open && event.type != SDL_QUIT;
        draw();
        SDL_GL_SwapWindow(window);
        SDL_Delay(16);
    }
    std::printf("resident %ld kB\n", Measure::ResidentKilobytes());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
