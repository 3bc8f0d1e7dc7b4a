// make-icons: draws the game's icon (an SVG) at the sizes desktops ask for, with the SVG renderer the game itself
// uses, so the pictures match what it shows. Run it by hand after changing the icon:
//   make-icons packaging/plimvoke.svg packaging/icons
// writes packaging/icons/plimvoke-16.png … plimvoke-512.png.
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <string>

namespace {

constexpr int Sizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

bool Draw(const char* svg, int size, const std::string& png) {
    SDL_RWops* file = SDL_RWFromFile(svg, "rb");
    if (!file)
        return false;
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(file, size, size);
    SDL_RWclose(file);
    if (!picture)
        return false;
    const bool written = IMG_SavePNG(picture, png.c_str()) == 0;
    SDL_FreeSurface(picture);
    return written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make-icons ICON.svg OUT_DIR\n", stderr);
        return 2;
    }
    for (int size : Sizes) {
        const std::string png = std::string(argv[2]) + "/plimvoke-" + std::to_string(size) + ".png";
        if (!Draw(argv[1], size, png)) {
            std::fprintf(stderr, "make-icons: cannot draw %s: %s\n", png.c_str(), SDL_GetError());
            return 1;
        }
        std::printf("%s\n", png.c_str());
    }
    return 0;
}
