/*
 * Checks dates, random numbers, text helpers and JSON, mostly by writing a value and reading it
 * back, or by running a table of inputs that lie on a limit or just past it. A TimeZone object
 * sets the local zone for as long as it lives, so the date tests open and close scopes to write in
 * one zone and read in another. The records Part and Crate serve the JSON tests, which read, write
 * and report errors through their Fields methods.
 */
#include <gmock/gmock.h>

#include <climits>

#include "platform/DateTime.h"
#include "platform/Json.h"
#include "platform/Random.h"
#include "platform/Strings.h"
#include "support/TimeZone.h"

namespace {

TEST(DateTime, ReadsItsStoredFormsAndNothingElse) {
    // A leap day, so the date exists in 2028, while the same day in 2027 is among the texts
    // refused below.
    const DateTime date = DateTime(2028, 2, 29, 23, 5, 9);
    EXPECT_EQ(date.ToString(), "02/29/2028 23:05:09");
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(DateTime::Parse(date.ToString()), date);
    EXPECT_EQ(DateTime::Parse("2028-02-29"), date.Date());
    // ToIso has to keep fractions of a second, as the added 5 milliseconds and the last moment of
    // the calendar would otherwise come back changed.
    for (const DateTime exact : {date.AddMilliseconds(5), DateTime::MinValue(), DateTime::MaxValue()}) {
        EXPECT_EQ(DateTime::Parse(exact.ToIso()), exact);
    }
    // Among these are a month 13, an hour 24, a letter after a complete time and a year too large
    // for an int.
    for (const char* bad :
         {"", "soon", "02/29/2027", "13/01/2027", "01/01/2027 24:00:00", "2027-01-01T10:00:00x", "01/01/99999999999"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTime, SaturatesAtTheEndsOfTheCalendar) {
    const DateTime date(2027, 1, 31);
    // January 31 has no counterpart in February, so the day is lowered to the last one of that
    // month.
    EXPECT_EQ(date.AddMonths(1), DateTime(2027, 2, 28));
    EXPECT_EQ(date.AddDays(1e300), DateTime::MaxValue());
    // INT_MIN has no positive counterpart in an int, so the arithmetic must not rely on negating
    // it.
    EXPECT_EQ(date.AddYears(INT_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(date.UnixSeconds()), date);
    // INT_MAX seconds are about 68 years, and a longer span is reported as that number and does
    // not wrap.
    EXPECT_EQ((date - DateTime()).WholeSeconds(), INT_MAX);
}

TEST(DateTime, FollowsTheZoneAndItsSummerTime) {
    // In this notation a minus sign means east of Greenwich: one hour ahead in winter and two in
    // summer, from the last Sunday of March to the last Sunday of October.
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(DateTime(2027, 1, 1, 23).ToLocalTime(), DateTime(2027, 1, 2));
    // The clocks change at 2:00 on this day, so 1:30 still has the winter offset of one hour.
    EXPECT_EQ(DateTime(2027, 3, 28, 1, 30).ToUniversalTime(), DateTime(2027, 3, 28, 0, 30));
    // Parse returns local time: 10:00 at one hour behind UTC is 11:00 UTC, which is 13:00 in
    // summer here.
    EXPECT_EQ(DateTime::Parse("2027-07-01T10:00:00-01:00"), DateTime(2027, 7, 1, 13));
}

TEST(DateTime, ATimeWithItsOffsetReadsAsTheSameInstantInAnyZone) {
    struct Case {
        const char* zone;
        DateTime utc;
        const char* written;
    };
    const Case cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", {2027, 1, 15, 12}, "2027-01-15T13:00:00.0000000+01:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2027, 7, 1, 23, 30).AddMilliseconds(250),
         "2027-07-02T01:30:00.2500000+02:00"},
        {"UTC0", {2027, 1, 15, 12}, "2027-01-15T12:00:00.0000000+00:00"},
        {"NST3:30", {2027, 1, 15, 2}, "2027-01-14T22:30:00.0000000-03:30"},
    };
    for (const auto& [zone, utc, written] : cases) {
        std::string text;
        {
            // The inner scope ends the writer's zone before a reader's zone is set, so the text
            // alone carries the offset across.
            const TimeZone writer(zone);
            text = utc.ToLocalTime().ToIsoWithOffset();
        }
        EXPECT_EQ(text, written);
        for (const char* reader : {"JST-9", "UTC0", "NST3:30", zone}) {
            const TimeZone readingZone(reader);
            // The parsed time is local to the reader, so it is turned back to UTC while that zone
            // is still in force. A failed parse becomes the default date and shows up as a
            // mismatch.
            EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToUniversalTime(), utc) << text << " in " << reader;
        }
    }
}

TEST(DateTime, AMomentKeepsItsInstantAlsoInTheHourThatWinterTimeRepeats) {
    constexpr char kBerlin[] = "CET-1CEST,M3.5.0,M10.5.0/3";
    struct Case {
        DateTime utc;
        const char* written;
    };
    // 00:30 and 01:30 UTC on 25 October both read 02:30 in Berlin; 01:30 UTC on 29 March reads 03:30.
    const Case cases[] = {
        {{2026, 10, 25, 0, 30}, "2026-10-25T02:30:00.0000000+02:00"},
        {{2026, 10, 25, 1, 30}, "2026-10-25T02:30:00.0000000+01:00"},
        {{2026, 3, 29, 0, 30}, "2026-03-29T01:30:00.0000000+01:00"},
        {{2026, 3, 29, 1, 30}, "2026-03-29T03:30:00.0000000+02:00"},
    };
    for (const auto& [utc, written] : cases) {
        {
            const TimeZone writer(kBerlin);
            // The text is made straight from UTC. Going through ToLocalTime first would leave a
            // bare 02:30, which cannot tell which of the two repeated hours was meant.
            EXPECT_EQ(utc.ToLocalIsoWithOffset(), written);
        }
        for (const char* reader : {kBerlin, "JST-9", "UTC0"}) {
            const TimeZone readingZone(reader);
            // ParseInstant returns UTC whatever the local zone is, unlike Parse, so no conversion
            // follows.
            EXPECT_EQ(DateTime::ParseInstant(written), utc) << written << " in " << reader;
        }
    }
    // A text without an offset reads as local time, and one that is no date as nothing.
    const TimeZone berlin(kBerlin);
    // Without an offset, the season decides: 13:00 is 12:00 UTC in January and 11:00 UTC in July.
    // The Z below marks UTC itself, so its 13:00 stays.
    EXPECT_EQ(DateTime::ParseInstant("01/15/2027 13:00:00"), DateTime(2027, 1, 15, 12));
    EXPECT_EQ(DateTime::ParseInstant("2027-07-01T13:00:00"), DateTime(2027, 7, 1, 11));
    EXPECT_EQ(DateTime::ParseInstant("2027-07-01T13:00:00Z"), DateTime(2027, 7, 1, 13));
    EXPECT_EQ(DateTime::ParseInstant("soon"), std::nullopt);
}

// Zones that the C library takes, with offsets past a day or with seconds, at the ends of the calendar too.
TEST(DateTime, AMomentReadsBackAsItselfInAnyZoneTheCLibraryTakes) {
    // Three hours from an end is less than offsets such as 7:52:58, so the local time of these
    // moments can fall outside the calendar.
    const DateTime moments[] = {DateTime::MinValue(),
                                DateTime::MinValue().AddHours(3),
                                {2026, 12, 26, 12},
                                DateTime::MaxValue().AddHours(-3),
                                DateTime::MaxValue()};
    for (const char* zone : {"UTC+24", "UTC-24", "UTC-24:59:59", "LMT+7:52:58", "<+1430>-14:30", Zones::kKiritimati}) {
        const TimeZone local(zone);
        for (const DateTime utc : moments) {
            const std::string text = utc.ToLocalIsoWithOffset();
            EXPECT_EQ(DateTime::ParseInstant(text), utc) << text << " in " << zone;
            // This compares local times and not instants, because a local time held at an end of
            // the calendar no longer tells which instant it came from.
            EXPECT_EQ(DateTime::Parse(utc.ToLocalTime().ToIsoWithOffset()), utc.ToLocalTime()) << zone;
        }
    }
}

TEST(Random, StaysInRangeAndRepeatsForASeed) {
    RandomGenerator first(7), second(7);
    std::set<int> seen;
    // Both generators are called once in each round to stay in step. Two hundred draws are ample
    // for all three values to appear.
    for (int i = 0; i < 200; ++i) {
        const int value = first.Range(-1, 2);
        EXPECT_EQ(value, second.Range(-1, 2));
        seen.insert(value);
    }
    // The upper bound is left out, so -1 to 2 gives -1, 0 and 1. An empty range, as in the next
    // check, returns its lower bound.
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(Strings, PlaceholdersAreSafeOnAnyText) {
    // Inserted text is not searched for placeholders again, so the {1} that comes in as an
    // argument stays as it is.
    EXPECT_EQ(Strings::Format("{1} of {0}", "{1}", 3), "3 of {1}");
    // D3 pads the digits alone, so the minus sign comes on top of the three.
    EXPECT_EQ(Strings::Format("{0:00}:{1:D3}", 5, -7), "05:-007");
    // Only index 0 has an argument. Other placeholders and unmatched braces are copied unchanged.
    EXPECT_EQ(Strings::Format("{ {2} {x} {0} {", 1), "{ {2} {x} 1 {");
}

TEST(Strings, TellsValidTextFromOtherBytes) {
    for (const char* valid : {"", "Ann", "\u00e9", "\u20ac", "\U0001f600", "\u202e"})
        EXPECT_TRUE(Strings::IsValidUtf8(valid)) << valid;
    // Stray, cut short, overlong, a surrogate, beyond U+10FFFF.
    for (const char* invalid : {"\xff\xfe", "\xc3\x28", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_FALSE(Strings::IsValidUtf8(invalid)) << invalid;
}

TEST(Strings, HandlesNumbersAndUnicode) {
    // Spaces around the number and one leading plus are accepted, but a second sign, trailing text
    // or a value beyond the int range gives no result.
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    for (const char* bad : {"", "12x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(Strings::ParseInt(bad)) << bad;
    EXPECT_EQ(Strings::ParseUnsignedLong(" 18446744073709551615"), UINT64_MAX);
    for (const char* bad : {"-3", "18446744073709551616", "1e5"}) EXPECT_FALSE(Strings::ParseUnsignedLong(bad)) << bad;
    EXPECT_FALSE(Strings::ParseFloat("nan"));
    EXPECT_EQ(Strings::GroupThousands(-123456), "-123,456");
    EXPECT_EQ(Strings::ToUpper("nível"), "NÍVEL");
    // The count is in characters, not bytes: each of these takes three bytes in UTF-8, so two of
    // them make six.
    EXPECT_EQ(Strings::Left("木のネジ", 2), "木の");
}

// The gap before 5 makes the number of Steel differ from its position in the list.
NAMED_ENUM(Metal, Brass, Steel = 5);

struct Part {
    std::string id;
    Metal metal = Metal::Brass;
    float weight = 0.1f;
    // The same method serves reading and writing. A missing id is an error, while the other fields
    // keep their defaults when the text leaves them out.
    void Fields(JsonFields& f) {
        f.Required("id", id);
        f("metal", metal);
        f("weight", weight);
    }
};

struct Crate {
    std::vector<Part> parts;
    // JSON keys are text, so the key 3 is stored as "3" and turned back into a number on reading.
    std::map<int, std::vector<bool>> flags;
    std::map<Metal, int> stock;
    std::optional<DateTime> packed;
    std::array<int64_t, 2> size{};
    void Fields(JsonFields& f) {
        f("parts", parts);
        f("flags", flags);
        f("stock", stock);
        f("packed", packed);
        f("size", size);
    }
};

TEST(Json, ARecordIsReadAndWrittenByOneDeclaration) {
    const auto crate = Json::Parse(R"({"parts": [{"id": "a", "metal": 5}], "flags": {"3": [true]}, "extra": 1,
                                       "stock": {"Steel": 2}, "packed": "2027-01-02T03:04:05"})");
    // The unknown member is dropped, the metal given as 5 is written by name, and the missing
    // weight and size appear with their defaults. The float is written as 0.1, without the digits
    // of its binary rounding.
    EXPECT_EQ(Json::From(crate.As<Crate>()).Dump(),
              R"({"parts":[{"id":"a","metal":"Steel","weight":0.1}],"flags":{"3":[true]},"stock":{"Steel":2},)"
              R"("packed":"2027-01-02T03:04:05","size":[0,0]})");
}

TEST(Json, ErrorsNameTheFileAndTheField) {
    // A message gives the file, then the path down to the value, such as parts[0].metal. A fault
    // in the root or in the syntax has no path.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"parts": [{}]})", "crate.json: parts[0].id: is missing"},
        {R"({"parts": [{"id": "a", "metal": "Tin"}]})", "crate.json: parts[0].metal: \"Tin\" is not"},
        {R"({"stock": {"Brass": 3000000000}})",
         "crate.json: stock.Brass: 3000000000 is out of range, from -2147483648 to 2147483647"},
        {R"({"size": [1.5, 2]})", "crate.json: size[0]: expected an integer"},
        {"[]", "crate.json: expected an object"},
        {"{", "crate.json: parse error at line 1"},
        {std::string(100000, '['), "crate.json: nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [source = text] { Json::Parse(source, "crate.json").As<Crate>(); };
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(testing::StartsWith(message)));
    }
}

// The parser counts the keys that it compares to place each member, and the bytes that it takes for arrays, objects and
// strings: a text of many members, in one object or in many, costs a few comparisons and a few hundred bytes for each
// of them, and neither a comparison with every member before it nor a copy of them.
TEST(Json, ParsingWorksInProportionToTheText) {
    constexpr int kEntries = 20'000;
    std::string entries;
    std::string keys;
    std::string empties;
    std::string words;
    for (int i = 0; i < kEntries; ++i) {
        const char* comma = i ? "," : "";
        entries += fmt::format(R"({}{{"Key":"level_time_{}","Value":{}}})", comma, i, i);
        keys += fmt::format(R"({}"k{}":{{}})", comma, i);
        empties += fmt::format("{}{{}}", comma);
        words += fmt::format(R"({}"a rather long word, number {}, of a list")", comma, i);
    }
    // Four shapes of equal count: many small objects, one object with many keys, empty objects,
    // and strings.
    for (const std::string& text : {"[" + entries + "]", "{" + keys + "}", "[" + empties + "]", "[" + words + "]"}) {
        // The counters are running totals, so each text is measured by the difference from the
        // values taken before it.
        const int64_t comparisons = Json::KeyComparisons();
        const int64_t bytes = Json::ParsedBytes();
        EXPECT_EQ(Json::Parse(text).Size(), kEntries) << text.substr(0, 40);
        // The limit is 320,000 comparisons. Comparing each key of the single large object with all
        // those before it would take about 200 million.
        EXPECT_LE(Json::KeyComparisons() - comparisons, 16 * kEntries) << text.substr(0, 40);
        // Guards the upper limit below, which a counter that never moved would also meet.
        EXPECT_GT(Json::ParsedBytes() - bytes, 0) << text.substr(0, 40);
        EXPECT_LE(Json::ParsedBytes() - bytes, 400 * kEntries) << text.substr(0, 40);
    }
}

TEST(Json, ParsingKeepsTheLastOfTwiceGivenKeysAndLimitsNesting) {
    std::string many = R"({"a":1)";
    for (int i = 0; i < 40; ++i) many += fmt::format(R"(,"k{}":{})", i, i);
    EXPECT_EQ(Json::Parse(many + R"(,"a":2,"k30":3})").Dump(),
              Json::Parse(many + "}").Set("a", 2).Set("k30", 3).Dump());
    // The later value replaces the whole of the earlier one, here an object by an array, and the
    // key keeps its first place ahead of c.
    EXPECT_EQ(Json::Parse(R"({"b":{"x":1},"c":0,"b":[2]})").Dump(), R"({"b":[2],"c":0})");
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    // One hundred levels are the most that is accepted, and one more is refused.
    EXPECT_EQ(Json::Parse(nested(100)).Dump(), nested(100));
    EXPECT_THAT([&] { Json::Parse(nested(101), "deep.json"); },
                testing::ThrowsMessage<JsonError>(testing::StrEq("deep.json: nested too deeply")));
}

TEST(Json, ChangingACopyLeavesTheOriginal) {
    const Json original = Json::Object({{"inner", Json::Object({{"a", 1}})}});
    // Set changes this value in place, so the check below fails if the copy still shares its
    // contents with the original.
    Json inner = original["inner"];
    inner.Set("a", 2);
    EXPECT_EQ(original["inner"]["a"].AsInt(), 1);
}

}  // namespace
