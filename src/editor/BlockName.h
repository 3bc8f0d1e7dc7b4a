#pragma once
// StageEdit::BlockName: a room's name label on the drawing. It keeps the English name the record stores and shows
// the localized one; its box collider (on the "BlockName" layer) is what the name editor picks and drags.
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/scene/ColliderBox.h"
#include "engine/scene/Component.h"

#include <string>
#include <utility>

namespace StageEdit {

class BlockName : public Engine::Component {
public:
    // What a new label says until it is renamed: a key of the room-name table, so it shows in every language.
    static constexpr const char* NewName = "Living Room";

    // The label and the rectangle it is laid out in, in world units.
    BlockName(Engine::Label& text, Engine::RectTransform& rect) : _text(text), _rect(rect) {}

    const Engine::Ref<Engine::Label>& Text() const { return _text; }
    void SetText(const std::string& text);
    // The English name, never the shown one.
    const std::string& GetText() const { return _originalText; }
    void SetSize(float width, float height);
    std::pair<float, float> GetSize() const;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::BoxCollider> _boxCollider;
    std::string _originalText;
};

} // namespace StageEdit
