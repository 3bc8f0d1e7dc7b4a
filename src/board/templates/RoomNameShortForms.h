#pragma once
// RoomNameShortForms: a room's name, then ever shorter forms of it for a room too small to show it whole, as a
// plan would write them. Words are dropped from the end first. A name in letters then gives its short name from
// the short-name table, if it has one, and is abbreviated with a full stop ("Bathroom", "Bathro.", ..., "Bat.").
// A name in Chinese, Japanese or Korean characters is never cut at an arbitrary character, which would often
// leave another word ("화장실" is no "화장"): it drops whole runs of one script where it mixes them ("子ども部屋",
// "子ども"), then gives its short name from the table ("卫生间", "卫").
#include <string>
#include <vector>

namespace Game {

std::vector<std::string> RoomNameShortForms(const std::string& name, const std::string& shortName = {});
// Whether the name is written in Chinese, Japanese or Korean characters.
bool InCharacters(const std::string& name);

} // namespace Game
