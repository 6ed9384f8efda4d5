/*
 * Reads level files, lays them out as text and converts loaded positions back to the cells of a
 * file. FormatLevel tries each field on one line and wraps it only if it is too long; Entries and
 * Inline call each other to print nested values. ToFileCells undoes the centring and scaling of a
 * loaded level by measuring from a hole known to both sides, so file and level must belong
 * together.
 */
#include "levels/LevelFile.h"

#include <fmt/format.h>

#include <cmath>

#include "board/level/BoardMetrics.h"
#include "platform/Files.h"
#include "platform/Strings.h"

namespace levels {
namespace {

// FormatLevel writes these fields and no others, so a new field must be added here or it is lost
// on saving.
constexpr const char* kFieldOrder[] = {"name",   "screws",   "holes",    "covered",  "secret",
                                       "pieces", "specials", "tutorial", "duration", "solution"};
constexpr size_t kLineLength = 120;

std::string Inline(const Json& value);

std::vector<std::string> Entries(const Json& container) {
    std::vector<std::string> entries;
    if (container.IsArray()) {
        for (const Json& item : container.Items()) entries.push_back(Inline(item));
    } else {
        for (const auto& [key, item] : container.Members()) entries.push_back(Json(key).Dump() + ": " + Inline(item));
    }
    return entries;
}

std::string Bracketed(const Json& container, const std::string& inside) {
    return container.IsArray() ? "[" + inside + "]" : "{" + inside + "}";
}

std::string Inline(const Json& value) {
    // Six significant digits without trailing zeros: 2.0 becomes 2 and 1.50 becomes 1.5.
    if (value.IsNumber()) return fmt::format("{:g}", value.AsDouble());
    if (!value.IsArray() && !value.IsObject()) return value.Dump();
    return Bracketed(value, Strings::Join(Entries(value), ", "));
}

std::string Wrapped(const Json& container) {
    std::vector<std::string> lines;
    for (const std::string& entry : Entries(container)) {
        // The 3 stands for the comma and space before the entry and the comma that may end the
        // line. A line of 80 takes an entry of 37, but not one of 38.
        if (lines.empty() || lines.back().size() + entry.size() + 3 > kLineLength) {
            lines.push_back("    " + entry);
        } else {
            lines.back() += ", " + entry;
        }
    }
    return Bracketed(container, "\n" + Strings::Join(lines, ",\n") + "\n  ");
}

}  // namespace

Json ReadLevelFile(const std::filesystem::path& path) {
    const auto text = Files::Read(path);
    if (!text) throw std::runtime_error(path.string() + " cannot be read");
    return Json::Parse(*text, path.filename().string());
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    if (!Files::Replace(std::filesystem::absolute(path), text))
        throw std::runtime_error(path.string() + " cannot be written");
}

std::string FormatLevel(const Json& level) {
    std::vector<std::string> fields;
    for (const char* name : kFieldOrder) {
        const Json value = level[name];
        if (value.IsNull()) continue;
        const std::string label = fmt::format("  \"{}\": ", name), line = label + Inline(value);
        fields.push_back(line.size() < kLineLength || value.IsString() ? line : label + Wrapped(value));
    }
    return "{\n" + Strings::Join(fields, ",\n") + "\n}\n";
}

Json Hundredths(float value) {
    // 1.237 becomes 124 and then 1.24. Dividing by a double keeps the printed number short.
    return RoundToInt(value * 100) / 100.0;
}

Json CellPair(Vec2 cells) {
    return Json::Array({Hundredths(cells.x), Hundredths(cells.y)});
}

Vec2 ToFileCells(const Json& file, const LevelData& level, Vec2 point) {
    for (const char* field : {"screws", "holes"}) {
        if (file[field].Size() == 0) continue;
        // Any named hole would do, as the centring shifts all alike. If it is at [3, 1] in the
        // file, a point one kCell to its right is at [4, 1].
        const auto [name, cells] = file[field].Members().front();
        const Vec2 offset = point - level.holes[level.FindHole(name)].position;
        return Vec2(cells[0].AsFloat(), cells[1].AsFloat()) + offset / BoardMetrics::kCell;
    }
    file["screws"].Fail("needs a screw to measure from");
}

void StoreSolution(Json& file, LevelData level, const Solution& solution) {
    // The level is a copy, so the caller's keeps its own solution.
    level.solution = solution;
    file.Set("solution", level.SolutionText());
}

}  // namespace levels
