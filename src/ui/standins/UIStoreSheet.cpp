#include "ui/standins/UIStoreSheet.h"

#include "platform/desktop/StandIns.h"

namespace Game::UI {
namespace {

Platform::Desktop::DesktopStore& Store() { return Platform::Desktop::Current().Store; }

} // namespace

void UIStoreSheet::Awake() {
    _dialog->HideImmediately();
    Store().SheetShown.Subscribe(*this, [this](const Platform::StoreProduct& product) { Open(product); });
    Store().SheetClosed.Subscribe(*this, [this] { _dialog->Hide(); });
    _buy->OnClickWithInterval().Subscribe(*this, [] { Store().ConfirmSheet(); });
    _cancel->OnClickWithInterval().Subscribe(*this, [] { Store().CancelSheet(); });
    _dialog->OnBackClicked().Subscribe(*this, [] { Store().CancelSheet(); });
    if (const auto sheet = Store().Sheet())
        Open(*sheet);
}

void UIStoreSheet::Open(const Platform::StoreProduct& product) {
    // A product without metadata gets a default-built one, so both labels are still rewritten and
    // can't keep the previous product's title or price.
    const Platform::ProductMetadata metadata = product.Metadata.value_or(Platform::ProductMetadata{});
    _product->SetText(metadata.LocalizedTitle);
    _price->SetText(metadata.LocalizedPriceString);
    _dialog->Show();
}

} // namespace Game::UI
