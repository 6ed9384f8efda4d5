// A gift, and the bundle of gifts that every reward in the game is.
#pragma once

#include <string>
#include <vector>

#include "progress/rewards/TypeGift.h"

class Json;
class TimeSpan;

struct DataElementGift {
    // The amount of a skin gift that stands for any skin the player lacks.
    static constexpr int kRandomSkin = -1;

    TypeGift type = TypeGift::GOLD;
    // A count; a percentage for TIME_BONUS; an id for chests, skins and avatar frames.
    int amount = 0;
    // Of a timed gift, in days.
    float duration = 0;

    // The duration to the nearest second, which a float of days cannot hold exactly.
    TimeSpan Period() const;
    bool operator==(const DataElementGift&) const = default;
};

struct InfoPackage {
    std::string name;
    // In the order they are granted and shown.
    std::vector<DataElementGift> listRewardPack;

    // An unnamed bundle: InfoPackage::Of({{TypeGift::GOLD, 100}, {TypeGift::UNDO, 2}}).
    static InfoPackage Of(std::vector<DataElementGift> gifts) { return {{}, std::move(gifts)}; }
    // From a table: {"name": "starter", "GOLD": 100, "REMOVE_ADS": {"days": 3}, "TIME_BONUS": {"amount": 20,
    // "minutes": 30}}. The name is optional; several gifts of one kind are a list.
    // Throws, naming the field, on an unknown kind or a bad value.
    static InfoPackage FromJson(const Json& json);
    Json ToJson() const;

    bool operator==(const InfoPackage&) const = default;
};

// An unnamed bundle in which gifts of one kind are added up. Gifts whose amount is an id stay apart.
InfoPackage operator+(const InfoPackage& left, const InfoPackage& right);
