/*
 * Changes and reads the player's currencies, whose balances live in PlayerDataManager; Profile
 * keeps no state of its own. The adding methods share one routine, which is driven by a constant
 * description of the currency. It stores the new balance, then signals the top bar, then logs and
 * reports the change.
 */
#include "core/save/Profile.h"

#include "core/save/PlayerDataManager.h"
#include "monetisation/analytics/Analytics.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace {

// Member pointers let one routine serve every currency. The reportName is also a key in the JSON
// of GetCurrency, so changing it alters both the analytics and that text.
struct Currency {
    int (PlayerDataManager::*get)() const;
    void (PlayerDataManager::*set)(int);
    TypeItem item;
    const char* logName;
    const char* reportName;
};

constexpr Currency kGold{&PlayerDataManager::GetGold, &PlayerDataManager::SetGold, TypeItem::Coin, "gold", "Gold"};
constexpr Currency kToken{&PlayerDataManager::GetToken, &PlayerDataManager::SetToken, TypeItem::Token, "token",
                          "Token_Gold"};
// The semi token's balance is what PlayerDataManager calls the key.
constexpr Currency kSemiToken{&PlayerDataManager::GetKey, &PlayerDataManager::SetKey, TypeItem::Semi_Token,
                              "semi token", "Semi_Token"};

// A zero amount still stores the balance and signals the top bar, but nothing is logged or
// reported.
void Add(const Currency& currency, int amount, const std::string& placement) {
    PlayerDataManager& store = *PlayerDataManager::Instance();
    // Added in 64 bits, then limited to an int: 2,147,483,000 plus 1,000 ends at 2,147,483,647 and
    // does not wrap to a negative balance.
    const int64_t balance = int64_t{(store.*currency.get)()} + amount;
    (store.*currency.set)(static_cast<int>(std::clamp<int64_t>(balance, INT32_MIN, INT32_MAX)));
    // Sent after the new balance is stored, so a listener that reads it back sees the new value.
    store.actionUITop.Emit(currency.item);
    if (amount > 0) {
        Log::Info("Earn {} {} placement {}", currency.logName, amount, placement);
        Analytics::LogEarnCurrency(amount, placement, currency.reportName);
    } else if (amount < 0) {
        Log::Info("Spend {} {} placement {}", currency.logName, -amount, placement);
        Analytics::LogSpendCurrency(-amount, placement, currency.reportName);
    }
}

}  // namespace

void Profile::AddGold(int goldBonus, const std::string& placement) {
    Add(kGold, goldBonus, placement);
}
void Profile::AddToken(int tokenBonus, const std::string& placement) {
    Add(kToken, tokenBonus, placement);
}
void Profile::AddSemiToken(int tokenBonus, const std::string& placement) {
    Add(kSemiToken, tokenBonus, placement);
}

int Profile::GetGold() const {
    return PlayerDataManager::Instance()->GetGold();
}
int Profile::GetToken() const {
    return PlayerDataManager::Instance()->GetToken();
}
int Profile::GetSemiToken() const {
    return PlayerDataManager::Instance()->GetKey();
}

std::string Profile::GetCurrency() const {
    return Json::Object({{kToken.reportName, GetToken()},
                         {kSemiToken.reportName, GetSemiToken()},
                         {kGold.reportName, GetGold()}})
        .Dump();
}

int Profile::GetNumberPlay() const {
    return PlayerDataManager::Instance()->GetNumberPlay();
}
void Profile::SetNumberPlay(int number) {
    PlayerDataManager::Instance()->SetNumberPlay(number);
}
