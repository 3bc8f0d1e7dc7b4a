#include "board/templates/RoomNameShortForms.h"

#include "engine/canvas/text/Utf8.h"

#include <algorithm>

namespace Game {
namespace {

// Abbreviations keep at least this many letters and a full stop; runs of characters at least this many characters.
constexpr std::size_t LeastLetters = 3;
constexpr std::size_t LeastCharacters = 2;

// The letters of a UTF-8 text, each as its bytes.
std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> letters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        Engine::DecodeAt(text, at);
        letters.push_back(text.substr(start, at - start));
    }
    return letters;
}

char32_t CodePoint(const std::string& letter) {
    std::size_t at = 0;
    return letter.empty() ? 0 : Engine::DecodeAt(letter, at);
}

// The scripts a name in characters mixes; a Japanese name reads in units of them ("子|ども|部屋").
enum class Script { Han, Hiragana, Katakana, Hangul, Other };

Script ScriptOf(char32_t c) {
    if (c >= 0x3040 && c <= 0x309F)
        return Script::Hiragana;
    if (c >= 0x30A0 && c <= 0x30FF)
        return Script::Katakana;
    if (c >= 0xAC00 && c <= 0xD7AF)
        return Script::Hangul;
    if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF))
        return Script::Han;
    return Script::Other;
}

// Kana, the unified ideographs and Hangul syllables: scripts written without spaces or abbreviation marks.
bool IsCharacterScript(char32_t c) { return ScriptOf(c) != Script::Other; }

// Where each run of one script ends, the last excepted; a long-vowel mark belongs to the run before it.
std::vector<std::size_t> RunEnds(const std::vector<std::string>& letters) {
    std::vector<std::size_t> ends;
    for (std::size_t k = 1; k < letters.size(); ++k) {
        const char32_t c = CodePoint(letters[k]);
        if (c != U'ー' && ScriptOf(c) != ScriptOf(CodePoint(letters[k - 1])))
            ends.push_back(k);
    }
    return ends;
}

std::string Joined(const std::vector<std::string>& letters, std::size_t count) {
    std::string out;
    for (std::size_t k = 0; k < count; ++k)
        out += letters[k];
    return out;
}

} // namespace

bool InCharacters(const std::string& name) {
    const std::vector<std::string> letters = Letters(name);
    return !letters.empty() && IsCharacterScript(CodePoint(letters.front()));
}

std::vector<std::string> RoomNameShortForms(const std::string& name, const std::string& shortName) {
    std::vector<std::string> forms{name};
    const auto add = [&forms](const std::string& form) {
        if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(form);
    };
    std::string words = name;
    for (std::size_t space = words.rfind(' '); space != std::string::npos && space > 0; space = words.rfind(' ')) {
        words.resize(space);
        add(words);
    }
    const std::vector<std::string> letters = Letters(words);
    if (InCharacters(words)) {
        const std::vector<std::size_t> ends = RunEnds(letters);
        for (auto end = ends.rbegin(); end != ends.rend(); ++end)
            if (*end >= LeastCharacters)
                add(Joined(letters, *end));
        add(shortName);
        return forms;
    }
    add(shortName);
    // "Bathroo." would be no shorter than "Bathroom", so the cut starts two letters in.
    for (std::size_t n = letters.size() >= 2 ? letters.size() - 2 : 0; n >= LeastLetters; --n)
        add(Joined(letters, n) + ".");
    return forms;
}

} // namespace Game
