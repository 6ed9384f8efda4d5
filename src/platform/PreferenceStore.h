// What stands behind Prefs: a map in memory, kept in an SQLite file.
#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/Files.h"

namespace platform {

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // A damaged file is moved aside, and the copy made at the last good start takes its place.
    // Throws when a file is there but cannot be read for another reason, since starting empty would overwrite it, and
    // when its table cannot take what this version writes, as a newer version's might not.
    explicit PreferenceStore(const std::filesystem::path& folder);
    ~PreferenceStore();

    const Values& All() const { return values_; }
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    // What `read` made of the text under `key` (empty when it holds none), as `type`: kept until the key changes, so
    // that a record is parsed once for each text that it holds, however often it is read.
    using Reader = std::any (*)(std::string_view key, std::string_view text);
    const std::any& ReadRecord(std::string_view key, std::type_index type, Reader read);

    // Saves all changes or none. After a failure they wait for the next call.
    bool Commit();
    bool HasChanges() const { return !changed_.empty(); }
    // The file and its journal, which the device watches once they are on disk.
    std::vector<std::filesystem::path> Paths() const;
    bool IsOnDisk() const { return isOnDisk_; }
    // For those of Paths() that another program changed or removed: keeps what stands there aside, the journal too,
    // and has the next commit make the file again, with its folder, whole from what the map holds.
    void WriteAgainWhole(const std::vector<std::filesystem::path>& changed);
    // Why the last commit failed, if it did.
    std::optional<Files::WriteFault> Fault() const { return fault_; }
    // How often the file was found removed or changed, and has since been written whole again, with the backup.
    int Restorations() const { return restorations_; }

    // For tools: hears each key that is asked for, with its fallback.
    std::function<void(std::string_view key, const Value& fallback)> onRead;

private:
    class Database;

    // Throws, when `isTheSave`, for a file that this process may not write, or whose table refuses what the game
    // stores.
    bool Load(const std::filesystem::path& path, bool isTheSave);
    void ForgetRecords(std::string_view key);
    void WriteBackup() const;

    std::filesystem::path path_;
    std::filesystem::path backupPath_;
    std::unique_ptr<Database> database_;
    Values values_;
    // The records read from values_, by key and type.
    std::map<std::string, std::map<std::type_index, std::any>, std::less<>> records_;
    std::set<std::string> changed_;
    std::optional<Files::WriteFault> fault_;
    // The file is there, or should be: it was read, or written.
    bool isOnDisk_ = false;
    bool isRestoring_ = false;
    int restorations_ = 0;
};

}  // namespace platform
