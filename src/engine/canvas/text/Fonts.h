#pragma once
// Fonts: the faces text is set in, per language. Latin and Cyrillic come from Comfortaa Bold; characters it lacks
// fall back to Noto Sans CJK Bold in the language's own face (JP, SC, TC or KR; JP for the others).
// Contract: faces are found with fontconfig on first use and kept until Reset. A font that is not installed is
// one clear error (FontMissingError), never a silent substitute. The configuration is read once and kept until
// Unload; Prepare starts reading it on a worker, and whatever needs it first waits. Faces open on the main thread.
// Misuse: holding a Font& across Reset.
#include "engine/canvas/text/Font.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class FontMissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Fonts {

// The eleven languages the game speaks.
inline constexpr std::string_view Languages[] = {"en", "ja", "zh-Hans", "zh-TW", "de", "fr",
                                                 "ko", "ru", "pt",      "it",    "es"};

// The bold face of a family, opened on first use; throws FontMissingError.
const Font& Face(std::string_view family);
// The language texts are set in unless they name their own: "en" until the game chooses. Changing it lays
// every label out again.
const std::string& Language();
void SetLanguage(std::string language);
// The faces for a language: the first choice, and the face for what it lacks, opened when first needed (a large
// file, which Latin texts never read).
struct FaceChain {
    const Font& first;
    std::string_view fallbackFamily;
    // Throws FontMissingError.
    const Font& Fallback() const { return Face(fallbackFamily); }
};
// Throws FontMissingError for the first choice.
FaceChain ChainFor(std::string_view language);
// The HarfBuzz language tag of a game language code.
std::string_view ShapingLanguage(std::string_view language);
// Checks every face is installed; throws FontMissingError naming the first that is not.
void Require();
// Starts reading the font configuration on a worker thread, to be ready when the first text is set.
void Prepare();
// The first family the texts need that is not installed; none when all are. Opens no face.
std::optional<std::string> FirstMissing();
// Grows at each Reset and change of language; layouts made before are out of date.
int Generation();
// Closes the faces; the configuration stays, so an engine start in the same launch finds them again at once.
void Reset();
// Closes the faces and frees the configuration: a later launch in the same process reads the fonts installed then.
void Unload();

} // namespace Fonts
} // namespace Engine
