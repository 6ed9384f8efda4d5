// JSON values, and records that declare their fields once for both reading and writing:
//
//     struct Reward {
//         std::string id;
//         int gold = 10;
//         void Fields(JsonFields& f) { f.Required("id", id); f("gold", gold); }
//     };
//     auto rewards = Json::LoadAsset("tables/rewards.json").As<std::vector<Reward>>();
//     std::string text = Json::From(rewards).Dump();
//
// As and From take bool, numbers, strings, enums, DateTime, Json, records, and any optional, vector, array, set or
// map (keyed by string, integer or named enum) of those.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/NamedEnum.h"

// Its message names the file and the field: "tables/shop.json: packs[2].gold: expected an integer". What it quotes of
// the text, such as a key, is escaped as the log writes it, so that a NUL in the text cannot end the message.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string_view message);
};

// Cheap to copy; objects keep their order. Whatever finds the wrong type throws JsonError.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(const std::string& value);
    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::initializer_list<Json> items = {});
    template <class T>
    static Json From(const T& value);

    // `source` is the name that errors give.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    static std::optional<Json> TryParse(std::string_view text, std::string_view source = "JSON");
    static Json LoadAsset(std::string_view name);
    // The parser's work in this process, which a test of a cost counts: the texts parsed, the keys compared on the
    // way to place each member of an object (a look-up in an object's index counts as one), and the bytes taken for the
    // arrays, objects and strings of the trees that it built, copies on the way included.
    static int64_t Parses();
    static int64_t KeyComparisons();
    static int64_t ParsedBytes();
    // For saves and remote values: nothing when the text is empty, and with a warning when it is not a T.
    template <class T>
    static std::optional<T> TryRead(std::string_view text, std::string_view source = "JSON");
    // The same for a list, of which each item that is not a T is left out with a warning.
    template <class T>
    static std::optional<std::vector<T>> TryReadItems(std::string_view text, std::string_view source = "JSON");
    // On one line, unless an indent is given.
    std::string Dump(int indent = -1) const;
    // For saves: the items of this list that read as T. Each one that does not is left out with a warning.
    template <class T>
    std::vector<T> ReadableItems() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    template <class T>
    T As() const;
    // As above, but a record's fields that are missing here keep what `target` holds.
    template <class T>
    void ReadInto(T& target) const;

    // A missing member is null, and so is any member of null.
    Json operator[](std::string_view key) const;
    Json operator[](int index) const;
    bool Has(std::string_view key) const;
    template <class T>
    T Get(std::string_view key, T fallback) const;
    // Null counts as empty for these three.
    int Size() const;
    std::vector<Json> Items() const;
    std::vector<Member> Members() const;

    // Null becomes an object or an array. Copies, and the value this one was taken from, do not change.
    Json& Set(std::string_view key, const Json& value);
    Json& Push(const Json& item);
    void Remove(std::string_view key);

    // For a loader's own checks: throws a JsonError that names this value.
    [[noreturn]] void Fail(std::string_view problem) const;
    bool operator==(const Json& other) const;

private:
    friend struct JsonAccess;
    friend class JsonFields;
    int64_t AsIntegerIn(int64_t min, int64_t max) const;
    int AsEnumerator(const EnumTable& table) const;
    DateTime AsDate() const;
    // This value's place holding `key`, as a number if `numeric` and it is one: how a map's key is read.
    Json KeyAsValue(const std::string& key, bool numeric) const;
    static void WarnUnreadable(const JsonError& error);
    // What `read` makes of the parsed text: nothing when the text is empty, and with a warning when it cannot.
    template <class Read>
    static auto ReadParsed(std::string_view text, std::string_view source, Read read)
        -> std::optional<decltype(read(std::declval<const Json&>()))>;

    std::shared_ptr<void> value_;
    std::string where_;
};

// What a record's Fields() is handed.
class JsonFields {
public:
    JsonFields(Json& object, bool reading) : object_(object), reading_(reading) {}

    // Keeps its default when missing or null.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!reading_) {
            object_.Set(name, Json::From(field));
        } else if (const Json value = object_[name]; !value.IsNull()) {
            value.ReadInto(field);
        }
    }
    template <class T>
    void Required(std::string_view name, T& field) {
        if (reading_ && object_[name].IsNull()) object_[name].Fail("is missing");
        (*this)(name, field);
    }
    // Written in the preference store's own form, "MM/dd/yyyy HH:mm:ss", in place of ISO 8601; either form reads.
    void RequiredDateText(std::string_view name, DateTime& date) {
        if (reading_)
            Required(name, date);
        else
            object_.Set(name, date.ToString());
    }
    // For saves: an item that cannot be read, or the whole field if it is no list, counts as absent, with a warning.
    template <class T>
    void ReadableItems(std::string_view name, std::vector<T>& items) {
        if (!reading_ || object_[name].IsNull()) return (*this)(name, items);
        try {
            items = object_[name].ReadableItems<T>();
        } catch (const JsonError& error) {
            Json::WarnUnreadable(error);
        }
    }
    // A moment in UTC, written as its local reading with the zone's offset, so that neither a change of zone nor of
    // summer time moves it. A date without an offset, as earlier versions wrote it, reads as local time.
    void Moment(std::string_view name, DateTime& utc) {
        if (!reading_) {
            object_.Set(name, utc.ToLocalIsoWithOffset());
            return;
        }
        const Json value = object_[name];
        if (value.IsNull()) return;
        const auto moment = DateTime::ParseInstant(value.AsString());
        if (!moment) value.Fail("expected a date");
        utc = *moment;
    }
    // After the field: refuses a value that was read but makes no sense.
    void Check(bool sound, std::string_view name, std::string_view problem) const {
        if (reading_ && !sound) object_[name].Fail(problem);
    }
    bool Reading() const { return reading_; }

private:
    Json& object_;
    bool reading_;
};

namespace json_shape {
template <class T>
concept Record = requires(T& value, JsonFields& fields) {
    value.Fields(fields);
};
// A type with a form of its own.
template <class T>
concept Custom = requires(const T& value) {
    T::FromJson(value.ToJson());
};
template <class T>
concept Optional = requires(T& value) {
    value.has_value();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept FixedArray = requires {
    std::tuple_size<T>::value;
};
}  // namespace json_shape

template <class T>
Json Json::From(const T& value) {
    if constexpr (json_shape::Record<T>) {
        Json object = Object();
        JsonFields fields(object, false);
        const_cast<T&>(value).Fields(fields);  // Writing only reads the fields.
        return object;
    } else if constexpr (json_shape::Custom<T>) {
        return value.ToJson();
    } else if constexpr (NamedEnum<T>) {
        return ParseEnum<T>(static_cast<int>(value)) ? Json(EnumName(value)) : Json(static_cast<int>(value));
    } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToIso();
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (json_shape::Optional<T>) {
        return value ? From(*value) : Json();
    } else if constexpr (json_shape::Map<T>) {
        Json object = Object();
        for (const auto& [key, item] : value) {
            const Json name = From(key);
            object.Set(name.IsString() ? name.AsString() : name.Dump(), From(item));
        }
        return object;
    } else {
        Json array = Array();
        for (const auto& item : value) array.Push(From<typename T::value_type>(item));
        return array;
    }
}

template <class T>
void Json::ReadInto(T& target) const {
    if constexpr (json_shape::Record<T>) {
        if (!IsObject()) Fail("expected an object");
        Json object = *this;
        JsonFields fields(object, true);
        target.Fields(fields);
    } else if constexpr (json_shape::Custom<T>) {
        target = T::FromJson(*this);
    } else if constexpr (std::is_same_v<T, Json>) {
        target = *this;
    } else if constexpr (std::is_same_v<T, bool>) {
        target = AsBool();
    } else if constexpr (NamedEnum<T>) {
        target = static_cast<T>(AsEnumerator(EnumTableOf(T{})));
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(AsInt());
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        target = static_cast<T>(AsIntegerIn(Limits::min(), sizeof(T) == 8 ? INT64_MAX : Limits::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        target = AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        target = AsDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = AsString();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        target = AsDate();
    } else if constexpr (json_shape::Optional<T>) {
        target = IsNull() ? T() : T(As<typename T::value_type>());
    } else if constexpr (json_shape::Map<T>) {
        using Key = typename T::key_type;
        target.clear();
        for (const auto& [key, item] : Members()) {
            item.ReadInto(target[item.KeyAsValue(key, !std::is_same_v<Key, std::string>).template As<Key>()]);
        }
    } else if constexpr (json_shape::FixedArray<T>) {
        if (Size() != static_cast<int>(target.size())) Fail("expected " + std::to_string(target.size()) + " items");
        for (int i = 0; i < Size(); ++i) (*this)[i].ReadInto(target[i]);
    } else {
        target.clear();
        for (const Json& item : Items()) target.insert(target.end(), item.As<typename T::value_type>());
    }
}

template <class T>
T Json::As() const {
    T value{};
    ReadInto(value);
    return value;
}

template <class T>
T Json::Get(std::string_view key, T fallback) const {
    if (const Json value = (*this)[key]; !value.IsNull()) value.ReadInto(fallback);
    return fallback;
}

template <class T>
std::vector<T> Json::ReadableItems() const {
    std::vector<T> items;
    for (const Json& item : Items()) {
        try {
            items.push_back(item.As<T>());
        } catch (const JsonError& error) {
            WarnUnreadable(error);
        }
    }
    return items;
}

template <class Read>
auto Json::ReadParsed(std::string_view text, std::string_view source, Read read)
    -> std::optional<decltype(read(std::declval<const Json&>()))> {
    if (text.empty()) return std::nullopt;
    try {
        return read(Parse(text, source));
    } catch (const JsonError& error) {
        WarnUnreadable(error);
        return std::nullopt;
    }
}

template <class T>
std::optional<T> Json::TryRead(std::string_view text, std::string_view source) {
    return ReadParsed(text, source, [](const Json& json) { return json.As<T>(); });
}

template <class T>
std::optional<std::vector<T>> Json::TryReadItems(std::string_view text, std::string_view source) {
    return ReadParsed(text, source, [](const Json& json) { return json.ReadableItems<T>(); });
}
