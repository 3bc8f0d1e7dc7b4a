#include "board/gimmicks/BlockName.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"

namespace Game {

void BlockName::Set(const std::string& text) {
    _originalName = text;
    if (VerdiloxTeamQuil::LocalizationManager::Instance().IsInitialized())
        _text = VerdiloxTeamQuil::LocalizationManager::Instance().GetBlockName(text);
    else
        _text = text; // tools and tests that build boards without the tables

    if (_view)
        _view(_text);
}

void BlockName::SetSize(float width, float height) {
    _width = width;
    _height = height;
}

} // namespace Game
