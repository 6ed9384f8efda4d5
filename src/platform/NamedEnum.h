// Scoped enums that know their enumerators' names, for preference keys, tables and analytics.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// NAMED_ENUM(Suit, None = -1, Hearts, Spades); at namespace scope. Explicit values must be decimal literals.
#define NAMED_ENUM(Type, ...)                         \
    enum class Type { __VA_ARGS__ };                  \
    inline const ::EnumTable& EnumTableOf(Type) {     \
        static const ::EnumTable table(#__VA_ARGS__); \
        return table;                                 \
    }                                                 \
    static_assert(true)

class EnumTable {
public:
    struct Entry {
        int value;
        std::string name;
    };

    explicit EnumTable(std::string_view declaration);
    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;

private:
    std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

// A value that has no enumerator reads as its number.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto* entry = EnumTableOf(value).Find(static_cast<int>(value));
    return entry ? entry->name : std::to_string(static_cast<int>(value));
}

// From a name or a number; nothing when the enum has no such enumerator.
template <NamedEnum E, class Key>
std::optional<E> ParseEnum(const Key& key) {
    const auto* entry = EnumTableOf(E{}).Find(key);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}
