#pragma once
// The source tree's folders for tests that read the shipped files. __FILE__ may be written relative to the build
// folder, where the compiler ran (the compiler cache shortens paths so), while a test runs in a folder below it; the
// test program lives in that folder's tests/, so a relative name is resolved from there.
#include <filesystem>

namespace Testing {

inline std::filesystem::path SourceRoot() {
    std::filesystem::path here(__FILE__);
    if (here.is_relative())
        here = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / here;
    // tests/editor/SourceTree.h
    return here.lexically_normal().parent_path().parent_path().parent_path();
}

inline std::filesystem::path SourceAssets() { return SourceRoot() / "assets"; }

} // namespace Testing
