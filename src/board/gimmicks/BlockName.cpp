/*
 * Looks up a room's shown and short names by its key and passes the shown one to the label.
 */
#include "board/gimmicks/BlockName.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"

namespace Game {
void BlockName::Set(const std::string& text) {
    _originalName = text;
    auto& localization = VerdiloxTeamQuil::LocalizationManager::Instance();
    if (localization.IsInitialized()) {
        _text = localization.GetBlockName(text);
        _shortText = localization.GetBlockShortName(text);
    } else {
        _text = text; // tools and tests that build boards without the tables
        _shortText.clear();
    }

    // A view set after this call gets no text until the next Set.
    if (_view)
        _view(_text);
}

void BlockName::SetSize(float width, float height) {
    _width = width;
    _height = height;
}

} // namespace Game
