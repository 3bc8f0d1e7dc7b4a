#pragma once
// PointerLog: the primary pointer as the game received it, written as one line per press, move and release, in
// window pixels from the top-left (as an X server counts them) with the state the game was in:
//     Home press 270 815
//     Game move 301.5 640
// A script can replay the lines on a real window of the same size. Call Record once after every frame.
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>

namespace Playtest {

class PointerLog {
public:
    explicit PointerLog(const std::filesystem::path& file) : _out(file) {}
    bool IsOpen() const { return _out.is_open(); }
    void Record();

private:
    void Line(const char* what, glm::vec2 screen);

    std::ofstream _out;
    glm::vec2 _last{-1};
};

} // namespace Playtest
