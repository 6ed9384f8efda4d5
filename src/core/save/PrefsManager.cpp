/*
 * Holds typed lists of key-value pairs in memory and mirrors them to one JSON file. The first
 * access in a run creates the Store, which loads the file; getters then search the lists and never
 * touch the disk. A setter changes its list and either writes the whole file at once or leaves the
 * change marked as dirty. Dirty changes go out with the next save, at the latest on a change of
 * focus or on quitting. At the end of a frame the file is also written again if the device has
 * asked for it.
 */
#include "core/save/PrefsManager.h"

#include "engine/scene/Frame.h"
#include "engine/scene/PerRun.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Strings.h"

namespace PrefsManager {
namespace {

constexpr char kFileName[] = "Preferences.json";
constexpr int kIndent = 4;

struct BasePref {
    std::string Key;
};

// One stored entry. Its JSON shape follows from T: a type with an `x` member is spread over X, Y
// and Z, with W for a quaternion, and any other type goes under Value.
template <class T>
struct Pref : BasePref {
    T Value{};

    void Fields(JsonFields& f) {
        f.Required("Key", Key);
        if constexpr (requires { Value.x; }) {
            f("X", Value.x);
            f("Y", Value.y);
            f("Z", Value.z);
            if constexpr (std::is_same_v<T, Quat>) f("W", Value.w);
        } else {
            f("Value", Value);
        }
    }
};

using StringPref = Pref<std::string>;
// Read wider than an int, so that a number out of range saturates as any stored integer does.
using IntegerPref = Pref<int64_t>;
using FloatPref = Pref<float>;
using Vector3Pref = Pref<Vec3>;
using QuaternionPref = Pref<Quat>;

// The field names are the file format: under a changed name, the entries of existing files would
// not be found.
struct SerializedPrefs {
    std::vector<StringPref> StringPrefs;
    std::vector<IntegerPref> IntegerPrefs;
    std::vector<FloatPref> FloatPrefs;
    std::vector<Vector3Pref> Vector3Prefs;
    std::vector<QuaternionPref> QuaternionPrefs;

    void Fields(JsonFields& f) {
        f.ReadableItems("StringPrefs", StringPrefs);
        f.ReadableItems("IntegerPrefs", IntegerPrefs);
        f.ReadableItems("FloatPrefs", FloatPrefs);
        f.ReadableItems("Vector3Prefs", Vector3Prefs);
        f.ReadableItems("QuaternionPrefs", QuaternionPrefs);
    }
};

SerializedPrefs LoadPrefsIfExists() {
    const Files::Path path = Files::DataPath(kFileName);
    if (!Files::Exists(path)) return {};
    if (const auto text = Files::Read(path)) {
        // A blank file counts as an empty store and not as a damaged one, so it is neither logged
        // nor kept aside.
        if (Strings::Trim(*text).empty()) return {};
        if (auto prefs = Json::TryRead<SerializedPrefs>(*text, kFileName)) return std::move(*prefs);
    }
    Log::Error("{} cannot be read; it is kept aside, and a new one begun", kFileName);
    // Must happen before an empty store is returned, because the next Save writes to this same
    // path and would replace the old content.
    Files::MoveAside(path);
    return {};
}

struct Store {
    Store() {
        Application::OnQuit().Add(Owner::Run(), [this] { SaveIfDirty(); });
        // Saves on losing and on gaining focus alike. An app in the background may be ended by the
        // system without a quit event, so waiting changes cannot rely on that one alone.
        Application::OnFocus().Add(Owner::Run(), [this](bool) { SaveIfDirty(); });
        Frame::On(Phase::End).Add(Owner::Run(), [this] { SaveIfAskedAgain(); });
    }
    void SaveIfDirty() const {
        if (isDirty) Save();
    }
    // The file was lost or could not be written: it is written again from memory.
    void SaveIfAskedAgain() {
        const int asked = platform::Device::Current().Rewrites();
        // Takes over the new count while comparing the old one, so one request causes one save:
        // with 2 remembered and 3 asked it saves, and the next frame compares 3 with 3. It ignores
        // isDirty, since the file can be gone while memory is unchanged.
        if (std::exchange(rewrites, asked) != asked) Save();
    }

    // Loaded before the constructor body adds its hooks, so none of them can write out a store
    // that has not been read yet.
    SerializedPrefs _Prefs = LoadPrefsIfExists();
    bool isDirty = false;
    // Starts at the present count, so that requests from before the load cause no extra save.
    int rewrites = platform::Device::Current().Rewrites();
};

// Inside this namespace the name hides the global Prefs, which is why GetIntPrefs writes ::Prefs.
SerializedPrefs& Prefs() {
    return PerRun<Store>()._Prefs;
}

template <class T>
void Set(std::vector<Pref<T>>& list, const T& value, const std::string& key, bool setDirty) {
    // Replacing a found entry keeps each key unique within its list, which Get relies on, as it
    // returns the first match.
    if (const auto found = std::ranges::find(list, key, &Pref<T>::Key); found != list.end()) {
        found->Value = value;
    } else {
        list.push_back({{key}, value});
    }
    PerRun<Store>().isDirty = true;
    if (!setDirty) Save();
}

// A missing key logs a warning on each call, and the default is returned without being stored.
template <class T>
T Get(const std::vector<Pref<T>>& list, const std::string& key, const T& default_value) {
    if (const auto found = std::ranges::find(list, key, &Pref<T>::Key); found != list.end()) return found->Value;
    Log::Warning("No such value found !");
    return default_value;
}

}  // namespace

void SetIntPrefs(int value, const std::string& key, bool setDirty) {
    Set<int64_t>(Prefs().IntegerPrefs, value, key, setDirty);
}
void SetFloatPrefs(float value, const std::string& key, bool setDirty) {
    Set(Prefs().FloatPrefs, value, key, setDirty);
}
void SetStringPrefs(const std::string& value, const std::string& key, bool setDirty) {
    Set(Prefs().StringPrefs, value, key, setDirty);
}
void SetVector3Prefs(Vec3 value, const std::string& key, bool setDirty) {
    Set(Prefs().Vector3Prefs, value, key, setDirty);
}
void SetQuaternionPrefs(Quat value, const std::string& key, bool setDirty) {
    Set(Prefs().QuaternionPrefs, value, key, setDirty);
}

int GetIntPrefs(const std::string& key, int default_value) {
    // The list may hold a 64-bit number from the file, so it is limited before the cast; the
    // caller's default passes through the same limit.
    return static_cast<int>(std::clamp<int64_t>(Get<int64_t>(Prefs().IntegerPrefs, key, default_value),
                                                -::Prefs::kLargestInt, ::Prefs::kLargestInt));
}
float GetFloatPrefs(const std::string& key, float default_value) {
    return Get(Prefs().FloatPrefs, key, default_value);
}
std::string GetStringPrefs(const std::string& key, const std::string& default_value) {
    return Get(Prefs().StringPrefs, key, default_value);
}
Vec3 GetVector3Prefs(const std::string& key, Vec3 default_value) {
    return Get(Prefs().Vector3Prefs, key, default_value);
}
Quat GetQuaternionPrefs(const std::string& key, Quat default_value) {
    return Get(Prefs().QuaternionPrefs, key, default_value);
}

void Save() {
    Store& store = PerRun<Store>();
    // A failed write leaves the store dirty, even after a change that asked to be saved at once,
    // so SaveIfDirty tries it again later.
    store.isDirty = !Files::Keep(Files::DataPath(kFileName), Json::From(store._Prefs).Dump(kIndent));
}

}  // namespace PrefsManager
