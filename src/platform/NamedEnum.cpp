/*
 * Parses the text of an enumerator list into pairs of value and name, and finds the first entry
 * that matches either.
 */
#include "platform/NamedEnum.h"

#include <algorithm>
#include <sstream>

EnumTable::EnumTable(std::string_view declaration) {
    std::istringstream list{std::string(declaration)};
    int next = 0;
    for (std::string item; std::getline(list, item, ',');) {
        std::erase(item, ' ');
        if (item.empty()) continue;
        const size_t equals = item.find('=');
        // Later names count on from an explicit value, as in C++: "A, B = 5, C" gives 0, 5 and 6.
        if (equals != std::string::npos) next = std::stoi(item.substr(equals + 1));
        entries_.push_back({next++, item.substr(0, equals)});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(entries_, value, &Entry::value);
    // Points into entries_, so it is valid only as long as the table.
    return found == entries_.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? nullptr : &*found;
}
