/*
 * Turns comma-separated text into records keyed by column name. Read splits the text into lines,
 * takes the columns from the first one, and passes each field of the others through ValueOf, which
 * picks its type.
 */
#include "minigames/samples/CSVReader.h"

namespace CSVReader {
namespace {

constexpr char kQuote = '"';

// A break is CR or LF, or one of each in either order.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
        lines.push_back(text.substr(0, end));
        const std::string_view pair = text.substr(end, 2);
        // A pair counts as one break, but "\n\n" is two, with an empty line between.
        text.remove_prefix(end + (pair == "\r\n" || pair == "\n\r" ? 2 : 1));
    }
    // Added even when empty, so there is always a first line for Read to take.
    lines.push_back(text);
    return lines;
}

// At each comma that has an even number of quotes after it.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields(1);
    auto quotesAhead = std::ranges::count(line, kQuote);
    for (char letter : line) {
        if (letter == kQuote) --quotesAhead;
        // In a,"b,c" the first comma has two quotes ahead and splits; the second has one and stays
        // in the field.
        if (letter == ',' && quotesAhead % 2 == 0) {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return fields;
}

Value ValueOf(std::string field) {
    // A field of nothing but quotes ends up empty.
    field.erase(0, field.find_first_not_of(kQuote));
    field.erase(field.find_last_not_of(kQuote) + 1);
    std::erase(field, '\\');
    // Whole numbers go first, as "12" would also pass as a float.
    if (const auto whole = Strings::ParseInt(field)) return *whole;
    if (const auto number = Strings::ParseFloat(field)) return *number;
    return field;
}

}  // namespace

std::vector<Record> Read(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    const std::vector<std::string> columns = SplitFields(lines.front());
    std::vector<Record> records;
    for (std::string_view line : std::span(lines).subspan(1)) {
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.front().empty()) continue;
        Record& record = records.emplace_back();
        // A short line leaves its last columns out of the record, and surplus fields are dropped.
        for (size_t i = 0; i < std::min(columns.size(), fields.size()); ++i) record[columns[i]] = ValueOf(fields[i]);
    }
    return records;
}

}  // namespace CSVReader
