// What the game has reported since it was last asked, in forms that are easy to compare.
#pragma once

#include "playtest/Player.h"

inline std::vector<std::string> TakeEventNames(Player& player) {
    std::vector<std::string> names;
    for (const Json& event : player.TakeEvents()) names.push_back(event["name"].AsString());
    return names;
}

// The parameters of the events of that name, as JSON texts.
inline std::vector<std::string> TakeReports(Player& player, const std::string& name) {
    std::vector<std::string> reports;
    for (const Json& event : player.TakeEvents()) {
        if (event["name"].AsString() == name) reports.push_back(event["params"].Dump());
    }
    return reports;
}
