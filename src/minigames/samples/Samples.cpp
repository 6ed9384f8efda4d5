/*
 * Saves and loads one value of each kind under keys held in the component, and fades a text out.
 */
#include "minigames/samples/Samples.h"

#include "core/save/PrefsManager.h"
#include "engine/ui/UiTweens.h"

void Demo::SaveAll() const {
    PrefsManager::SetStringPrefs(StringValue, StringKey);
    PrefsManager::SetIntPrefs(IntegerValue, IntegerKey);
    PrefsManager::SetFloatPrefs(FloatValue, FloatKey);
    PrefsManager::SetVector3Prefs(Vector3Value, Vector3Key);
    PrefsManager::SetQuaternionPrefs(QuaternionValue, QuaternionKey);
}

void Demo::LoadAll() {
    // LoadAll overwrites every value: a key that was never saved yields the fallback given here,
    // not what the field held before.
    StringValue = PrefsManager::GetStringPrefs(StringKey, "");
    IntegerValue = PrefsManager::GetIntPrefs(IntegerKey, -1);
    FloatValue = PrefsManager::GetFloatPrefs(FloatKey, -1);
    Vector3Value = PrefsManager::GetVector3Prefs(Vector3Key, {});
    QuaternionValue = PrefsManager::GetQuaternionPrefs(QuaternionKey, {0, 0, 0, 0});
}

void TestCompression::FadeOut() const {
    // To full transparency in three seconds.
    Tweens::Fade(*txt, 0, 3);
}
