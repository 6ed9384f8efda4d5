/*
 * Parses, holds, reads and changes JSON on top of nlohmann's ordered tree, which Json keeps behind
 * a void pointer. Parse feeds the text through TreeBuilder into one tree; look-ups then hand out
 * Json values that point into that tree and share its ownership, each with the path that led to it
 * in where_. Failed reads go through Fail, which puts that path into the JsonError. Set, Push and
 * Remove change a tree only through JsonAccess::Own, which first copies a node that is shared.
 */
#include "platform/Json.h"

#include <atomic>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace {

// The bytes that trees have taken on this thread: their arrays, objects and strings, so that a parse can tell all the
// work it did on them, whatever copies it made on the way.
thread_local int64_t tTreeBytes = 0;

// Adds up what is allocated and takes nothing off in deallocate, so the counter tells the bytes
// ever taken, not those still held. It has no state: any instance may free what another allocated.
template <class T>
struct CountingAllocator : std::allocator<T> {
    using value_type = T;
    CountingAllocator() = default;
    template <class U>
    explicit(false) CountingAllocator(const CountingAllocator<U>&) {}
    template <class U>
    struct rebind {
        using other = CountingAllocator<U>;
    };
    T* allocate(size_t count) {
        tTreeBytes += static_cast<int64_t>(count * sizeof(T));
        return std::allocator<T>::allocate(count);
    }
    void deallocate(T* place, size_t count) { std::allocator<T>::deallocate(place, count); }
    bool operator==(const CountingAllocator&) const { return true; }
};

}  // namespace

// nlohmann::ordered_json, counted.
using Tree = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                  double, CountingAllocator>;

JsonError::JsonError(std::string_view message) : std::runtime_error(Log::Escaped(message)) {}

// A Json points at one node of a shared tree, and takes a copy of that node before it changes it.
struct JsonAccess {
    // A Json without a value reads as one shared null tree, so that callers need no check for an
    // empty pointer.
    static const Tree& Of(const Json& json) {
        static const Tree null;
        return json.value_ ? *static_cast<const Tree*>(json.value_.get()) : null;
    }
    // A count of 1 means that no other Json can see the tree, so it is changed in place. After `b
    // = a` the count is 2 and b gets its own copy at its first change. An empty Json has a count
    // of 0 and gets a fresh null tree.
    static Tree& Own(Json& json) {
        if (json.value_.use_count() != 1) json.value_ = std::make_shared<Tree>(Of(json));
        return *static_cast<Tree*>(json.value_.get());
    }
    static Json Make(Tree tree, std::string where = {}) {
        Json json;
        json.value_ = std::make_shared<Tree>(std::move(tree));
        json.where_ = std::move(where);
        return json;
    }
    // Shares the parent's ownership while pointing at the node, so nothing is copied and the whole
    // tree lives as long as any child. A missing node gives a null Json that still carries its
    // path, for the error if somebody needs the value.
    static Json Child(const Json& parent, const Tree* node, std::string where) {
        Json json;
        if (node) json.value_ = std::shared_ptr<void>(parent.value_, const_cast<Tree*>(node));
        json.where_ = std::move(where);
        return json;
    }
    // A path that is empty or ends in ": " stands at the root and takes no dot: "tables/shop.json:
    // " and "packs" give "tables/shop.json: packs", to which "gold" adds ".gold".
    static Json Member(const Json& parent, const Tree* node, std::string_view key) {
        const bool atRoot = parent.where_.empty() || parent.where_.ends_with(": ");
        return Child(parent, node, fmt::format("{}{}{}", parent.where_, atRoot ? "" : ".", key));
    }
};

namespace {

// Process-wide totals, atomic because parses may run on several threads, while tTreeBytes counts
// for one thread.
std::atomic<int64_t> gParses;
std::atomic<int64_t> gKeyComparisons;
std::atomic<int64_t> gParsedBytes;

// Copying and printing recurse, so a hostile text must not nest without end.
constexpr int kDeepest = 100;

const Tree& Of(const Json& json) {
    return JsonAccess::Of(json);
}

// A null value is reported as missing whatever type was wanted, since an absent member reads as
// null.
void Expect(const Json& json, bool holds, std::string_view wanted) {
    if (!holds) json.Fail(json.IsNull() ? "is missing" : fmt::format("expected {}", wanted));
}

// Builds a tree as the parser reads, in time that grows with the text: each member is appended, and an object that
// grows large gets an index of its keys. A key given twice keeps its first place and its last value.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view source) : source_(source) {}

    Tree Take() { return std::move(root_); }
    int64_t Comparisons() const { return comparisons_; }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Tree::number_integer_t value) { return Add(value); }
    bool number_unsigned(Tree::number_unsigned_t value) { return Add(value); }
    bool number_float(Tree::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Tree::binary_t& value) { return Add(Tree::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Tree::object()); }
    bool start_array(std::size_t) { return Open(Tree::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // One pending key is enough: the value that follows, even an object or array, is placed under
    // it before any inner key is read.
    bool key(std::string& name) {
        key_ = std::move(name);
        return true;
    }
    // Throws a copy that Parse catches as Tree::exception and rewords. Returning false would only
    // stop the parser, and Parse does not look at its result.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) { throw error; }

private:
    // Below this many members a search is quicker than an index.
    static constexpr size_t kIndexedFrom = 16;

    // An open object or array. `node` stays valid while it is open, because only the innermost
    // container grows, and growing it moves only children that are already closed. `index` maps a
    // key to its position among the members, and is empty while the object is small.
    struct Container {
        Tree* node;
        std::unordered_map<std::string, size_t> index;
    };

    bool Open(Tree container) {
        // The 100th level still opens and the 101st throws. This JsonError already names the
        // source and passes by the catch in Parse.
        if (open_.size() >= static_cast<size_t>(kDeepest)) {
            throw JsonError(fmt::format("{}: nested too deeply", source_));
        }
        // Place runs before push_back, so the new container lands in the one that encloses it.
        open_.push_back({Place(std::move(container)), {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    bool Add(Tree value) {
        Place(std::move(value));
        return true;
    }

    // Puts the value in the innermost open container, or at the root, and returns where it now
    // stands, which Open keeps as its node.
    Tree* Place(Tree value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Container& parent = open_.back();
        if (parent.node->is_array()) {
            parent.node->push_back(std::move(value));
            return &parent.node->back();
        }
        auto& members = parent.node->get_ref<Tree::object_t&>();
        // The index is built once, when a member arrives and 16 are already there. With 1,000
        // different keys the first 16 cost 0 + 1 + ... + 15 = 120 comparisons and the other 984
        // one each, 1,104 in all.
        if (members.size() >= kIndexedFrom && parent.index.empty()) {
            for (size_t i = 0; i < members.size(); ++i) parent.index.emplace(members.begin()[i].first, i);
        }
        const size_t found = Find(parent, key_);
        if (found < members.size()) return &(members.begin()[found].second = std::move(value));
        // Indexed before the append, while key_ still holds its text and size() is the position
        // that the member will get.
        if (!parent.index.empty()) parent.index.emplace(key_, members.size());
        // Appends as to a plain vector: the emplace of ordered_map would search all the keys
        // again.
        members.emplace_back(std::move(key_), std::move(value));
        return &members.back().second;
    }
    // The position of the key, or the number of members if it is absent. A scan counts the keys it
    // looked at: 1 for a match in first place, 5 for a miss among 5.
    size_t Find(const Container& object, const std::string& key) {
        const auto& members = object.node->get_ref<const Tree::object_t&>();
        if (object.index.empty()) {
            const auto found = std::ranges::find(members, key, &Tree::object_t::value_type::first);
            const auto place = static_cast<size_t>(found - members.begin());
            comparisons_ += static_cast<int64_t>(std::min(place + 1, members.size()));
            return place;
        }
        ++comparisons_;
        const auto found = object.index.find(key);
        return found == object.index.end() ? members.size() : found->second;
    }

    std::string_view source_;
    Tree root_;
    std::vector<Container> open_;
    int64_t comparisons_ = 0;
    std::string key_;
};

}  // namespace

Json::Json(bool value) : value_(std::make_shared<Tree>(value)) {}
Json::Json(int value) : value_(std::make_shared<Tree>(value)) {}
Json::Json(int64_t value) : value_(std::make_shared<Tree>(value)) {}
// Through its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(Strings::ParseDouble(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : value_(std::make_shared<Tree>(value)) {}
// Without this overload a string literal would become true, since a pointer converts to bool
// before it converts to a string class.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const std::string& value) : value_(std::make_shared<Tree>(value)) {}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = JsonAccess::Make(Tree::object());
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array = JsonAccess::Make(Tree::array());
    for (const Json& item : items) array.Push(item);
    return array;
}

// Texts that fail count in gParses but add nothing to the other two totals. An empty text, or
// anything but white space after the value, is an error.
Json Json::Parse(std::string_view text, std::string_view source) {
    ++gParses;
    TreeBuilder builder(source);
    const int64_t bytesBefore = tTreeBytes;
    try {
        Tree::sax_parse(text, &builder);
        gKeyComparisons += builder.Comparisons();
        gParsedBytes += tTreeBytes - bytesBefore;
    } catch (const Tree::exception& error) {
        const std::string_view message = error.what();  // Opens with the library's own "[code] ".
        // If the message held no space, find would give npos, and npos + 1 is 0, which keeps the
        // message whole.
        throw JsonError(fmt::format("{}: {}", source, message.substr(message.find(' ') + 1)));
    }
    return JsonAccess::Make(builder.Take(), fmt::format("{}: ", source));
}

int64_t Json::Parses() {
    return gParses;
}

int64_t Json::KeyComparisons() {
    return gKeyComparisons;
}

int64_t Json::ParsedBytes() {
    return gParsedBytes;
}

// Fails silently, unlike TryRead, which logs a warning.
std::optional<Json> Json::TryParse(std::string_view text, std::string_view source) {
    try {
        return Parse(text, source);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Json Json::LoadAsset(std::string_view name) {
    const auto text = Files::Read(Files::AssetPath(name));
    if (!text) throw JsonError(fmt::format("{}: cannot be read", name));
    return Parse(*text, name);
}

// Bytes that are not valid UTF-8 are written as the replacement character; the library's default
// would throw.
std::string Json::Dump(int indent) const {
    return Of(*this).dump(indent, ' ', false, Tree::error_handler_t::replace);
}

bool Json::IsNull() const {
    return Of(*this).is_null();
}

bool Json::IsBool() const {
    return Of(*this).is_boolean();
}

// Tells how the number is stored, not whether it is whole: a parsed 5.0 is no integer here, yet
// AsInt reads it as 5.
bool Json::IsInteger() const {
    return Of(*this).is_number_integer();
}

bool Json::IsNumber() const {
    return Of(*this).is_number();
}

bool Json::IsString() const {
    return Of(*this).is_string();
}

bool Json::IsArray() const {
    return Of(*this).is_array();
}

bool Json::IsObject() const {
    return Of(*this).is_object();
}

bool Json::AsBool() const {
    Expect(*this, IsBool(), "true or false");
    return Of(*this).get<bool>();
}

int Json::AsInt() const {
    return static_cast<int>(AsIntegerIn(INT_MIN, INT_MAX));
}

int64_t Json::AsLong() const {
    return AsIntegerIn(INT64_MIN, INT64_MAX);
}

// Takes any whole number however it was written: 1e3 reads as 1000, while 1.5 and NaN are refused.
// 3000000000 passes for AsLong but is out of range for AsInt.
int64_t Json::AsIntegerIn(int64_t min, int64_t max) const {
    Expect(*this, IsNumber() && std::trunc(AsDouble()) == AsDouble(), "an integer");
    const Tree& tree = Of(*this);
    // Checked before any get<int64_t>: an unsigned value above INT64_MAX would turn negative
    // there, and converting a double of 2^63 or more is undefined. Infinity, which equals its own
    // trunc, is stopped here too.
    const bool fits =
        tree.is_number_unsigned() ? tree.get<uint64_t>() <= INT64_MAX : IsInteger() || std::abs(AsDouble()) < 0x1p63;
    if (!fits || tree.get<int64_t>() < min || tree.get<int64_t>() > max)
        Fail(fmt::format("{} is out of range, from {} to {}", Dump(), min, max));
    return tree.get<int64_t>();
}

float Json::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    // A double such as 1e39 becomes infinite as a float.
    if (!std::isfinite(value)) Fail(fmt::format("{} is out of range of a float", Dump()));
    return value;
}

double Json::AsDouble() const {
    Expect(*this, IsNumber(), "a number");
    return Of(*this).get<double>();
}

std::string Json::AsString() const {
    Expect(*this, IsString(), "a string");
    return Of(*this).get<std::string>();
}

int Json::AsEnumerator(const EnumTable& table) const {
    // A string is looked up by name and anything else by number; what is neither fails in AsInt.
    const auto* entry = IsString() ? table.Find(AsString()) : table.Find(AsInt());
    if (!entry) Fail(fmt::format("{} is not one of the allowed values", Dump()));
    return entry->value;
}

DateTime Json::AsDate() const {
    const auto date = DateTime::Parse(AsString());
    Expect(*this, date.has_value(), "a date");
    return *date;
}

// With `numeric`, "12" becomes the number 12, while "Gold" stays a string and can still be read as
// an enum's name. The path is that of the member, so a bad key is reported there.
Json Json::KeyAsValue(const std::string& key, bool numeric) const {
    const auto number = numeric ? Strings::ParseLong(key) : std::nullopt;
    return JsonAccess::Make(number ? Tree(*number) : Tree(key), where_);
}

// Since null has only null members, a chain such as json["a"]["b"] needs no checks on the way;
// reading the end of it fails with "a.b: is missing".
Json Json::operator[](std::string_view key) const {
    Expect(*this, IsObject() || IsNull(), "an object");
    const auto found = Of(*this).find(std::string(key));
    return JsonAccess::Member(*this, found == Of(*this).end() ? nullptr : &*found, key);
}

Json Json::operator[](int index) const {
    Expect(*this, IsArray(), "a list");
    // The tree's own operator[] does not check the index.
    if (index < 0 || index >= Size()) Fail(fmt::format("has no item {}", index));
    return JsonAccess::Child(*this, &Of(*this)[index], fmt::format("{}[{}]", where_, index));
}

// True for a member that is present but null, which operator[] cannot tell from an absent one;
// false for whatever is no object.
bool Json::Has(std::string_view key) const {
    return Of(*this).contains(std::string(key));
}

// Without the check a string or a number would have size 1, as the library counts it.
int Json::Size() const {
    Expect(*this, IsArray() || IsObject() || IsNull(), "a list");
    return static_cast<int>(Of(*this).size());
}

std::vector<Json> Json::Items() const {
    Expect(*this, IsArray() || IsNull(), "a list");
    std::vector<Json> items;
    items.reserve(Size());
    for (int i = 0; i < Size(); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<Json::Member> Json::Members() const {
    Expect(*this, IsObject() || IsNull(), "an object");
    std::vector<Member> members;
    for (const auto& item : Of(*this).items()) {
        // `item` lasts for one turn of the loop, but value() refers to the node in the tree, so
        // its address stays good.
        members.emplace_back(item.key(), JsonAccess::Member(*this, &item.value(), item.key()));
    }
    return members;
}

Json& Json::Set(std::string_view key, const Json& value) {
    Expect(*this, IsObject() || IsNull(), "an object");
    // Copied before this tree changes, because `value` may be this Json or lie within it: {"a":1}
    // set as its own "b" gives {"a":1,"b":{"a":1}}.
    Tree copy = Of(value);
    JsonAccess::Own(*this)[std::string(key)] = std::move(copy);
    return *this;
}

Json& Json::Push(const Json& item) {
    Expect(*this, IsArray() || IsNull(), "a list");
    // Copied first for the same reason as in Set: a list may be pushed onto itself.
    Tree copy = Of(item);
    JsonAccess::Own(*this).push_back(std::move(copy));
    return *this;
}

void Json::Remove(std::string_view key) {
    // An absent key costs no copy of a shared tree, and a value that is no object is left alone,
    // where erase would throw.
    if (Has(key)) JsonAccess::Own(*this).erase(std::string(key));
}

void Json::Fail(std::string_view problem) const {
    // The path of a root already ends in ": " or is empty, so only a deeper one needs the colon
    // before the problem.
    const bool atRoot = where_.empty() || where_.ends_with(": ");
    throw JsonError(fmt::format("{}{}{}", where_, atRoot ? "" : ": ", problem));
}

// Compares contents and not paths. Objects with the same members in another order differ, while 1
// equals 1.0.
bool Json::operator==(const Json& other) const {
    return Of(*this) == Of(other);
}

void Json::WarnUnreadable(const JsonError& error) {
    Log::Warning("ignored {}", error.what());
}
