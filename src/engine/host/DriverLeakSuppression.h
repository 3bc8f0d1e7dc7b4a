#pragma once
// The GL driver is a module loaded at run time; it keeps a few small blocks for the life of the process and is
// gone by the time the leak check runs, so its frames read as an unknown module. Our own code is never unloaded,
// so this hides nothing of ours. Include this in exactly one file of each program that opens a GL context.
// The sanitizer runtime looks this hook up by its reserved name.
extern "C" const char* __lsan_default_suppressions(); // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:unknown module\n";
} // NOLINT(bugprone-reserved-identifier)
