/*
 * Checks how a later start passes its link to the game that already holds the data folder, and
 * what happens when that game is deaf, frozen or dead. The lock file decides who came first; a
 * socket in the same folder carries the link one way and the answer the other. The running game
 * looks at its socket as it plays frames, so while a later start waits, either a child process or
 * the test's own thread has to keep playing them. Children say "ready" once they are set up, and
 * the tests read that line before they go on.
 */
#include "platform/LinkInbox.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <set>
#include <thread>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Refusal.h"
#include "platform/services/local/StandIns.h"
#include "support/Await.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::LinkInbox;
using Handed = LinkInbox::Handed;

constexpr const char* kLink = "timberfall://open?battle_pass";

// The attended flag lets a start that finds the folder held hand its link over; the last test
// leaves it out and is refused. An empty link stands for a start without one.
platform::DeviceOptions Attended(const fs::path& folder, std::string link = "") {
    return {.dataDir = folder,
            .seed = 1,
            .virtualUtc = DateTime(2026, 12, 26, 12, 0, 0),
            .link = std::move(link),
            .attended = true};
}

void RunFrame(platform::Device& device) {
    device.Advance(1.0 / 60);
    device.BeginFrame();
    device.EndFrame();
}

// Tries of at least a millisecond each, a minute in all: far longer than any hand-over takes, so only a hang meets it.
constexpr int kTries = 60'000;

// Plays frames until `handed` is ready, as the game that holds the folder would while a later start waits.
template <class Result>
Result PlayUntil(platform::Device& device, std::future<Result>& handed) {
    // The wait of 1 ms inside each try is the only pause, hence 0 ms between tries. Calling get()
    // at once would block the thread that plays the frames, and the later start would go
    // unanswered until its patience ran out.
    Await("the later start to hand over, playing a frame a try", kTries, 0ms, [&] {
        if (handed.wait_for(1ms) == std::future_status::ready) return true;
        RunFrame(device);
        return false;
    });
    return handed.get();
}

// HandOver blocks, so it runs on a thread of its own, with copies of the folder and the link. Keep
// the returned future in a variable: the destructor of one from std::async waits for its thread,
// and no frames would be played meanwhile.
std::future<Handed> HandOverLater(const fs::path& folder, std::string link) {
    return std::async(std::launch::async, [=] { return LinkInbox::HandOver(folder, link, 10s); });
}

// The game that holds the folder, in a process of its own: it plays frames until it is killed, and tells each link
// that it hears and each time it is asked to come to the front.
void PlayFirst(const fs::path& folder, const ChildProcess::Say& say) {
    platform::DeviceOptions options = Attended(folder);
    options.comeToFront = [&] { say("front"); };
    platform::Device device(options);
    platform::StandIns::Current().links.Listen([&](const std::string& link) { say(link); });
    // Said only after the device is open and the listener is set, so a test that has read it can
    // count on both.
    say("ready");
    while (true) {
        RunFrame(device);
        std::this_thread::sleep_for(1ms);
    }
}

// A run that holds the folder and takes no links, as playtest and the tests are.
void HoldFirst(const fs::path& folder, const ChildProcess::Say& say) {
    fs::create_directories(folder);
    // The descriptor stays open on purpose: the lock lasts as long as it does, and the kernel
    // drops it when the process dies.
    const int lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("the folder is held");
    say("ready");
    pause();
}

// One that listens, but hangs before it has ever looked.
void FreezeFirst(const fs::path& folder, const ChildProcess::Say& say) {
    fs::create_directories(folder);
    const int lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("the folder is held");
    // The kernel completes connections to a listening socket even if its owner accepts none. A
    // later start therefore connects here and then gets no answer, unlike with HoldFirst, where
    // there is no socket.
    const LinkInbox inbox(folder);
    say(inbox.IsListening() ? "ready" : "deaf");
    pause();
}

// A raw connection to the folder's socket, for a later start that misbehaves.
int Connect(const fs::path& folder) {
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string path = (folder / LinkInbox::kName).string();
    // The address starts out zeroed and at most its size less one is copied, so the path stays
    // terminated. It must be short enough to fit. The caller closes the descriptor that is
    // returned.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int caller = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        throw std::runtime_error("cannot connect");
    return caller;
}

std::string Answer(int caller) {
    char buffer[64];
    // Does not wait: empty means nothing has come yet, or the other side closed. Ask only after
    // the game has played its frames.
    const ssize_t got = recv(caller, buffer, sizeof(buffer), MSG_DONTWAIT);
    return got > 0 ? std::string(buffer, got) : "";
}

bool IsSocket(const fs::path& path) {
    struct stat there {};
    // lstat looks at the name itself, so a symbolic link to a socket does not count as one.
    return lstat(path.c_str(), &there) == 0 && S_ISSOCK(there.st_mode);
}

TEST(LinkInbox, TellsWhatCanBeNoLink) {
    const std::pair<std::string, bool> texts[] = {
        {kLink, true},
        {"timberfall://open?" + std::string(LinkInbox::kLongestLink - 18, 'x'), true},
        {"timberfall://open?caf\xc3\xa9", true},
        {"", false},
        {"timberfall://open?" + std::string(LinkInbox::kLongestLink - 17, 'x'), false},
        {"timberfall://open?\xff", false},
        {"timberfall://open?battle pass", false},
        {"timberfall://open?ingame\n", false},
        {"timberfall://open?\x7f", false},
        {std::string("timberfall://open?\0", 19), false},
    };
    for (const auto& [text, isLink] : texts) EXPECT_EQ(!LinkInbox::Problem(text), isLink) << text;
}

TEST(LinkInbox, ALaterStartHandsItsLinkToTheRunningGameWhichComesToTheFront) {
    TemporaryFolder root;
    // A folder whose socket's name would not fit into an address.
    const fs::path deep = root.path / std::string(120, 'd') / std::string(120, 'e');
    // The child plays its own frames here, so the test may block on it without playing any.
    for (const fs::path& folder : {root.path / "data", deep}) {
        SCOPED_TRACE(folder.string());
        ChildProcess first([&](const ChildProcess::Say& say) { PlayFirst(folder, say); });
        ASSERT_EQ(first.NextLine(), "ready");
        EXPECT_THROW(platform::Device second(Attended(folder, kLink)), platform::HandedOver);
        EXPECT_EQ(first.NextLine(), "front");
        EXPECT_EQ(first.NextLine(), kLink);
        // Without a link, it only comes to the front.
        EXPECT_THROW(platform::Device second(Attended(folder)), platform::HandedOver);
        EXPECT_EQ(first.NextLine(), "front");

        std::future<Handed> one = HandOverLater(folder, "timberfall://open?ingame");
        std::future<Handed> other = HandOverLater(folder, "timberfall://open?daily_reward");
        EXPECT_EQ(one.get(), Handed::Taken);
        EXPECT_EQ(other.get(), Handed::Taken);
        std::multiset<std::string> heard;
        // Two hand-overs make four lines, a "front" and a link each. The two may come in either
        // order, so a multiset compares them. A child that has died gives "gone", which fails the
        // comparison below.
        for (int line = 0; line < 4; ++line) heard.insert(first.NextLine().value_or("gone"));
        EXPECT_EQ(heard, (std::multiset<std::string>{"front", "front", "timberfall://open?daily_reward",
                                                     "timberfall://open?ingame"}));
    }
}

TEST(LinkInbox, AFirstRunThatTakesNoLinksOrDiesOnTheWayKeepsNoLaterStartWaiting) {
    struct Case {
        const char* first;
        void (*play)(const fs::path&, const ChildProcess::Say&);
        const char* refusal;
    };
    const Case cases[] = {
        {"holds the folder and takes no links", HoldFirst, "takes no links"},
        {"listens, but never looks", FreezeFirst, "did not answer"},
        {"plays", PlayFirst, nullptr},
    };
    for (const auto& [what, play, refusal] : cases) {
        for (const bool dies : {false, true}) {
            SCOPED_TRACE(fmt::format("the first run {}{}", what, dies ? ", and dies while the later start waits" : ""));
            TemporaryFolder root;
            const fs::path folder = root.path / "data";
            ChildProcess first([&](const ChildProcess::Say& say) { play(folder, say); });
            ASSERT_EQ(first.NextLine(), "ready");
            // A game that plays would answer before a kill could come in between, so this one dies
            // before the later start begins. The other two are killed while it waits.
            if (!refusal && dies) {
                // Killed while it played: its socket stays behind.
                first.Kill();
                EXPECT_TRUE(IsSocket(folder / LinkInbox::kName));
            }
            const int64_t knocksBefore = LinkInbox::HandOvers();
            auto later = std::async(std::launch::async, [&] {
                try {
                    // Leaving the try block destroys this device and frees the folder, so that
                    // another can open it below.
                    platform::Device second(Attended(folder, kLink));
                    return fmt::format("started with {}", platform::StandIns::Current().links.LaunchLink());
                } catch (const platform::HandedOver&) {
                    return std::string("handed over");
                } catch (const platform::RefusedStart& refused) {
                    EXPECT_EQ(refused.Why(), platform::Refusal::AlreadyRunning);
                    return std::string(refused.what());
                }
            });
            if (refusal && dies) {
                // Killed once the later start has found it holding the folder and knocked.
                Await("the later start's knock", kTries, 1ms, [&] { return LinkInbox::HandOvers() != knocksBefore; });
                first.Kill();
            }
            // The division gives the knocks that fit into the patience, and 1 is added for the one
            // at its very start.
            const std::string ended = later.get();
            // It gives up after the knocks of its patience, and knocks no more.
            EXPECT_LE(LinkInbox::HandOvers() - knocksBefore, LinkInbox::kPatience / LinkInbox::kBetweenKnocks + 1);
            if (dies) {
                EXPECT_EQ(ended, fmt::format("started with {}", kLink));
            } else if (refusal) {
                EXPECT_THAT(ended, testing::HasSubstr(refusal));
            } else {
                EXPECT_EQ(ended, "handed over");
            }
            // A first run that is still alive holds the folder, so no further device could open
            // there.
            if (!dies) continue;
            // The start that took the folder over listens in place of the dead one.
            platform::Device second(Attended(folder));
            std::future<Handed> handed = HandOverLater(folder, kLink);
            EXPECT_EQ(PlayUntil(second, handed), Handed::Taken);
        }
    }
}

TEST(LinkInbox, WhatStandsAtTheSocketsNameIsSetAsideByTheGameAndNeverFollowedByALaterStart) {
    TemporaryFolder elsewhere;
    const fs::path foreign = elsewhere.path / "foreign";
    // Non-blocking, so that the accept below fails at once when nobody has connected, instead of
    // waiting.
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    foreign.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listening, 4), 0);

    const std::pair<const char*, void (*)(const fs::path&, const fs::path&)> things[] = {
        {"a file", [](const fs::path& name, const fs::path&) { std::ofstream(name) << "links"; }},
        {"a folder", [](const fs::path& name, const fs::path&) { fs::create_directory(name); }},
        {"a pipe", [](const fs::path& name, const fs::path&) { mkfifo(name.c_str(), 0644); }},
        {"a link to nothing", [](const fs::path& name, const fs::path&) { fs::create_symlink("/nonexistent", name); }},
        {"a link to another program's socket",
         [](const fs::path& name, const fs::path& target) { fs::create_symlink(target, name); }},
    };
    for (const auto& [what, make] : things) {
        SCOPED_TRACE(what);
        TemporaryFolder root;
        const fs::path folder = root.path / "data";
        {
            // Something else must hold the folder while HandOver meets the thing at the socket's
            // name. The end of this block ends the child too, which frees the lock for the game
            // that opens next.
            ChildProcess first([&](const ChildProcess::Say& say) { HoldFirst(folder, say); });
            ASSERT_EQ(first.NextLine(), "ready");
            make(folder / LinkInbox::kName, foreign);
            EXPECT_EQ(LinkInbox::HandOver(folder, kLink, 1s), Handed::NoListener);
            EXPECT_LT(accept(listening, nullptr, nullptr), 0);
        }
        platform::Device game(Attended(folder));
        EXPECT_TRUE(IsSocket(folder / LinkInbox::kName));
        // Looks at the name itself: a check that follows links would report "a link to nothing" as
        // missing although it was set aside.
        EXPECT_TRUE(fs::symlink_status(folder / "links.damaged").type() != fs::file_type::not_found);
        std::future<Handed> handed = HandOverLater(folder, kLink);
        EXPECT_EQ(PlayUntil(game, handed), Handed::Taken);
    }
    close(listening);
}

TEST(LinkInbox, CallersThatMisbehaveNeitherHoldTheGameNorGetTheirWay) {
    TemporaryFolder root;
    platform::Device game(Attended(root.path));
    std::vector<std::string> heard;
    platform::StandIns::Current().links.Listen([&](const std::string& link) { heard.push_back(link); });
    // No frame is played until all five callers have connected, so the game meets them together,
    // ahead of the proper one. This first one sends nothing and must neither hold up the others
    // nor be answered.
    const int silent = Connect(root.path);
    const int cutShort = Connect(root.path);
    // 21 characters without a line break: the caller leaves in the middle of its link, and the
    // part that came must not be heard.
    send(cutShort, "timberfall://open?ing", 21, MSG_NOSIGNAL);
    close(cutShort);
    const int wrong = Connect(root.path);
    send(wrong, "timberfall://open?battle pass\n", 30, MSG_NOSIGNAL);
    const int endless = Connect(root.path);
    // Twice the longest link and no line break: the game has to refuse it by its length, without
    // waiting for an end.
    const std::string tooLong(LinkInbox::kLongestLink * 2, 'x');
    send(endless, tooLong.data(), tooLong.size(), MSG_NOSIGNAL);
    const int gaveUp = Connect(root.path);
    // A whole, proper link, but its caller is gone before the game looks, so nobody is left to
    // learn that it was taken. It must not be heard.
    send(gaveUp, "timberfall://open?ingame\n", 25, MSG_NOSIGNAL);
    close(gaveUp);

    std::future<Handed> handed = HandOverLater(root.path, kLink);
    EXPECT_EQ(PlayUntil(game, handed), Handed::Taken);
    RunFrame(game);
    EXPECT_EQ(heard, std::vector<std::string>{kLink});
    EXPECT_EQ(Answer(wrong), "refused\n");
    EXPECT_EQ(Answer(endless), "refused\n");
    EXPECT_EQ(Answer(silent), "");
    for (const int caller : {silent, wrong, endless}) close(caller);
}

TEST(LinkInbox, ALinkThatComesBeforeTheGameListensWaitsForIt) {
    TemporaryFolder root;
    platform::Device game(Attended(root.path));
    std::future<Handed> handed = HandOverLater(root.path, kLink);
    // The link counts as taken although nobody listens yet, so the game has to hold it until
    // Listen is called, and then deliver it once.
    EXPECT_EQ(PlayUntil(game, handed), Handed::Taken);
    std::vector<std::string> heard;
    platform::StandIns::Current().links.Listen([&](const std::string& link) { heard.push_back(link); });
    RunFrame(game);
    EXPECT_EQ(heard, std::vector<std::string>{kLink});
}

TEST(LinkInbox, AGameWhoseFolderWasRemovedListensAgainWhereItWritesItAgain) {
    TemporaryFolder root;
    platform::Device game(Attended(root.path));
    // Gives the folder something to hold, which the frame after the removal has to write again.
    platform::StandIns::Current().notifications.Send({.title = "t", .deliveryTime = DateTime(2027, 1, 1)});
    RunFrame(game);
    fs::remove_all(root.path);
    RunFrame(game);
    // Without a rewrite the hand-over below would test nothing, so the test stops here.
    ASSERT_GT(game.Rewrites(), 0);
    std::future<Handed> handed = HandOverLater(root.path, kLink);
    EXPECT_EQ(PlayUntil(game, handed), Handed::Taken);
}

TEST(LinkInbox, AStartThatIsNoPersonsNeverHandsOver) {
    TemporaryFolder root;
    ChildProcess first([&](const ChildProcess::Say& say) { PlayFirst(root.path, say); });
    ASSERT_EQ(first.NextLine(), "ready");
    // The first game does listen and would take the link; the start is refused all the same,
    // because it is not attended.
    EXPECT_THAT([&] { platform::Device second({.dataDir = root.path, .link = kLink}); },
                testing::ThrowsMessage<platform::RefusedStart>(testing::HasSubstr("already running")));
}

}  // namespace
