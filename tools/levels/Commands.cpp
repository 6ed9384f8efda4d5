/*
 * Runs the level tool's commands over boards, printing one line for each. ForEach does the shared
 * work: it finds the boards, looks up their bookings, reads them and turns an exception into a
 * failed line, so a command only supplies what to do with one board and throws when it goes wrong.
 * Solving searches, stores and proves in turn, and touches the file only after the proof.
 */
#include "levels/Commands.h"

#include <fmt/format.h>

#include <cstdio>
#include <map>

#include "levels/Campaign.h"
#include "levels/ContactSheet.h"
#include "levels/Proof.h"
#include "levels/Solver.h"
#include "platform/Files.h"
#include "platform/Strings.h"

namespace levels {
namespace {

constexpr int kSolvingAttempts = 6;
// The game takes a little longer than the model.
constexpr float kShareOfTime = 0.92f;

// `file` is kept beside the parsed level so that SolveBoard can alter it and write it back. A
// board that the tables don't mention keeps the default booking: 180 s and no special demands.
struct Board {
    std::filesystem::path path;
    Json file;
    LevelData level;
    Booking booking;
};

std::string FileNameOf(const Booking& booking) {
    return fmt::format("Level{}.json", booking.id);
}

// `work` returns the rest of the board's line, or throws.
bool ForEach(Boards boards, const std::function<std::string(Board&)>& work) {
    const std::vector<Booking> bookings = Bookings();
    if (boards.empty())
        for (const Booking& booking : bookings) boards.push_back(Files::AssetPath("levels/" + FileNameOf(booking)));
    int failures = 0;
    for (size_t i = 0; i < boards.size(); ++i) {
        Board board{boards[i]};
        const auto booked = std::ranges::find(bookings, board.path.filename().string(), FileNameOf);
        if (booked != bookings.end()) board.booking = *booked;
        std::string result;
        // Caught for each board, so one bad file does not stop the rest. If reading failed, the
        // level's name is still the default in the line below.
        try {
            board.file = ReadLevelFile(board.path);
            board.level = LevelData::FromJson(board.file);
            result = work(board);
        } catch (const std::exception& error) {
            result = fmt::format("FAILED: {}", error.what());
            ++failures;
        }
        fmt::print("[{:3}/{}] {:<10} {:<18} {}\n", i + 1, boards.size(), board.path.stem().string(), board.level.name,
                   result);
        // Shows each line at once even when the output goes to a file or a pipe, since a board can
        // take long.
        std::fflush(stdout);
    }
    return failures == 0;
}

std::string Proved(const LevelData& level, const Booking& booking) {
    return fmt::format("{} moves, won in {:.0f} s of {}", level.solution.size(), Prove(level, booking),
                       booking.seconds);
}

// Attempt 0 tries the stored solution and is skipped when there is none. Attempts 1 to 6 search
// with the seeds `seed + 1` to `seed + 6`. For a board of 180 s, three stars allow 120 s, so the
// search gets 0.92 of that, 110.4 s.
std::string SolveBoard(Board& board, uint64_t seed) {
    std::string obstacle = "no solution was found";
    for (int attempt = board.level.solution.empty() ? 1 : 0; attempt <= kSolvingAttempts; ++attempt) {
        // A fresh copy each time, so that nothing of a failed attempt is left in the next one.
        Json file = board.file;
        if (attempt > 0) {
            const auto found =
                FindSolution(board.level, kShareOfTime * board.booking.ThreeStarSeconds(), seed + attempt);
            if (!found) continue;
            StoreSolution(file, board.level, *found);
        }
        try {
            // A failure here or in the proof is remembered and leads to the next attempt.
            // Exceptions other than runtime errors end the board's turn in ForEach.
            if (board.booking.losesBar && !OfferBarToAssist(file)) throw std::runtime_error("no bar can be spared");
            // Parsed again because the new solution is in `file`, not in `board.level`.
            const std::string report = Proved(LevelData::FromJson(file), board.booking);
            if (file != board.file) WriteFile(board.path, FormatLevel(file));
            return attempt == 0 ? report : report + ", by a new solution";
        } catch (const std::runtime_error& error) {
            obstacle = error.what();
        }
    }
    // Reports the latest obstacle; a search that finds nothing does not replace an earlier one.
    throw std::runtime_error(obstacle);
}

// Holds sums, not means, so boards can be added in any order. The win rates are shares from 0 to
// 1: two boards at 0.5 and 0.3 add up to 0.8 and print as 40%.
struct Tally {
    int boards = 0;
    float pieces = 0;
    float moves = 0;
    float random = 0;
    float careless = 0;

    void Add(const Tally& other) {
        *this = {boards + other.boards, pieces + other.pieces, moves + other.moves, random + other.random,
                 careless + other.careless};
    }
    // Needs at least one board, since it divides by their number.
    std::string Means() const {
        return fmt::format("{:4.1f} pieces, {:4.1f} moves, random {:5.1f}%, careless {:5.1f}%", pieces / boards,
                           moves / boards, 100 * random / boards, 100 * careless / boards);
    }
};

}  // namespace

bool Check(const Boards& boards, bool play) {
    return ForEach(boards, [&](const Board& board) {
        const std::vector<std::string> flaws = FindFlaws(board.level, board.booking);
        if (!flaws.empty()) throw std::runtime_error(Strings::Join(flaws, "; "));
        return play ? Proved(board.level, board.booking) : "sound";
    });
}

bool Solve(const Boards& boards, uint64_t seed) {
    return ForEach(boards, [&](Board& board) { return SolveBoard(board, seed); });
}

bool Rate(const Boards& boards, int games) {
    std::map<std::pair<bool, int>, Tally> byTens;
    const bool allRead = ForEach(boards, [&](const Board& board) {
        const auto rate = [&](Habit habit) { return WinRate(board.level, habit, board.booking.seconds, games); };
        const Tally tally{1, static_cast<float>(board.level.pieces.size()),
                          static_cast<float>(board.level.solution.size()), rate(Habit::Random), rate(Habit::Careless)};
        // Stages 1 to 10 fall into group 0 and 11 to 20 into group 1. Boards outside the default
        // set have stage 0 and are rated but not grouped.
        if (board.booking.stage > 0) byTens[{board.booking.isMain, (board.booking.stage - 1) / 10}].Add(tally);
        return tally.Means();
    });
    for (const auto& [group, tally] : byTens)
        fmt::print("{} of stages {:2} to {:3}: {}\n", group.first ? "Main boards" : "Warm-ups", 10 * group.second + 1,
                   10 * group.second + 10, tally.Means());
    return allRead;
}

bool Sheet(const Boards& boards, const std::filesystem::path& svg, int columns) {
    std::vector<SheetEntry> entries;
    // A board that can't be read is left off the sheet, which is still written, and the result is
    // false.
    const bool allRead = ForEach(boards, [&](const Board& board) {
        const std::string label = Strings::Replace(board.path.stem().string(), "Level", "");
        entries.push_back({label + " " + board.level.name, board.level});
        return "drawn";
    });
    WriteFile(svg, DrawContactSheet(entries, columns));
    return allRead;
}

bool Generate(const MotifOptions& options, uint64_t seed, const std::filesystem::path& output) {
    WriteFile(output, FormatLevel(DrawOrnament(options, seed)));
    return true;
}

bool FurnishFile(const std::filesystem::path& drawing, const Furnishing& furnishing, uint64_t seed,
                 const std::filesystem::path& output) {
    // The list holds one drawing, so ForEach does not fall back to all the boards.
    return ForEach({drawing}, [&](const Board& board) {
        const std::optional<Json> puzzle = Furnish(board.file, furnishing, seed);
        if (!puzzle) throw std::runtime_error("no solution, or no place for a special; try another seed");
        WriteFile(output, FormatLevel(*puzzle));
        return "furnished";
    });
}

}  // namespace levels
