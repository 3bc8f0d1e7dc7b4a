// The baseline the game's start and memory are measured against: an SDL window of the game's size with the same
// OpenGL ES 3.0 context, cleared and shown. It prints "first frame" once the first picture is swapped, then its
// resident memory, and keeps swapping until it is closed or the seconds given as its argument have passed.
#include "window/ResidentMemory.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace {

void Clear() {
    glClearColor(0.96f, 0.93f, 0.87f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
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
    Clear();
    SDL_GL_SwapWindow(window);
    glFinish();
    std::printf("first frame\n");
    std::fflush(stdout);
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    bool open = true;
    while (open && SDL_GetTicks64() < end) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            open = open && event.type != SDL_QUIT;
        Clear();
        SDL_GL_SwapWindow(window);
        SDL_Delay(16);
    }
    std::printf("resident %ld kB\n", Measure::ResidentKilobytes());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
