/*
 * Looks up the required font families in a fontconfig configuration loaded for this check alone
 * and destroyed before the answer is returned.
 */
#include "app/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace Game::Fonts {
namespace {

bool IsInstalled(FcConfig* config, const std::string& family) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(FcObjectSetBuild(FC_FILE, nullptr),
                                                                             FcObjectSetDestroy);
    // FcFontList returns only fonts that match the family, where FcFontMatch would offer the
    // nearest substitute and hide a missing one.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(config, pattern.get(), fields.get()),
                                                                        FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

} // namespace

const std::vector<std::string>& Required() {
    static const std::vector<std::string> families{"Comfortaa", "Noto Sans CJK JP"};
    return families;
}

std::optional<std::string> FirstMissing() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::optional<std::string> missing;
    for (const std::string& family : Required()) {
        // When the configuration cannot be loaded, the first family is reported missing.
        if (!config || !IsInstalled(config, family)) {
            missing = family;
            // Leaves the loop rather than the function, so the configuration is still destroyed
            // below.
            break;
        }
    }
    if (config)
        FcConfigDestroy(config);
    return missing;
}

} // namespace Game::Fonts
