#pragma once
// The editor's markers: objects on the drawing that stand for a room's gimmicks and for the grid's lock counters.
// None says which room it belongs to; the serializer gives each to the rooms whose full cells it overlaps.
// A counting marker shows its Count on its label; only SetCount changes it.
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace StageEdit {

class CountMarker : public Engine::Component {
public:
    int Count() const { return _count; }
    void SetCount(int count) {
        _count = count;
        if (_text)
            _text->SetText(std::to_string(count));
    }
    void SetLabel(Engine::Label& text) { _text = text; }

private:
    int _count = 0;
    Engine::Ref<Engine::Label> _text;
};

class BlockLock : public CountMarker {};
class BlockBox : public CountMarker {};
class BlockBomb : public CountMarker {};
// Count is the quarter turns the room starts with, 0 to 3.
class BlockRotationAxis : public CountMarker {};
class GridLock : public CountMarker {};
class BlockSecretName : public Engine::Component {};

// A room's index over the drawing, for the house-room conversion; not part of any record.
class BlockNumber : public Engine::Component {
public:
    const Engine::Ref<Engine::Label>& Text() const { return _text; }
    void SetLabel(Engine::Label& text) { _text = text; }
    void SetText(const std::string& text) {
        _originalText = text;
        if (_text)
            _text->SetText(text);
    }
    const std::string& GetText() const { return _originalText; }

private:
    Engine::Ref<Engine::Label> _text;
    std::string _originalText;
};

} // namespace StageEdit
