#pragma once
// The editor scene's small tools that only hold the level's IConvertable for the scene to use: Capture,
// DuplicateChecker, FileLoader, GimmickChecker and TextLoader; and Language, which holds nothing.
#include "editor/IConvertable.h"
#include "engine/scene/Component.h"

namespace StageEdit {

class ConvertableTool : public Engine::Component {
public:
    // None when the object has no IConvertable.
    explicit ConvertableTool(IConvertable* convertable) : _convertable(convertable) {}
    IConvertable* Convertable() const { return _convertable; }

private:
    IConvertable* _convertable;
};

class Capture : public ConvertableTool {
    using ConvertableTool::ConvertableTool;
};
class DuplicateChecker : public ConvertableTool {
    using ConvertableTool::ConvertableTool;
};
class FileLoader : public ConvertableTool {
    using ConvertableTool::ConvertableTool;
};
class GimmickChecker : public ConvertableTool {
    using ConvertableTool::ConvertableTool;
};
class TextLoader : public ConvertableTool {
    using ConvertableTool::ConvertableTool;
};
class Language : public Engine::Component {};

} // namespace StageEdit
