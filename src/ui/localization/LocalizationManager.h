// Restores the player's language, stores each change, and tells the screens that build texts in code.
#pragma once

#include "engine/assets/StringTable.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class Dropdown;

namespace Nimbrel::Localization {

// A locale is its index in StringTable::kLocales.
class LocalizationManager : public Component, public SceneInstance<LocalizationManager> {
public:
    Event<> OnLocaleChange;

    // The stored choice; else the remote default in force when the run first asked, for the rest of the run; else
    // English. An index that names no locale counts as none.
    static int GetCurrentLocale();
    // Selects it without storing it: for what shows before this manager starts, such as the consent form.
    static void RestoreLocale();
    void SetCurrentLocale(int locale);
    void EmitLocalChangeEvent();
    void ChangeLocale(int locale);

private:
    void OnCreate() override;
    void Start() override;
};

// The settings screen's choice of language; it fills its node.
class LanguageSelectionDropdown : public Component {
private:
    void Build() override;
    void Start() override;

    Ref<Dropdown> dropdown;
};

}  // namespace Nimbrel::Localization
