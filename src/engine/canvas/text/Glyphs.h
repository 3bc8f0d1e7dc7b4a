#pragma once
// Glyph images in the atlas, white with the glyph's coverage as alpha, so vertex colour tints them.
#include "engine/canvas/Atlas.h"
#include "engine/canvas/text/Font.h"

namespace Engine::Glyphs {

std::optional<AtlasRegion> Find(Atlas& atlas, const Font& font, std::uint32_t glyph, int pixelSize);

} // namespace Engine::Glyphs
