// Remembers which special pieces were explained, and opens the explanation of those that a board brings anew.
#pragma once

#include <vector>

class JsonFields;

// Stored by value.
enum class EMechanicName { Lock, Ice, CountDown, SwitchLock };
inline constexpr int kMechanicCount = 4;

struct IntroduceMechanicData {
    std::vector<EMechanicName> introducedMechanics;

    bool IsIntroduce(EMechanicName mechanic) const;
    void AddIntroducedMechanic(EMechanicName mechanic);
    bool IsShowAllIntroduce() const;
    void Fields(JsonFields& f);
};

namespace IntroduceMechanicHelper {

inline constexpr char introduceMechanicDataKey[] = "introduce_mechanic_data";

// Once a run.
void Init();
bool CanShowIntroduce();
IntroduceMechanicData LoadData();
void SaveData(const IntroduceMechanicData& data);
void ShowIntroduceMechanicUI();

}  // namespace IntroduceMechanicHelper
