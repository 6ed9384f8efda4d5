// The small records that the save store keeps as JSON, each under one key.
#pragma once

#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/NamedEnum.h"

class JsonFields;

NAMED_ENUM(LevelType, Bonus, Tutorial, NormalLevel);

// The level cursor.
struct DataLevel {
    // The id of the level scene being played.
    int level = 1;
    LevelType levelType = LevelType::Tutorial;
    int levelCountToBonus = -1;
    int bonusStepInterstitialIndex = -1;
    int bonusLevelIndex = 0;
    int displayLevel = 1;
    bool isKeyCollected = false;

    void Fields(JsonFields& f);
    std::string ToString() const;
};

// A bonus that runs until a moment in UTC.
struct TimeBonusData {
    int Amount = 0;
    DateTime ExpireTime = DateTime::UtcNow();

    void Fields(JsonFields& f);
};

// A pack's daily payout: so much a day, so much paid of the total, until `time`. What is due grows by `amount` a day,
// and on the day before `time` it is the whole total.
struct DailyPayout {
    int amount = 0;
    int received = 0;
    int total = 0;
    std::string time;

    // What has accrued and is not paid yet. Missed days are caught up, also after the period's end.
    int Due() const;

    void Fields(JsonFields& f);
};

// The daily payouts of the packs bought: each pays its own amount on its own days, also while others run.
struct DailyExtraData {
    std::vector<DailyPayout> packs;

    // Marks what is due as paid, and returns it. A payout that has paid its whole total is gone.
    int TakeDue();
    // A purchase of `dailyAmount` for `days` days, whose first day it pays at once.
    void Add(int dailyAmount, double days);

    void Fields(JsonFields& f);
};
