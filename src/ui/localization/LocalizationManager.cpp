#include "ui/localization/LocalizationManager.h"

#include "core/config/Constants.h"
#include "engine/ui/Dropdown.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "ui/kit/Kit.h"
#include "ui/localization/FontResourceLoader.h"

namespace Nimbrel::Localization {
namespace {

constexpr char kLanguageKey[] = "Language";

bool IsLocale(int index) {
    return index >= 0 && index < std::ssize(StringTable::kLocales);
}

void LoadFallbackFont(std::string_view language) {
    if (language == "hi") FontResourceLoader::LoadFontAsset("Indian");
    if (language == "ja" || language == "zh") Log::Info("Get font {}", FontResourceLoader::LoadFontAsset("CJK"));
}

}  // namespace

int LocalizationManager::GetCurrentLocale() {
    const int fallback = IsLocale(Constants::DEFAULT_LANGUAGE()) ? Constants::DEFAULT_LANGUAGE() : 0;
    const int stored = Prefs::GetInt(kLanguageKey, fallback);
    return IsLocale(stored) ? stored : fallback;
}

void LocalizationManager::RestoreLocale() {
    StringTable::SelectLocale(GetCurrentLocale());
}

void LocalizationManager::SetCurrentLocale(int locale) {
    StringTable::SelectLocale(locale);
    Prefs::SetInt(kLanguageKey, locale);
    LoadFallbackFont(StringTable::kLocales.at(locale).code);
    Log::Info("Set locale {}", locale);
}

void LocalizationManager::EmitLocalChangeEvent() {
    OnLocaleChange.Emit();
    Log::Info("On change locale");
}

void LocalizationManager::ChangeLocale(int locale) {
    SetCurrentLocale(locale);
    EmitLocalChangeEvent();
}

void LocalizationManager::OnCreate() {
    // Selected already, so that no text built in a start hook comes out in English.
    if (ClaimInstance()) RestoreLocale();
}

void LocalizationManager::Start() {
    ChangeLocale(GetCurrentLocale());
}

void LanguageSelectionDropdown::Build() {
    dropdown = kit::Box(*this).Dropdown("dropdown", GetNode().Size());
}

void LanguageSelectionDropdown::Start() {
    std::vector<DropdownOption> options;
    options.reserve(StringTable::kLocales.size());
    for (const Locale& locale : StringTable::kLocales) options.push_back({std::string(locale.name)});
    dropdown->SetOptions(std::move(options));
    dropdown->SetValueWithoutNotify(StringTable::SelectedLocale());
    dropdown->ValueChanged.Add(this, [](int locale) { LocalizationManager::Instance()->ChangeLocale(locale); });
    StringTable::LocaleChanged().Add(this, [this](int locale) { dropdown->SetValueWithoutNotify(locale); });
}

}  // namespace Nimbrel::Localization
