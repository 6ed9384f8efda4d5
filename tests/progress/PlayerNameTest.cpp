#include <gmock/gmock.h>

#include "engine/render/Fonts.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "liveops/events/race/LevelRacer.h"
#include "platform/Strings.h"
#include "playtest/Player.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/profile/UiProfile.h"
#include "progress/rankings/ItemTopChart.h"
#include "support/DecideStage.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/win/PlayerStatTime.h"

namespace {

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

const std::string kFamily = "👨‍👩‍👧‍👦";
const std::string kAcute = "\u0301";

// Both name fields count characters as a reader does, and never split one: a syllable keeps its vowel sign, a family
// stays whole, a mark typed at the limit joins the last letter, and a letter carries at most 30 marks.
TEST(NameFields, CountCharactersAsAReaderDoesAndSplitNone) {
    const std::string twentyTwo = "abcdefghijklmnopqrstuv";
    const std::pair<std::string, std::string> cases[] = {
        {"श्री अनन्या कृष्णमूर्ति", "श्री अनन्या कृष्णमूर्ति"},     {"Z" + Repeated(kAcute, 50), "Z" + Repeated(kAcute, 30)},
        {Repeated(kFamily, 23), Repeated(kFamily, 22)}, {twentyTwo.substr(1) + "🇯🇵🇯🇵", twentyTwo.substr(1) + "🇯🇵"},
        {twentyTwo + kAcute + "w", twentyTwo + kAcute}, {twentyTwo + "w", twentyTwo},
    };
    Player player;
    player.SetPref("DisplayStage", 3);
    player.Launch();
    for (const bool inProfile : {false, true}) {
        for (const auto& [typed, stored] : cases) {
            if (inProfile) player.WaitAndTap("ProfileLobby.m_button");
            player.WaitAndTap(inProfile ? "UiProfile.btnEditName" : "UiMainLobby.btnEditName");
            player.Type(typed);
            if (inProfile) player.Tap("UiProfile.btnSave");
            player.Run(0.1f);
            EXPECT_EQ(player.Pref<std::string>("_PlayerName"), stored) << typed << (inProfile ? " in the profile" : "");
        }
    }
}

// What a label shows of a name, without the line breaks that fitting it may add; and whether it was cut short there.
std::pair<std::string, bool> Letters(const Text& label) {
    const std::string letters = Strings::Replace(label.PlainValue(), "\n", "");
    const bool cut = letters.ends_with("…") || label.Laid().Shortened();
    return {letters.ends_with("…") ? letters.substr(0, letters.size() - std::string_view("…").size()) : letters, cut};
}

// A stored name reads as the name field would have taken it, on every screen that draws it, however an older version,
// a damaged save or another program left it; and a huge one costs no more shaping than what is read of it.
TEST(StoredNames, AreReadAsTheFieldWouldHaveTakenThemOnEveryScreen) {
    const std::string huge = "Z" + Repeated(kAcute, 48000);
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb\r\n<color=red>X</color>\x1b[31m", "ab<color=red>X</color>"},
        {huge, "Z" + Repeated(kAcute, 30)},
        {"\t Ann\u0085\u200f\u202eLee\x7f ", "AnnLee"},
        {"CheerfulGuardianOfTheNorthernWoods512", "CheerfulGuardianOfTheN"},
        {Repeated(kFamily, 40), Repeated(kFamily, 22)},
        {"Bo\xff\xfe\xc3\x28", "YOU"},
        {"\n\r\x1b", "YOU"},
    };
    // The labels of a screen, or of the rows of one.
    using Labels = std::function<std::vector<const Text*>()>;
    const auto in = []<class Owner>(const Owner*) -> Labels {
        return [] {
            std::vector<const Text*> labels;
            for (const Text* label : Scenes::FindAll<Text>())
                if (label->GetNode().ActiveInHierarchy() && label->GetNode().template GetInParent<Owner>())
                    labels.push_back(label);
            return labels;
        };
    };
    const auto play = [&](const std::string& stored, const std::function<void(const char*, const Labels&)>& check) {
        Player player;
        player.SetPref("_PlayerName", stored);
        player.SetPref("DisplayStage", 31);
        player.SetPref("StagePass", 30);
        player.SetRemote("enable_top_chart_endgame", true);
        player.SetService("interstitial", false);
        player.SkipIntroductions();
        player.Launch();
        player.Until("UiMainLobby.btnHide");
        check("the lobby", in(static_cast<UiMainLobby*>(nullptr)));
        player.WaitAndTap("ProfileLobby.m_button");
        player.Run(0.6f);
        check("the profile", in(static_cast<UiProfile*>(nullptr)));
        player.Tap("UiProfile.btnBack");
        player.WaitAndTap("LobbyTaskbar.btnTasks#4");
        player.Run(0.6f);
        check("the rankings", in(static_cast<ItemTopChart*>(nullptr)));
        player.WaitAndTap("LobbyTaskbar.btnTasks#2");
        player.WaitAndTap("BtnRace.m_button");
        player.WaitAndTap("UIRace.BtnJoin");
        player.Until("UIRace.BtnPlay");
        check("the race", in(static_cast<Nimbrel::Challenge::Race::LevelRacer*>(nullptr)));
        player.WaitAndTap("UIRace.BtnPlay");
        DecideStageAsWon(player);
        player.Run(1);
        check("the fastest players", in(static_cast<PlayerStatTime*>(nullptr)));
    };

    for (const auto& [stored, read] : cases) {
        play(stored, [&](const char* screen, const Labels& labels) {
            const auto names = labels();
            const auto shows = [&](const Text* label) {
                const auto [letters, cut] = Letters(*label);
                return !letters.empty() && (letters == read || (cut && read.starts_with(letters)));
            };
            std::string drawn;
            for (const Text* label : names) drawn += " [" + label->PlainValue() + "]";
            EXPECT_TRUE(std::ranges::any_of(names, shows)) << screen << ": " << read << " among" << drawn;
            for (const Text* label : names) {
                for (const std::string& character : Strings::Graphemes(label->PlainValue())) {
                    EXPECT_LE(Strings::Length(character), 1 + Strings::kMostMarks) << screen << ": " << read;
                    EXPECT_TRUE(character == "\n" || static_cast<unsigned char>(character[0]) >= ' ')
                        << screen << ": " << read;
                }
            }
        });
    }

    // The same journey with the name stored as it is read shapes as much.
    const auto shaped = [&](const std::string& stored) {
        const int64_t before = Fonts::ShapedCharacters();
        play(stored, [](const char*, const Labels&) {});
        return Fonts::ShapedCharacters() - before;
    };
    EXPECT_EQ(shaped(huge), shaped("Z" + Repeated(kAcute, 30)));
}

}  // namespace
