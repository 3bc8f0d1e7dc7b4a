#pragma once
// BlockName: the room's name on its block. OriginalName is the untranslated key (it also picks the room colour);
// the shown text is its name in the block-name table once the tables are loaded, the key itself before. ShortText
// is the room's short name in the short-name table, for a room too small to show the name whole; empty where the
// language has none.
#include "engine/scene/GameObject.h"

#include <functional>
#include <string>

namespace Game {

class BlockName : public Engine::Component {
public:
    void Set(const std::string& text);
    void Show() { GameObject().SetActive(true); }
    void Hide() { GameObject().SetActive(false); }
    const std::string& OriginalName() const { return _originalName; }
    const std::string& Text() const { return _text; }
    const std::string& ShortText() const { return _shortText; }
    void SetTextView(std::function<void(const std::string&)> view) { _view = std::move(view); }
    // The box the level gives the name; the view fits the letters to the room's floor itself.
    void SetSize(float width, float height);
    float Width() const { return _width; }
    float Height() const { return _height; }

private:
    std::string _originalName;
    std::string _text;
    std::string _shortText;
    std::function<void(const std::string&)> _view;
    float _width = 0;
    float _height = 0;
};

} // namespace Game
