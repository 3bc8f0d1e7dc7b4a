// The basic header is the shared one as it stands.
#include "ui/level/UIHeader.h"

#include "ui/level/HeaderLayout.h"

namespace Game::UI {

UIHeader::Layout UIHeader::Build(Engine::GameObject& screen) { return HeaderLayout::BuildHeader(screen); }

} // namespace Game::UI
