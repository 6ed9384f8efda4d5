#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Refusal.h"

namespace platform {
namespace {

// Leaves the other columns of a row, which a later version may have added, as they are.
constexpr char kStore[] =
    "INSERT INTO prefs (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

class SqlError : public std::runtime_error {
public:
    // The system's reason, where it gave one, is told with SQLite's own, which may be no more than "disk I/O error".
    SqlError(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(systemError ? fmt::format("{} ({})", message, std::strerror(systemError)) : message),
          code_(code & 0xff),
          isWriteCutShort_(code == SQLITE_IOERR_WRITE && systemError == 0),
          systemError_(systemError) {}
    // As opposed to a full disk or a missing permission. SQLITE_ERROR here means that the table is not ours.
    bool MeansDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR; }
    // The table does not take a row as we write it.
    bool MeansRefusal() const {
        return code_ == SQLITE_CONSTRAINT || code_ == SQLITE_ERROR || code_ == SQLITE_MISMATCH;
    }
    Files::WriteFault Fault() const {
        switch (code_) {
            case SQLITE_FULL: return Files::WriteFault::DiskFull;
            case SQLITE_READONLY:
            case SQLITE_PERM: return Files::WriteFault::NoPermission;
            // The system's own error tells a file that could not grow from one that could not be made.
            // A write that the system cut short without a reason, as at a limit on the size of files, is one that
            // found no room.
            case SQLITE_IOERR: return isWriteCutShort_ ? Files::WriteFault::DiskFull : Files::FaultOf(systemError_);
            case SQLITE_CANTOPEN: return Files::FaultOf(systemError_);
            default: return Files::WriteFault::Other;
        }
    }

private:
    int code_;
    bool isWriteCutShort_;
    int systemError_;
};

// A number that another program stored wider than an int reads as the nearest int, not as its low 32 bits.
int Saturated(sqlite3_int64 value) {
    return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

std::filesystem::path JournalOf(const std::filesystem::path& path) {
    return path.string() + "-wal";
}

// SQLite takes a file's name of at most 512 bytes, and follows a link on the way to the long name that it leads to. A
// save is opened through a descriptor of its folder, under a short name, which this copy of SQLite's own file layer
// takes as it stands; the journals beside the save and the sync of its folder go the same way.
const char* ShortNames() {
    static const sqlite3_vfs* const vfs = [] {
        static sqlite3_vfs asItStands = *sqlite3_vfs_find(nullptr);
        asItStands.zName = "timberfall-short-names";
        asItStands.xFullPathname = [](sqlite3_vfs*, const char* name, int room, char* full) {
            const size_t length = std::strlen(name);
            if (length >= static_cast<size_t>(room)) return SQLITE_CANTOPEN;
            std::memcpy(full, name, length + 1);
            return SQLITE_OK;
        };
        sqlite3_vfs_register(&asItStands, 0);
        return &asItStands;
    }();
    return vfs->zName;
}

// What SQLite opens beside a file, or looks for: it would wait on a pipe there, and follow no link.
void SetAsideWhatIsNoFileBeside(const std::filesystem::path& path) {
    for (const char* side : {"-wal", "-journal", "-shm"}) Files::SetAsideIfNoFile(path.string() + side, false);
}

}  // namespace

// One open file. Every failure throws SqlError; closing rolls back what was not committed.
class PreferenceStore::Database {
public:
    explicit Database(const std::filesystem::path& path) {
        if (path != ":memory:") {
            Files::SetAsideIfNoFile(path);
            SetAsideWhatIsNoFileBeside(path);
        }
        sqlite3* handle = nullptr;
        int code = SQLITE_OK;
        if (path == ":memory:") {
            code = sqlite3_open(path.c_str(), &handle);
        } else {
            // A link to a file is followed, as SQLite itself would, so that the journals lie beside the file.
            std::error_code error;
            const std::filesystem::path file = std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))
                                                   ? std::filesystem::canonical(path, error)
                                                   : path;
            const int folder =
                folder_.emplace(open(file.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)).Get();
            if (folder < 0) throw SqlError(SQLITE_CANTOPEN, "unable to open database file", errno);
            const std::string name = fmt::format("/proc/self/fd/{}/{}", folder, file.filename().string());
            code = sqlite3_open_v2(name.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, ShortNames());
        }
        handle_.reset(handle);
        Check(code);
        // Exclusive locking needs no shared-memory file, so that a save still opens on a full disk.
        Run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL");
    }

    Values ReadAll() {
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        if (Step(check) && Text(check, 0) != "ok") throw SqlError(SQLITE_CORRUPT, Text(check, 0));
        Values values;
        for (const Statement row = Prepare("SELECT key, value FROM prefs"); Step(row);) {
            Value& value = values[Text(row, 0)];
            switch (sqlite3_column_type(row.get(), 1)) {
                case SQLITE_INTEGER: value = Saturated(sqlite3_column_int64(row.get(), 1)); break;
                case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(row.get(), 1)); break;
                default: value = Text(row, 1);
            }
        }
        return values;
    }

    // Stores those of `keys` that `values` holds and deletes the others, in one transaction; when `isWhole`, all that
    // the file held is deleted first.
    void Write(const std::set<std::string>& keys, const Values& values, bool isWhole = false) {
        Run("BEGIN; CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        if (isWhole) Run("DELETE FROM prefs");
        const Statement store = Prepare(kStore);
        const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            const Statement& statement = found == values.end() ? erase : store;
            Bind(statement, 1, key);
            if (found != values.end()) std::visit([&](const auto& value) { Bind(store, 2, value); }, found->second);
            Step(statement);
            sqlite3_reset(statement.get());
        }
        Run("COMMIT");
    }

    // The bytes of a file that holds the same.
    std::string Image() {
        sqlite3_int64 size = 0;
        const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
            sqlite3_serialize(handle_.get(), "main", &size, 0), sqlite3_free);
        if (!bytes) throw SqlError(SQLITE_NOMEM, "out of memory");
        return {bytes.get(), bytes.get() + size};
    }

    // Stores a value of each kind that the game keeps, as Write does, and takes them back.
    void TryWrite() {
        Run("BEGIN");
        const Statement store = Prepare(kStore);
        const auto tryValue = [&](const auto& value) {
            Bind(store, 1, std::string());
            Bind(store, 2, value);
            Step(store);
            sqlite3_reset(store.get());
        };
        try {
            // A record of the game's, such as a list of the stages' times, can be long.
            for (const Value& value : {Value(-7), Value(0.5f), Value("a"), Value(std::string(1 << 16, 'a'))})
                std::visit(tryValue, value);
        } catch (const SqlError&) {
            // A failed write may have ended the transaction already; what stopped it is what counts.
            sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        Run("ROLLBACK");
    }

    // Closing then writes nothing more into the file, which may be another program's by now.
    void LeaveFilesAsTheyAre() { sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

    void Run(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Check(int code) const {
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
            const int extended = handle_ ? sqlite3_extended_errcode(handle_.get()) : code;
            throw SqlError(extended, sqlite3_errmsg(handle_.get()), sqlite3_system_errno(handle_.get()));
        }
    }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }
    bool Step(const Statement& statement) {
        const int code = sqlite3_step(statement.get());
        Check(code);
        return code == SQLITE_ROW;
    }
    void Bind(const Statement& statement, int index, int value) {
        Check(sqlite3_bind_int(statement.get(), index, value));
    }
    void Bind(const Statement& statement, int index, float value) {
        Check(sqlite3_bind_double(statement.get(), index, value));
    }
    void Bind(const Statement& statement, int index, const std::string& value) {
        Check(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    static std::string Text(const Statement& row, int column) {
        const unsigned char* text = sqlite3_column_text(row.get(), column);
        return {text, text + sqlite3_column_bytes(row.get(), column)};
    }

    // The folder's descriptor, which the database's name leads through: closed after the database.
    class Folder {
    public:
        explicit Folder(int descriptor = -1) : descriptor_(descriptor) {}
        Folder(const Folder&) = delete;
        ~Folder() {
            if (descriptor_ >= 0) close(descriptor_);
        }
        int Get() const { return descriptor_; }

    private:
        int descriptor_;
    };

    std::optional<Folder> folder_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

PreferenceStore::PreferenceStore(const std::filesystem::path& folder)
    : path_(folder / "prefs.db"), backupPath_(folder / "prefs.backup.db") {
    // Which SQLite would open and wait on, as on a pipe, or read as empty, as a link to a device or to nothing.
    Files::SetAsideIfNoFile(backupPath_);
    Files::SetAsideIfNoFile(path_);
    if (Load(path_, true)) {
        isOnDisk_ = true;
        WriteBackup();
    } else if (Load(backupPath_, false)) {
        // A file that was damaged, or removed by another program, and not the folder.
        Log::Error("the save was restored from {}", backupPath_.string());
        for (const auto& [key, value] : values_) changed_.insert(key);
        Commit();
    }
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::Load(const std::filesystem::path& path, bool isTheSave) {
    if (!Files::Exists(path)) return false;
    if (const int file = isTheSave ? Files::Open(path, O_RDWR) : 0; file < 0) {
        // SQLite would open it to read only, and then tell of no more than an I/O error.
        throw RefusedStart(Refusal::SaveUnreadable,
                           fmt::format("cannot use {}: {}", path.string(), Files::Reason(errno)));
    } else if (isTheSave) {
        close(file);
    }
    try {
        Database database(path);
        values_ = database.ReadAll();
        // A backup is only read: what it holds is written into a new save.
        if (!isTheSave) return true;
        try {
            database.TryWrite();
        } catch (const SqlError& error) {
            // Else the game would be played, and then nothing of it kept.
            if (error.MeansRefusal()) {
                throw RefusedStart(Refusal::NewerSave,
                                   fmt::format("cannot save to {}, which a newer version of the game may have made: {}",
                                               path.string(), error.what()));
            }
        }
        return true;
    } catch (const SqlError& error) {
        if (!error.MeansDamage() || !Files::MoveAside(path)) {
            throw RefusedStart(Refusal::SaveUnreadable, fmt::format("cannot read {}: {}", path.string(), error.what()));
        }
        Files::MoveAside(JournalOf(path));
        return false;
    }
}

void PreferenceStore::WriteBackup() const {
    std::set<std::string> keys;
    for (const auto& [key, value] : values_) keys.insert(key);
    Database copy(":memory:");
    copy.Write(keys, values_);
    Files::Replace(backupPath_, copy.Image());
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
    ForgetRecords(key);
}

void PreferenceStore::Delete(std::string_view key) {
    if (values_.erase(std::string(key))) changed_.emplace(key);
    ForgetRecords(key);
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : values_) changed_.insert(key);
    values_.clear();
    records_.clear();
}

const std::any& PreferenceStore::ReadRecord(std::string_view key, std::type_index type, Reader read) {
    auto byKey = records_.find(key);
    if (byKey == records_.end())
        byKey = records_.emplace(std::string(key), std::map<std::type_index, std::any>()).first;
    if (const auto found = byKey->second.find(type); found != byKey->second.end()) return found->second;
    const auto* text = std::get_if<std::string>(Find(key));
    std::any record = read(key, text ? std::string_view(*text) : std::string_view());
    return byKey->second.emplace(type, std::move(record)).first->second;
}

void PreferenceStore::ForgetRecords(std::string_view key) {
    if (const auto found = records_.find(key); found != records_.end()) records_.erase(found);
}

std::vector<std::filesystem::path> PreferenceStore::Paths() const {
    return {path_, JournalOf(path_)};
}

void PreferenceStore::WriteAgainWhole(const std::vector<std::filesystem::path>& changed) {
    Log::Error("{} was changed or removed while the game ran, and is written again whole", path_.string());
    isOnDisk_ = false;
    isRestoring_ = true;
    if (database_) database_->LeaveFilesAsTheyAre();
    database_.reset();
    // Left beside the new file, a journal would be read into it.
    for (const auto& path : {path_, JournalOf(path_)}) {
        const bool isChanged = std::ranges::find(changed, path) != changed.end();
        if ((isChanged || path == JournalOf(path_)) && !Files::SetAsideIfNoFile(path, path == path_) &&
            Files::Exists(path))
            Files::MoveAside(path, isChanged ? Files::Aside::Changed : Files::Aside::JournalOfChanged);
    }
    for (const auto& [key, value] : values_) changed_.insert(key);
}

bool PreferenceStore::Commit() {
    if (changed_.empty()) return true;
    try {
        if (!database_) {
            std::error_code ignored;  // A folder that could not be made fails the open below.
            std::filesystem::create_directories(path_.parent_path(), ignored);
            database_ = std::make_unique<Database>(path_);
            database_->Run("PRAGMA journal_mode = WAL");
        }
        database_->Write(changed_, values_, isRestoring_);
    } catch (const SqlError& error) {
        if (!fault_) Log::Error("cannot save to {}, and will keep trying: {}", path_.string(), error.what());
        fault_ = error.Fault();
        database_.reset();
        return false;
    }
    fault_.reset();
    changed_.clear();
    isOnDisk_ = true;
    if (std::exchange(isRestoring_, false)) {
        WriteBackup();
        ++restorations_;
    }
    return true;
}

}  // namespace platform
