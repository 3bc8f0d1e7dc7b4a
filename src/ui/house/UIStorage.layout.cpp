// The storage dialog: a grid of cards, one per stored prop, each naming its room and the prop with a take-out
// button; a quiet line in place of the grid when nothing is stored.
#include "ui/house/UIStorage.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "ui/Layout.h"

namespace Game::UI {
namespace {

using namespace Layout;

// Two columns fit the list's width of 880: 410 + 30 + 410 = 850, while a third would need 1290. In
// height, two rows and their gap take 870 of 1080, so part of a third row is in sight.
constexpr glm::vec2 CardSize{940, 1380};
constexpr glm::vec2 ListSize{880, 1080};
constexpr glm::vec2 CellSize{410, 420};
constexpr glm::vec2 CellSpacing{30, 30};

// The provider gets this function as its cell factory. Title and Desc are given no text key here;
// the StorageCell receives both labels and the button, so one cell can serve different props.
StorageCell& MakeCell(Engine::Transform& parent) {
    Engine::GameObject& root = Node(parent.GameObject(), "StorageCell", Center(CellSize));
    Panel(root, "Back", Center(CellSize), Theme::Color(Theme::Palette::Well));
    IconImage(root, Icon::Sofa, Top({100, 100}, {0, -24})).SetColor(Theme::Color(Theme::Palette::Special));
    Engine::Label& title = Text(root, "Title",
                                {.place = Top({CellSize.x - 40, 56}, {0, -132}),
                                 .size = Theme::Type::Small,
                                 .color = Theme::Palette::InkSoft,
                                 .wrap = false});
    Engine::Label& desc = Text(root, "Desc", {.place = Top({CellSize.x - 40, 70}, {0, -186}), .wrap = false});
    const ButtonParts takeOut = Button(root, "TakeOut",
                                       {.place = Bottom({CellSize.x - 80, Theme::Metric::SmallButtonHeight}, {0, 24}),
                                        .textKey = "STORAGE_TAKE_OUT",
                                        .textSize = Theme::Type::Body});
    return root.AddComponent<StorageCell>(title, desc, takeOut.button);
}

} // namespace

UIStorage::Parts UIStorage::Build(Engine::GameObject& screen) {
    const DialogParts dialog = Dialog(screen, CardSize, "ROOM_STORAGE");
    // The namespace has to be spelled out: inside a UIStorage member, a plain CloseButton would
    // find the accessor of that name in the class.
    UIAppButton& close = Layout::CloseButton(dialog.card);

    Engine::GameObject& viewport = Node(dialog.card, "List", Top(ListSize, {0, -220}));
    viewport.AddComponent<Engine::RectMask>();
    viewport.AddComponent<Engine::Image>().SetColor(glm::vec4(0));
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.SetAxes(false, true);
    Engine::GameObject& content = Node(viewport, "Content", Top({ListSize.x, 0}));
    // Both anchors lie on the viewport's top edge, from its left corner to its right, so the
    // content hangs from the top.
    content.GetComponent<Engine::RectTransform>()->SetAnchors({0, 1}, {1, 1});
    scroll.SetContent(content.GetComponent<Engine::RectTransform>());
    auto& list = viewport.AddComponent<Engine::RecyclingList>();
    list.SetCellSize(CellSize);
    list.SetSpacing(CellSpacing);
    auto& provider = viewport.AddComponent<StorageLoopScrollContentsProvider>(list, MakeCell);

    Engine::GameObject& nothing = Node(dialog.card, "Nothing", Center({ListSize.x, 300}, {0, 40}));
    IconImage(nothing, Icon::Sofa, Top({160, 160})).SetColor(Theme::Color(Theme::Palette::Plot));
    Text(nothing, "Message",
         {.place = Bottom({ListSize.x, 120}), .key = "STORAGE_NOTHING", .color = Theme::Palette::InkSoft});
    // Starts hidden; Show switches it on or off each time, by whether the list it was given is
    // empty.
    nothing.SetActive(false);
    // The values are positional and must follow the order in which Parts declares its fields.
    return {&dialog.dialog, &provider, &close, &nothing};
}

} // namespace Game::UI
