#pragma once
// Animations: the standard animator controllers of the theme, built once and shared by every screen.
// The dialog controller answers "Show", "ShowImmediately", "ShowScaling", "Hide" and "HideImmediately"; it pops the
// panel in within 0.25 s and leaves it inactive (invisible, never hit) after a hide. The toast controller answers
// "ShowHeader", "ShowFooter" and "Idle"; the badge controller loops "BadgeIdle", the spin controller "Spin"; the
// gauge stage controller answers "Hide" and "Active".
// The controllers animate objects by name below the animator: a dialog's "Panel" and "Panel/Card", a toast's
// "Toast". Misuse: putting the animator on the object it hides (an inactive animator ignores the next "Show").
#include "engine/canvas/animation/AnimatorController.h"

#include <memory>

namespace Game::UI::Animations {

inline constexpr const char* DialogPanel = "Panel";
inline constexpr const char* DialogCard = "Card";
inline constexpr const char* ToastBody = "Toast";

// Where the toast rests, as the anchored position of its body in a full-screen parent.
inline constexpr float ToastHeaderY = 640;
inline constexpr float ToastFooterY = -640;

// The longest show of a dialog, in seconds.
inline constexpr float DialogShowSeconds = 0.25f;

std::shared_ptr<const Engine::AnimatorController> Dialog();
std::shared_ptr<const Engine::AnimatorController> Toast();
std::shared_ptr<const Engine::AnimatorController> Badge();
// A waiting mark that turns for as long as it is shown.
std::shared_ptr<const Engine::AnimatorController> Spin();
// A stage marker of the gauge: "Hide" shrinks it to nothing at once, "Active" pops it in and holds it.
std::shared_ptr<const Engine::AnimatorController> GaugeStage();

} // namespace Game::UI::Animations
