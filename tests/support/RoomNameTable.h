#pragma once
// The room names of the block-name table (a TSV: the key, then one column a language): language code to key to name.
#include <istream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Testing {

using RoomNames = std::map<std::string, std::map<std::string, std::string>>;

inline RoomNames ReadRoomNameTable(std::istream& table) {
    const auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');)
            out.push_back(cell);
        return out;
    };
    std::string line;
    std::getline(table, line);
    const std::vector<std::string> languages = cells(line);
    RoomNames names;
    while (std::getline(table, line)) {
        const std::vector<std::string> row = cells(line);
        for (std::size_t k = 1; k < row.size() && k < languages.size(); ++k)
            names[languages[k]][row[0]] = row[k];
    }
    return names;
}

} // namespace Testing
