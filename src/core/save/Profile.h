// The wallet. Every change refreshes the top bar and is reported with its placement.
#pragma once

#include <string>

class Profile {
public:
    // A negative amount spends. There is no lower bound: check the balance first.
    void AddGold(int goldBonus, const std::string& placement);
    void AddToken(int tokenBonus, const std::string& placement);
    void AddSemiToken(int tokenBonus, const std::string& placement);

    int GetGold() const;
    int GetToken() const;
    int GetSemiToken() const;
    // The three balances as JSON.
    std::string GetCurrency() const;

    int GetNumberPlay() const;
    void SetNumberPlay(int number);
};
