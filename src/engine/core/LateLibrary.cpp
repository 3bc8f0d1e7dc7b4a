/*
 * Runs dlopen once on a std::async worker and shares the outcome through a shared_future, which
 * Wait blocks on and Lookup passes through before each dlsym. A failed open is kept like a
 * successful one, so it is not retried.
 */
#include "engine/core/LateLibrary.h"

#include <dlfcn.h>

namespace Engine {
namespace {

LateLibrary::Opened Open(const std::string& name) {
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    // glibc keeps dlerror's message per thread, so it is read here, on the worker that failed.
    if (!handle)
        return {.handle = nullptr, .reason = dlerror()};
    return {.handle = handle, .reason = {}};
}

} // namespace

LateLibrary::LateLibrary(std::string name) : _name(std::move(name)) {}

void LateLibrary::Prepare() {
    const std::scoped_lock lock(_mutex);
    if (!_opened.valid())
        _opened = std::async(std::launch::async, Open, _name).share();
}

const LateLibrary::Opened& LateLibrary::Wait() {
    Prepare();
    return _opened.get();
}

void* LateLibrary::Lookup(const char* symbol, std::string& reason) {
    const Opened& opened = Wait();
    if (!opened.handle) {
        reason = opened.reason;
        return nullptr;
    }
    void* found = dlsym(opened.handle, symbol);
    if (!found)
        reason = _name + " lacks the function " + symbol;
    return found;
}

} // namespace Engine
