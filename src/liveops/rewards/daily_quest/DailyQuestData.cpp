/*
 * Loads the quest and chest tables from JSON on first use, checks quests as their fields pass
 * through, and draws a day's set from them. One constant copy is shared through Get, and Draw
 * copies quests out of it. DailyQuestInfo::Fields serves both the table and the saved record, so a
 * change there affects both.
 */
#include "liveops/rewards/daily_quest/DailyQuestData.h"

#include "liveops/rewards/daily_quest/DailyQuestHelper.h"
#include "platform/Json.h"

namespace Nimbrel::Reward::DailyQuest {

namespace {

DailyQuestTables LoadTables() {
    const Json json = Json::LoadAsset("tables/daily_quests.json");
    const auto quests = [&](const char* name) { return DailyQuestData{json[name].As<std::vector<DailyQuestInfo>>()}; };
    DailyQuestTables tables{quests("easy"), quests("medium"), quests("hard"), {}};
    for (const Json& chest : json["chests"].Items()) {
        // The gift is read as a package but must hold exactly one element, since its duration
        // field is reused for the chest's points.
        auto gifts = InfoPackage::FromJson(chest["gift"]).listRewardPack;
        if (gifts.size() != 1) chest["gift"].Fail("expected one gift");
        gifts.front().duration = chest["points"].AsInt();
        tables.dailyQuestRewardData.QuestRewardsData.push_back(gifts.front());
    }
    return tables;
}

// The counting rule comes from the id, so the type must be one that the rule counts.
bool FitsItsId(int questID, QuestType type) {
    // The tests run upwards through the ids, so each needs only an upper bound: id 9 is past 7 but
    // within 10, and must be BOOSTER.
    if (questID == kLoginQuest) return type == QuestType::LOGIN;
    if (questID <= kLastWinQuest) return type == QuestType::CAMPAIGN || type == QuestType::CONSECUTIVE_WIN;
    if (questID <= kLastBoosterQuest) return type == QuestType::BOOSTER;
    return type == QuestType::LUCKYWHEEL || type == QuestType::GACHA || type == QuestType::DAILY_CHALLENGE ||
           type == QuestType::COMBODASH;
}

void Pick(const DailyQuestData& table, int count, std::vector<DailyQuestInfo>& drawn) {
    const auto& quests = table.QuestInfosData;
    // The highest index is the size less one: 5 quests give 0 to 4. A table with fewer quests than
    // count makes the helper throw.
    for (const int index : DailyQuestHelper::GetArrayRandomNumber(count, std::ssize(quests) - 1))
        drawn.push_back(quests[index]);
}

}  // namespace

void DailyQuestInfo::Fields(JsonFields& f) {
    f("questID", questID);
    f.Check(questID >= kLoginQuest && questID <= kLastQuest, "questID", "is out of range");
    // The table names the type, and the save numbers it.
    int typeNumber = static_cast<int>(type);
    f.Reading() ? f("type", type) : f("type", typeNumber);
    f.Check(FitsItsId(questID, type), "type", "is not counted by a quest of this id");
    f.Required("questLocalizeRequirement", questLocalizeRequirement);
    f("questRequirement", questRequirement);
    f("numberOfRequirement", numberOfRequirement);
    f.Check(numberOfRequirement > 0, "numberOfRequirement", "must be positive");
    f("point", point);
    f("questCanBeResetProgress", questCanBeResetProgress);
}

const DailyQuestTables& DailyQuestTables::Get() {
    // Loaded once, at the first call; if loading throws, the next call tries again.
    static const DailyQuestTables tables = LoadTables();
    return tables;
}

std::vector<DailyQuestInfo> DailyQuestTables::Draw() const {
    std::vector<DailyQuestInfo> drawn = dailyQuestEasy.QuestInfosData;
    Pick(dailyQuestMedium, 2, drawn);
    Pick(dailyQuestHard, 1, drawn);
    return drawn;
}

}  // namespace Nimbrel::Reward::DailyQuest
