// Reads comma-separated text whose first line names the columns.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CSVReader {

using Value = std::variant<int, float, std::string>;
using Record = std::map<std::string, Value>;

// A comma between double quotes belongs to its field. A line whose first field is empty is skipped.
std::vector<Record> Read(std::string_view text);

}  // namespace CSVReader
