// The socket "links" in the data folder, through which a later start on the same folder hands its link to the game that
// holds the folder, and brings it to the front. The game only looks once a frame, and a later start waits only for a
// bounded time: a peer that died or froze, or a socket that a killed run left behind, keeps neither of them waiting.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LinkInbox {
public:
    static constexpr size_t kLongestLink = 2048;
    static constexpr const char* kName = "links";
    // How long a person's start tries to reach the game that holds its folder, and how often it knocks. One that is
    // still starting, or busy with a long frame, answers well within it.
    static constexpr std::chrono::milliseconds kPatience{2000};
    static constexpr std::chrono::milliseconds kBetweenKnocks{20};

    // Why a text cannot be a link: empty, too long, not UTF-8, or holding a control character or a space.
    static std::optional<std::string> Problem(std::string_view link);

    // Listens in `folder`, whose lock the caller holds: a socket that a killed run left there is replaced, and anything
    // else at that name is moved aside. When it cannot listen, it says so in the log, and later starts are refused.
    explicit LinkInbox(const std::filesystem::path& folder);
    ~LinkInbox();
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;

    bool IsListening() const { return socket_ >= 0; }
    // The socket at its name is still this one.
    bool IsInPlace() const;
    // What the starts that have come since the last call handed over, each answered: their links, and "" for a start
    // without one. Never waits; a start that has not said all yet is heard at a later call.
    std::vector<std::string> Take();

    enum class Handed {
        // The running game took the link.
        Taken,
        // No game listens there: none holds the folder, or it takes no links, or it died on the way.
        NoListener,
        // One listens, but did not answer in time.
        NoAnswer,
        // It found the link wrong.
        Refused,
    };
    // Hands `link` ("" for none) to the game that listens in `folder`, waiting for its answer at most `patience`.
    static Handed HandOver(const std::filesystem::path& folder, std::string_view link,
                           std::chrono::milliseconds patience);
    // How many hand-overs were tried in this process: each knock of a start that waits for the folder.
    static int64_t HandOvers();

private:
    struct Caller {
        int socket;
        std::string said;
        int looks = 0;
    };

    void Listen();
    // Complete, and answered: what the caller handed over.
    std::optional<std::string> Hear(Caller& caller);

    std::filesystem::path folder_;
    int socket_ = -1;
    struct stat bound_ {};
    std::vector<Caller> callers_;
};

}  // namespace platform
