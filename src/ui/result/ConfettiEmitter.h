#pragma once
// ConfettiEmitter: paper confetti on a canvas, a small particle system of its own. Play starts it: a burst at once
// and then, with a rate, a steady shower until Stop. Pieces fly, fall, flutter and spin on game time and fade at
// the end of their life; Stop ends the emission and clears every piece. Pieces are reused, never destroyed, and
// take no pointers.
// Misuse: a burst or rate of thousands (each piece is a graphic of its own).
#include "engine/canvas/Image.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace Game::UI {

class ConfettiEmitter : public Engine::Component {
public:
    struct Settings {
        glm::vec2 origin{0};       // canvas units from the emitter's centre
        glm::vec2 originSpread{0}; // half extents of the area pieces start in
        glm::vec2 velocityMin{0};
        glm::vec2 velocityMax{0};
        float gravity = -900;
        int burst = 0;
        float rate = 0; // pieces per second while playing
        float lifetime = 3;
        glm::vec2 pieceSize{22, 12};
        std::vector<glm::vec4> colors;
    };

    explicit ConfettiEmitter(Settings settings) : _settings(std::move(settings)) {}

    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const { return _playing; }
    int AliveCount() const;

protected:
    void Update() override;

private:
    struct Piece {
        Engine::Ref<Engine::Image> image;
        glm::vec2 position{0};
        glm::vec2 velocity{0};
        float spin = 0;
        float angle = 0;
        float phase = 0;
        float age = 0;
        bool alive = false;
    };
    void Emit();
    Piece& FreePiece();

    Settings _settings;
    std::vector<Piece> _pieces;
    bool _playing = false;
    float _owed = 0;
};

} // namespace Game::UI
