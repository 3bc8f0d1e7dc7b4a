/*
 * Moves confetti pieces by hand, frame by frame, from a pool that grows as needed. Play and Update
 * both emit through Emit, which gets a dead piece or a new one from FreePiece. Update emits first
 * and then ages, moves and fades the live pieces, so a piece born there is also placed in the same
 * frame.
 */
#include "ui/result/ConfettiEmitter.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Game::UI {

namespace {
// How far a piece sways as it falls, and how fast.
constexpr float Flutter = 60;
constexpr float FlutterSpeed = 5;
// The share of its life over which a piece fades at the end.
constexpr float FadeShare = 0.2f;
} // namespace

void ConfettiEmitter::Play() {
    _playing = true;
    _owed = 0;
    for (int i = 0; i < _settings.burst; ++i)
        Emit();
}

void ConfettiEmitter::Stop() {
    _playing = false;
    Clear();
}

// Leaves _playing alone: called by itself during a shower, it empties the canvas and Update goes
// on emitting.
void ConfettiEmitter::Clear() {
    for (Piece& piece : _pieces) {
        piece.alive = false;
        if (piece.image)
            piece.image->GameObject().SetActive(false);
    }
}

int ConfettiEmitter::AliveCount() const {
    return static_cast<int>(std::count_if(_pieces.begin(), _pieces.end(), [](const Piece& p) { return p.alive; }));
}

// The reference points into _pieces and holds only until the next call, which may grow the vector
// and move its elements. For the same reason nothing may emit inside Update's loop over the
// pieces.
ConfettiEmitter::Piece& ConfettiEmitter::FreePiece() {
    for (Piece& piece : _pieces)
        if (!piece.alive && piece.image)
            return piece;
    Engine::GameObject& object = GameObject().Scene().CreateObject("Piece", &GameObject().Transform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta(_settings.pieceSize);
    auto& image = object.AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    object.SetLayer(GameObject().Layer());
    return _pieces.emplace_back(Piece{.image = &image});
}

void ConfettiEmitter::Emit() {
    Piece& piece = FreePiece();
    const auto range = [](glm::vec2 lo, glm::vec2 hi) {
        return glm::vec2(Engine::Random::Range(lo.x, hi.x), Engine::Random::Range(lo.y, hi.y));
    };
    piece.position = _settings.origin + range(-_settings.originSpread, _settings.originSpread);
    piece.velocity = range(_settings.velocityMin, _settings.velocityMax);
    piece.spin = Engine::Random::Range(-540.0f, 540.0f);
    piece.angle = Engine::Random::Range(0.0f, 360.0f);
    piece.phase = Engine::Random::Range(0.0f, 6.28f);
    piece.age = 0;
    piece.alive = true;
    if (!_settings.colors.empty())
        piece.image->SetColor(_settings.colors[Engine::Random::Range(0, static_cast<int>(_settings.colors.size()))]);
    piece.image->GameObject().SetActive(true);
}

void ConfettiEmitter::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (_playing && _settings.rate > 0) {
        // Carries the fraction of a piece over to later frames: at 40 per second and a frame of
        // 0.0625 s, 2.5 are owed, two come out and 0.5 stays.
        _owed += _settings.rate * dt;
        for (; _owed >= 1; _owed -= 1)
            Emit();
    }
    for (Piece& piece : _pieces) {
        if (!piece.alive)
            continue;
        piece.age += dt;
        if (piece.age >= _settings.lifetime) {
            piece.alive = false;
            piece.image->GameObject().SetActive(false);
            continue;
        }
        // Air drag keeps falling paper slow; the sway makes it flutter.
        piece.velocity.y = std::max(piece.velocity.y + _settings.gravity * dt, -420.0f);
        // The power makes the drag independent of the frame rate: 100 falls to 60 after one
        // second, in one step or in many.
        piece.velocity.x *= std::pow(0.6f, dt);
        piece.position += piece.velocity * dt;
        piece.angle += piece.spin * dt;
        // Sway is added to the shown position only, so it never builds up in piece.position.
        const float sway = std::sin(piece.age * FlutterSpeed + piece.phase);
        Engine::GameObject& object = piece.image->GameObject();
        object.GetComponent<Engine::RectTransform>()->SetAnchoredPosition(piece.position +
                                                                          glm::vec2(sway * Flutter, 0));
        object.Transform().SetLocalEulerAngles({0, 0, piece.angle});
        // Turning paper shows its edge now and then.
        object.Transform().SetLocalScale({1, 0.35f + 0.65f * std::abs(std::cos(piece.age * 3 + piece.phase)), 1});
        glm::vec4 color = piece.image->Color();
        // With a lifetime of 3 the fade takes the last 0.6 s: at age 2.7 the alpha is 0.5, and
        // before 2.4 the clamp holds it at 1.
        const float left = (_settings.lifetime - piece.age) / (_settings.lifetime * FadeShare);
        color.a = std::clamp(left, 0.0f, 1.0f);
        piece.image->SetColor(color);
    }
}

} // namespace Game::UI
