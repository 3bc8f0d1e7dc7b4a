#include "board/gimmicks/BlockName.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"

namespace Game {
namespace {

BlockName::Translator& CurrentTranslator() {
    static BlockName::Translator translator;
    return translator;
}

} // namespace

void BlockName::SetTranslator(Translator translator) { CurrentTranslator() = std::move(translator); }

void BlockName::Set(const std::string& text) {
    _originalName = text;
    if (CurrentTranslator())
        _text = CurrentTranslator()(text);
    else if (VerdiloxTeamQuil::LocalizationManager::Instance().IsInitialized())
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
