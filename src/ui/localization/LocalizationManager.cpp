#include "ui/localization/LocalizationManager.h"

#include <optional>

#include "core/config/Constants.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/Dropdown.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "ui/kit/Kit.h"
#include "ui/localization/FontResourceLoader.h"

namespace Nimbrel::Localization {
namespace {

constexpr char kLanguageKey[] = "Language";

// Until a language is stored, a run keeps the one that it first shows: the remote default may only come after the
// consent form has spoken, and the game after it must speak as the form did.
struct FirstLocale {
    std::optional<int> locale;
};

bool IsLocale(int index) {
    return index >= 0 && index < std::ssize(StringTable::kLocales);
}

void LoadFallbackFont(std::string_view language) {
    if (language == "hi") FontResourceLoader::LoadFontAsset("Indian");
    if (language == "ja" || language == "zh") Log::Info("Get font {}", FontResourceLoader::LoadFontAsset("CJK"));
}

}  // namespace

int LocalizationManager::GetCurrentLocale() {
    const int stored = Prefs::GetInt(kLanguageKey, -1);
    if (IsLocale(stored)) return stored;
    std::optional<int>& first = PerRun<FirstLocale>().locale;
    if (!first) first = IsLocale(Constants::DEFAULT_LANGUAGE()) ? Constants::DEFAULT_LANGUAGE() : 0;
    return *first;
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
