#include "engine/storage/IntStore.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/JsonText.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// A store is a few hundred bytes; anything near this is not one.
constexpr std::size_t kMostBytes = 1u << 20;
constexpr int kReadAttempts = 3;

// Why the parsed file cannot be used as a store, or nothing when it can.
std::string CheckValues(const Json& document) {
    if (!document.is_object()) return "not a JSON object";
    for (const auto& [key, value] : document.items()) {
        if (!value.is_number_integer()) return Format("the value of \"{0}\" is not a whole number", key);
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                              : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) return Format("the value of \"{0}\" does not fit in 32 bits", key);
    }
    return {};
}

}  // namespace

IntStore::IntStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) Load();
}

IntStore IntStore::InMemory(std::map<std::string, int, std::less<>> values) {
    IntStore store{std::filesystem::path()};
    store.values_ = std::move(values);
    return store;
}

int IntStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : defaultValue;
}

void IntStore::SetInt(std::string_view key, int value) {
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = value;
    unsaved_ = true;
}

bool IntStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void IntStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    unsaved_ = true;
}

void IntStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    unsaved_ = true;
}

bool IntStore::Save() {
    if (file_.empty()) {
        unsaved_ = false;
        return true;
    }
    if (unread_) ReadFile();
    if (unread_) {
        Log::Error("not writing {0}: it could not be read, and writing now would lose what it holds", file_);
        return false;
    }
    unsaved_ = false;
    // A write that fails on the worker leaves the store unsaved, so the next Save or Flush
    // tries again.
    writeFailed_->store(false);
    return FileWrites().Write(
        file_, FileWriter::Text([values = values_, file = file_] { return Serialize(values, file); }),
        [failed = writeFailed_](bool written) {
            if (!written) failed->store(true);
        });
}

void IntStore::Load() {
    FileWrites().Finish();  // this process's own writes of the file are on disk, none half done
    DurableFile(file_).RemoveInterruptedWrites();
    ReadFile();
}

// A read that fails for a passing reason (too many open files, say) is no sign of damage: the
// file stays, the store goes on with what it has, and the file is read again before the next
// write, which must not replace values it never saw.
void IntStore::ReadFile() {
    std::error_code missing;
    unread_ = false;
    if (std::filesystem::symlink_status(file_, missing).type() == std::filesystem::file_type::not_found) return;
    std::string error;
    bool transient = false;
    std::optional<Json> document = ReadJsonFile(file_, kMostBytes, error, &transient);
    for (int attempt = 1; !document && transient && attempt < kReadAttempts; ++attempt) {
        document = ReadJsonFile(file_, kMostBytes, error, &transient);
    }
    if (!document && transient) {
        unread_ = true;
        Log::Error("cannot read {0} now ({1}); it is left as it is and read again before the next write", file_, error);
        return;
    }
    if (!document) return DurableFile(file_).MoveAside(error);
    if (const std::string problem = CheckValues(*document); !problem.empty()) return DurableFile(file_).MoveAside(problem);
    // Values set while the file could not be read are newer than the file's.
    for (const auto& [key, value] : document->items()) values_.try_emplace(key, value.get<int>());
}

std::string IntStore::Serialize(const std::map<std::string, int, std::less<>>& values, const std::filesystem::path& file) {
    const Json document(values);
    try {
        return document.dump(2) + "\n";
    } catch (const Json::type_error& invalidText) {
        // A key that is not UTF-8 cannot be written as JSON text; replacing its bad bytes keeps
        // the file readable at the cost of that key's name.
        Log::Error("a key in {0} is not valid UTF-8 text and is written with replacement characters ({1})", file,
                   invalidText.what());
        return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
}

}  // namespace engine
