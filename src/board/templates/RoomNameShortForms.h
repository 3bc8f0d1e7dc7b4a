#pragma once
// RoomNameShortForms: a room's name, then ever shorter forms of it for a room too small to show it whole, as a
// plan would write them. Words are dropped from the end first. Then a name in letters is abbreviated with a full
// stop ("Bathroom", "Bathro.", ..., "Bat."), and a name in Chinese, Japanese or Korean characters keeps its first
// characters without one ("卫生间", "卫生"), never ending on a long-vowel mark or a small kana, which carry no
// sound of their own. A name that mixes kanji and kana drops whole runs of one script ("子ども部屋", "子ども").
#include <string>
#include <vector>

namespace Game {

std::vector<std::string> RoomNameShortForms(const std::string& name);
// Whether the name is written in Chinese, Japanese or Korean characters.
bool InCharacters(const std::string& name);

} // namespace Game
