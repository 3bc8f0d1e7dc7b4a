#pragma once
// LateLibrary: a shared library opened at run time on a worker, so that loading it (and what it brings) costs the
// start-up nothing. Prepare starts the load once; Wait and Find block until it ended, then answer the handle, or
// nothing with the reason. The library stays loaded for the process: what it made may be freed as late as exit.
// LateTable gathers the functions a caller uses into its own table, once, and answers it or why not.
// Misuse: calling through a function Find did not answer; declaring a function type other than the library's own
// (take it with decltype from the library's header).
#include <future>
#include <mutex>
#include <optional>
#include <string>

namespace Engine {

class LateLibrary {
public:
    struct Opened {
        void* handle = nullptr; // null when the library could not be opened
        std::string reason;     // why not; empty when it was
    };

    // The name dlopen is given, e.g. "libcurl.so.4".
    explicit LateLibrary(std::string name);

    const std::string& Name() const { return _name; }

    // Starts opening the library on a worker; later calls do nothing. Safe from any thread.
    void Prepare();
    // Waits for the load, starting it when Prepare was not called.
    const Opened& Wait();

    // Sets `function` to the library's function of that name and answers true; when it or the library is missing,
    // sets it to null, says why in `reason` and answers false.
    template <typename Function>
    bool Find(const char* symbol, Function& function, std::string& reason) {
        function = reinterpret_cast<Function>(Lookup(symbol, reason));
        return function != nullptr;
    }

private:
    void* Lookup(const char* symbol, std::string& reason);

    std::string _name;
    std::mutex _mutex;
    std::shared_future<Opened> _opened;
};

// What a table's fill is given: `find(name, field)` looks up one function, false (and why) when it is missing.
class LateFinder {
public:
    LateFinder(LateLibrary& library, std::string& reason) : _library(library), _reason(reason) {}

    template <typename Function>
    bool operator()(const char* symbol, Function& function) const {
        return _library.Find(symbol, function, _reason);
    }

private:
    LateLibrary& _library;
    std::string& _reason;
};

// A table of a late library's functions, filled once on first use by `fill`, which finds each one and answers
// false at the first that is missing.
template <typename Table>
class LateTable {
public:
    using Fill = bool (*)(Table& table, const LateFinder& find);

    LateTable(std::string library, Fill fill) : _library(std::move(library)), _fill(fill) {}

    void Prepare() { _library.Prepare(); }

    // Waits for the library; the table, or nothing with the reason.
    const Table* Functions(std::string& reason) {
        std::call_once(_filled, [this] {
            Table table{};
            if (_fill(table, LateFinder(_library, _reason)))
                _table = table;
        });
        reason = _reason;
        return _table ? &*_table : nullptr;
    }

private:
    LateLibrary _library;
    Fill _fill;
    std::once_flag _filled;
    std::optional<Table> _table;
    std::string _reason;
};

} // namespace Engine
