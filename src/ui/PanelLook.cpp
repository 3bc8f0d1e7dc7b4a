/*
 * Fills one look value with corner roundings and palette colours and returns it by value, so a
 * panel can change its copy without touching another's. Each call turns the hex strings into
 * colours again, and nothing is kept between calls. Shades that the palette lacks are declared
 * here, except the pressed green, which comes from the header.
 */
#include "ui/PanelLook.h"

#include "ui/Theme.h"

namespace Game::UI {
namespace {

namespace Palette = Theme::Palette;

// Shades of the palette for hovered and pressed parts.
constexpr const char* GoLight = "#5CC792";
// A step darker than Plot: the scrollbar grab already rests in Plot, so hovering or dragging it
// would show no change with that colour.
constexpr const char* PlotDeep = "#C9BDA8";

glm::vec4 Colour(const char* hex) { return Theme::Color(hex); }

} // namespace

Engine::DevUiLook PanelLook() {
    Engine::DevUiLook look;
    look.windowRounding = 14;
    look.childRounding = 10;
    look.frameRounding = 8;
    look.grabRounding = 8;
    look.titleAlign = {0.5f, 0.5f};
    Engine::DevUiColors& c = look.colors;
    c.text = Colour(Palette::Ink);
    c.textDisabled = Colour(Palette::InkSoft);
    c.window = Colour(Palette::Card);
    c.child = Colour(Palette::Paper);
    c.popup = Colour(Palette::Card);
    c.border = Colour(Palette::Edge);
    c.title = Colour(Palette::Well);
    c.frame = Colour(Palette::Well);
    c.frameHovered = Colour(Palette::Plot);
    c.frameActive = Colour(Palette::Plot);
    c.button = Colour(Palette::Go);
    c.buttonHovered = Colour(GoLight);
    c.buttonActive = Colour(PanelGoDeep);
    c.header = Colour(Palette::Paper);
    c.headerHovered = Colour(Palette::Plot);
    c.headerActive = Colour(Palette::Plot);
    c.checkMark = Colour(Palette::Ink);
    c.sliderGrab = Colour(Palette::Info);
    c.separator = Colour(Palette::Edge);
    c.tableBorder = Colour(Palette::Edge);
    c.tableRowAlt = Colour(Palette::Paper);
    c.textSelected = Colour(Palette::Preview);
    c.scrollbar = Colour(Palette::Paper);
    c.scrollbarGrab = Colour(Palette::Plot);
    c.scrollbarGrabHovered = Colour(PlotDeep);
    c.scrollbarGrabActive = Colour(PlotDeep);
    return look;
}

} // namespace Game::UI
