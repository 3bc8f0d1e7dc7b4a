/*
 * Turns a type_info into its demangled name, falling back to the raw one, and cuts the short form
 * from that.
 */
#include "data/singleton/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Game {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the buffer with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    const auto template_ = full.find('<');
    // Searching back from the first '<' skips template arguments: Game::Box<Game::Item> gives
    // Box<Game::Item>.
    const auto colon = full.rfind("::", template_);
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

} // namespace Game
