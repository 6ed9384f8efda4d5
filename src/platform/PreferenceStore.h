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

    // Saves all changes or none. After a failure they wait for the next call. A file that was removed or changed by
    // another program while the game ran is made again, with its folder, and written whole from what the map holds;
    // the changed one is kept aside.
    bool Commit();
    // Why the last commit failed, if it did.
    std::optional<Files::WriteFault> Fault() const { return fault_; }
    // How often the file was found removed or changed, and has since been written whole again, with the backup.
    int Restorations() const { return restorations_; }

    // For tools: hears each key that is asked for, with its fallback.
    std::function<void(std::string_view key, const Value& fallback)> onRead;

private:
    class Database;

    bool Load(const std::filesystem::path& path);
    void ForgetRecords(std::string_view key);
    void WriteBackup() const;
    void RestoreIfChanged();
    // The file and its journal, as this store last left them.
    void NoteFiles();

    std::filesystem::path path_;
    std::filesystem::path backupPath_;
    std::unique_ptr<Database> database_;
    Values values_;
    // The records read from values_, by key and type.
    std::map<std::string, std::map<std::type_index, std::any>, std::less<>> records_;
    std::set<std::string> changed_;
    std::optional<Files::WriteFault> fault_;
    Files::Watch files_;
    // The file is there, or should be: it was read, or written.
    bool isOnDisk_ = false;
    bool isRestoring_ = false;
    int restorations_ = 0;
};

}  // namespace platform
