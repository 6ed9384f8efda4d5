/*
 * Reads bundles from JSON, writes them back and adds them up. Each kind of gift is a key, whose
 * value is a single gift or a list, and a gift is a bare number or an object with a duration.
 * ReadGift and WriteGift handle one gift, the InfoPackage functions the whole bundle.
 */
#include "progress/rewards/InfoPackage.h"

#include <algorithm>
#include <cmath>

#include "platform/Json.h"

namespace {

constexpr float kMinutesPerDay = 24 * 60;

// Such amounts can't be added: chest 2 and chest 3 don't make chest 5.
bool AmountIsId(TypeGift type) {
    using enum TypeGift;
    return type == CHEST || type == AVA_FRAME || type == BOLT || type == BG || type == PANEL || type == BAR_THEME;
}

// A bare number is the amount. In an object the field names are checked first, so a misspelt one
// fails instead of silently counting as 0. Days and minutes add up: 1 day and 720 minutes give
// 1.5.
DataElementGift ReadGift(TypeGift type, const Json& value) {
    if (!value.IsObject()) return {type, value.AsInt()};
    for (const auto& [field, content] : value.Members())
        if (field != "amount" && field != "days" && field != "minutes") content.Fail("is not a field of a gift");
    return {type, value.Get("amount", 0), value.Get("days", 0.f) + value.Get("minutes", 0.f) / kMinutesPerDay};
}

Json WriteGift(const DataElementGift& gift) {
    if (gift.duration == 0) return gift.amount;
    return Json::Object({{"amount", gift.amount}, {"days", gift.duration}});
}

}  // namespace

TimeSpan DataElementGift::Period() const {
    return TimeSpan::FromSeconds(std::round(TimeSpan::FromDays(duration).TotalSeconds()));
}

InfoPackage InfoPackage::FromJson(const Json& json) {
    InfoPackage pack{json.Get<std::string>("name", {})};
    for (const auto& [key, value] : json.Members()) {
        if (key == "name") continue;
        const auto type = ParseEnum<TypeGift>(key);
        if (!type) value.Fail("is not a kind of gift");
        for (const Json& gift : value.IsArray() ? value.Items() : std::vector<Json>(1, value))
            pack.listRewardPack.push_back(ReadGift(*type, gift));
    }
    return pack;
}

Json InfoPackage::ToJson() const {
    Json json = Json::Object({{"name", name}});
    for (const DataElementGift& gift : listRewardPack) {
        const std::string kind = EnumName(gift.type);
        // The value is always a list, even for one gift, and FromJson accepts that form too.
        json.Set(kind, json[kind].Push(WriteGift(gift)));
    }
    return json;
}

// GOLD 100 plus GOLD 50 and BOLT 3 gives GOLD 150 and BOLT 3. Durations add up along with amounts.
InfoPackage operator+(const InfoPackage& left, const InfoPackage& right) {
    std::vector<DataElementGift> gifts = left.listRewardPack;
    for (const DataElementGift& gift : right.listRewardPack) {
        const auto same = std::ranges::find(gifts, gift.type, &DataElementGift::type);
        if (same == gifts.end() || AmountIsId(gift.type)) {
            gifts.push_back(gift);
        } else {
            same->amount += gift.amount;
            same->duration += gift.duration;
        }
    }
    return InfoPackage::Of(std::move(gifts));
}
