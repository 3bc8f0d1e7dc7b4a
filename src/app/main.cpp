#include "engine/core/Log.h"

int main() {
    Engine::Log::Info("Plimvoke");
    return 0;
}
