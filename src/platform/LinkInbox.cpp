/*
 * Passes links between two processes over a Unix stream socket, one line each way. The listening
 * side binds the socket in Listen and remembers its inode; Take, called again and again, accepts
 * callers, and Hear gathers each one's text over as many calls as it needs before it answers
 * "taken" or "refused". The sending side is HandOver, which connects, sends its link with a
 * newline and polls for that answer until a deadline. Both sides reach the socket through Address,
 * and a caller's descriptor stays open in callers_ until Take or the destructor closes it.
 */
#include "platform/LinkInbox.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace platform {
namespace {

std::atomic<int64_t> gHandOvers;

// Bounds both the callers held at once and the queue asked of listen().
constexpr size_t kBacklog = 16;
// A start that has connected but says nothing for this many frames is let go.
constexpr int kPatientLooks = 600;
constexpr std::string_view kTaken = "taken\n";
constexpr std::string_view kRefused = "refused\n";

// The socket's address through a descriptor of its folder, so that a folder of any depth fits into sun_path.
class Address {
public:
    // When the folder cannot be opened, folder_ is -1: There() then finds nothing, and the bool
    // operator tells Listen to give up.
    explicit Address(const std::filesystem::path& folder)
        : folder_(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
        address_.sun_family = AF_UNIX;
        // One byte is held back, so the zeroed address_ keeps its terminator. The path resolves
        // only while folder_ is open in this process, so an Address must outlive the bind or
        // connect that uses it.
        fmt::format_to_n(address_.sun_path, sizeof(address_.sun_path) - 1, "/proc/self/fd/{}/{}", folder_,
                         LinkInbox::kName);
    }
    ~Address() {
        if (folder_ >= 0) close(folder_);
    }
    Address(const Address&) = delete;

    explicit operator bool() const { return folder_ >= 0; }
    // What stands at the socket's name, itself and not where a link points.
    std::optional<struct stat> There() const {
        struct stat there {};
        if (fstatat(folder_, LinkInbox::kName, &there, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
        return there;
    }
    bool Remove() const { return unlinkat(folder_, LinkInbox::kName, 0) == 0; }
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t Size() const { return sizeof(address_); }

private:
    int folder_;
    sockaddr_un address_{};
};

// An inode number is unique only within its device, so both are compared.
bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// True only when the whole text went out at once. MSG_NOSIGNAL turns a vanished peer into an error
// instead of a SIGPIPE that would end the process, and MSG_DONTWAIT makes a full buffer a failure
// instead of a wait.
bool Say(int socket, std::string_view text) {
    return send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(text.size());
}

// Another user's program has no say in this game.
bool IsOurs(int socket) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    // The kernel recorded these credentials when the connection was made; the peer does not send
    // them itself.
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

class Socket {
public:
    Socket() : socket_(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (socket_ >= 0) close(socket_);
    }
    Socket(const Socket&) = delete;
    operator int() const { return socket_; }
    // Gives up ownership: the -1 left behind keeps the destructor from closing a descriptor that
    // now belongs to the caller.
    int Release() { return std::exchange(socket_, -1); }

private:
    int socket_;
};

}  // namespace

std::optional<std::string> LinkInbox::Problem(std::string_view link) {
    if (link.empty()) return "it is empty";
    if (link.size() > kLongestLink) return fmt::format("it is longer than {} bytes", kLongestLink);
    if (!Strings::IsValidUtf8(link)) return "it is not valid UTF-8";
    // The byte is taken as unsigned because, as a signed char, each byte of a non-ASCII character
    // would be negative and count as a control character. Newlines are caught here too, which
    // matters as one ends the message on the socket.
    if (std::ranges::any_of(link, [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return "it holds a space or a control character";
    return std::nullopt;
}

LinkInbox::LinkInbox(const std::filesystem::path& folder) : folder_(folder) {
    Listen();
}

// Callers still unanswered are closed without a word, which HandOver reports as NoListener. The
// name is removed only while it still leads to this socket, so one that has since taken its place
// stays.
LinkInbox::~LinkInbox() {
    for (const Caller& caller : callers_) close(caller.socket);
    if (socket_ < 0) return;
    // A killed run leaves its socket, as a real one would.
    if (IsInPlace() && !Device::RunWasKilled()) Address(folder_).Remove();
    close(socket_);
}

void LinkInbox::Listen() {
    const Address address(folder_);
    if (const auto there = address.There()) {
        // The folder's lock is held: a socket there was left by a run that has ended.
        if (!S_ISSOCK(there->st_mode) || !address.Remove()) Files::MoveAside(folder_ / kName, Files::Aside::NoFile);
    }
    // Owns the descriptor until Release below, so a failed bind or listen closes it and socket_
    // stays -1, which makes Take return nothing.
    Socket listening;
    if (!address || listening < 0 || bind(listening, address.Get(), address.Size()) != 0 ||
        listen(listening, static_cast<int>(kBacklog)) != 0) {
        Log::Error("cannot listen for links in {}, and a later start there is refused: {}", folder_.string(),
                   std::strerror(errno));
        return;
    }
    // The identity of the file that bind has just created, for IsInPlace to compare with later.
    bound_ = address.There().value_or(bound_);
    socket_ = listening.Release();
}

bool LinkInbox::IsInPlace() const {
    const auto there = Address(folder_).There();
    return socket_ >= 0 && there && IsSameFile(*there, bound_);
}

std::vector<std::string> LinkInbox::Take() {
    std::vector<std::string> heard;
    if (socket_ < 0) return heard;
    // More wait in the system's queue, and those beyond it are told to try again.
    while (callers_.size() < kBacklog) {
        const int caller = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (caller < 0) break;
        if (IsOurs(caller)) {
            callers_.push_back({caller});
        } else {
            close(caller);
        }
    }
    // A caller leaves the list once it has handed over a link, even an empty one, or once Hear has
    // set looks below zero. Any other stays for the next call with what it has said so far.
    std::erase_if(callers_, [&](Caller& caller) {
        const std::optional<std::string> link = Hear(caller);
        if (link) heard.push_back(*link);
        const bool done = link || caller.looks < 0;
        if (done) close(caller.socket);
        return done;
    });
    return heard;
}

std::optional<std::string> LinkInbox::Hear(Caller& caller) {
    const auto letGo = [&](std::string_view why) {
        Log::Warning("a later start on {} {}", folder_.string(), why);
        caller.looks = -1;
        return std::nullopt;
    };
    char buffer[512];
    // Reading stops at a newline or once more than kLongestLink bytes are held. A link of exactly
    // 2048 bytes still passes: without its newline it is not over the limit, so one more read
    // fetches that.
    while (caller.said.find('\n') == std::string::npos && caller.said.size() <= kLongestLink) {
        const ssize_t got = recv(caller.socket, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (got > 0) {
            caller.said.append(buffer, got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Only a look that finds nothing more to read counts, and arriving bytes do not reset
            // the count: the 600th such look ends it.
            return ++caller.looks < kPatientLooks ? std::nullopt : letGo("said no whole link in time, and was let go");
        } else {
            return letGo("went away before it had handed its link over");
        }
    }
    const size_t end = caller.said.find('\n');
    const std::string link = caller.said.substr(0, end);
    const std::optional<std::string> problem = end == std::string::npos ? "it is too long" : Problem(link);
    // An empty line is a start without a link and is accepted, although Problem objects to empty
    // text.
    if (!link.empty() && problem) {
        Say(caller.socket, kRefused);
        return letGo(fmt::format("handed over a link that is refused, as {}", *problem));
    }
    // It may have given up waiting, and then told its player that the link was not taken.
    if (!Say(caller.socket, kTaken)) return letGo("went away before its link was taken");
    return link;
}

LinkInbox::Handed LinkInbox::HandOver(const std::filesystem::path& folder, std::string_view link,
                                      std::chrono::milliseconds patience) {
    ++gHandOvers;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const Address address(folder);
    const auto there = address.There();
    // Only a socket of ours is spoken to: never what a link at that name points to, nor a pipe or a file.
    if (!there || !S_ISSOCK(there->st_mode) || there->st_uid != geteuid()) return Handed::NoListener;
    Socket socket;
    // On a non-blocking Unix socket, EAGAIN means that the listener's queue is full: a game is
    // there but behind. Other errors, such as a refused connection to a socket left by a dead
    // process, count as no listener.
    if (socket < 0 || connect(socket, address.Get(), address.Size()) != 0)
        return errno == EAGAIN ? Handed::NoAnswer : Handed::NoListener;
    if (!Say(socket, fmt::format("{}\n", link))) return Handed::NoListener;
    std::string answer;
    while (answer.find('\n') == std::string::npos) {
        // The time left is worked out anew each round, so signals and partial answers do not
        // extend the wait. Rounding up turns 0.4 ms into 1 and not into 0, which would give up
        // early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{.fd = socket, .events = POLLIN};
        const int ready = left.count() > 0 ? poll(&waiting, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return Handed::NoAnswer;
        char buffer[64];
        const ssize_t got = recv(socket, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (got > 0) {
            answer.append(buffer, got);
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            return Handed::NoListener;
        }
    }
    // The answer must match in full; any other line counts as no listener.
    if (answer == kRefused) return Handed::Refused;
    return answer == kTaken ? Handed::Taken : Handed::NoListener;
}

int64_t LinkInbox::HandOvers() {
    return gHandOvers;
}

}  // namespace platform
