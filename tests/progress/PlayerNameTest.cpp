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

// The labels of a screen, or of the rows of one.
using Labels = std::function<std::vector<const Text*>()>;
template <class Owner>
Labels LabelsIn() {
    return [] {
        std::vector<const Text*> labels;
        for (const Text* label : Scenes::FindAll<Text>())
            if (label->GetNode().ActiveInHierarchy() && label->GetNode().template GetInParent<Owner>())
                labels.push_back(label);
        return labels;
    };
}

// Goes with a stored name through the five screens that show it: the lobby, the profile, the rankings, the race and
// the fastest players of a win; `check` looks at each.
void PlayThroughTheNamedScreens(const std::string& stored,
                                const std::function<void(const char*, const Labels&)>& check) {
    Player player;
    player.SetPref("_PlayerName", stored);
    player.SetPref("DisplayStage", 31);
    player.SetPref("StagePass", 30);
    player.SetRemote("enable_top_chart_endgame", true);
    player.SetService("interstitial", false);
    player.SkipIntroductions();
    player.Launch();
    player.Until("UiMainLobby.btnHide");
    check("the lobby", LabelsIn<UiMainLobby>());
    player.WaitAndTap("ProfileLobby.m_button");
    player.Run(0.6f);
    check("the profile", LabelsIn<UiProfile>());
    player.Tap("UiProfile.btnBack");
    player.WaitAndTap("LobbyTaskbar.btnTasks#4");
    player.Run(0.6f);
    check("the rankings", LabelsIn<ItemTopChart>());
    player.WaitAndTap("LobbyTaskbar.btnTasks#2");
    player.WaitAndTap("BtnRace.m_button");
    player.WaitAndTap("UIRace.BtnJoin");
    player.Until("UIRace.BtnPlay");
    check("the race", LabelsIn<Nimbrel::Challenge::Race::LevelRacer>());
    player.WaitAndTap("UIRace.BtnPlay");
    DecideStageAsWon(player);
    player.Run(1);
    check("the fastest players", LabelsIn<PlayerStatTime>());
}

// Whether the label shows the name, or the start of it where it was cut short.
bool ShowsName(const Text& label, const std::string& name) {
    // A name of two words may be shown on two lines.
    const auto [letters, cut] = Letters(label);
    const std::string read = Strings::Replace(name, " ", "");
    const std::string shown = Strings::Replace(letters, " ", "");
    return !shown.empty() && (shown == read || (cut && read.starts_with(shown)));
}

std::string Drawn(const std::vector<const Text*>& labels) {
    std::string drawn;
    for (const Text* label : labels) drawn += " [" + label->PlainValue() + "]";
    return drawn;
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
    const auto& play = PlayThroughTheNamedScreens;

    for (const auto& [stored, read] : cases) {
        play(stored, [&](const char* screen, const Labels& labels) {
            const auto names = labels();
            const auto shows = [&](const Text* label) { return ShowsName(*label, read); };
            EXPECT_TRUE(std::ranges::any_of(names, shows)) << screen << ": " << read << " among" << Drawn(names);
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

// A name in any script that a font on the machine draws is kept as it is typed, and shown whole on each of the five
// screens that show a name, by the font made for its script (each of them from fonts-noto-core), with no glyph missing.
// A character as a reader counts it is kept or dropped whole: no joiner or mark is left of one that no font draws.
TEST(NamesInEveryScript, AreKeptWholeAndShownOnEveryScreen) {
    struct Row {
        const char* script;
        std::string name;
        std::string family;
    };
    const Row scripts[] = {
        {"Tamil", "தமிழ்செல்வி சுப்ரமணியம்", "Noto Sans Tamil"},
        {"Bengali", "সৌমিত্র চট্টোপাধ্যায়", "Noto Sans Bengali"},
        {"Telugu", "శ్రీనివాస్ రెడ్డి", "Noto Sans Telugu"},
        {"Kannada", "ಪುನೀತ್ ರಾಜ್‌ಕುಮಾರ್", "Noto Sans Kannada"},
        {"Malayalam", "മോഹൻലാൽ വിശ്വനാഥൻ", "Noto Sans Malayalam"},
        {"Gujarati", "નરેન્દ્ર પટેલ", "Noto Sans Gujarati"},
        {"Gurmukhi", "ਗੁਰਪ੍ਰੀਤ ਸਿੰਘ", "Noto Sans Gurmukhi"},
        {"Oriya", "ପ୍ରିୟଙ୍କା ଚୋପ୍ରା", "Noto Sans Oriya"},
        {"Sinhala", "කුමාර් සංගක්කාර", "Noto Sans Sinhala"},
        {"Khmer", "សុខ សុភាព", "Noto Sans Khmer"},
        {"Lao", "ສົມສັກ ພົມມະ", "Noto Sans Lao"},
        {"Myanmar", "အောင်ဆန်း စုကြည်", "Noto Sans Myanmar"},
        {"Georgian", "ნინო ბერიძე", "Noto Sans Georgian"},
        {"Armenian", "Արամ Խաչատրյան", "Noto Sans Armenian"},
        {"Ethiopic", "አበበ ቢቂላ", "Noto Sans Ethiopic"},
    };
    // No font here draws U+1F9B1, the curly hair of the first cluster.
    ASSERT_FALSE(Fonts::CanDraw(U'\U0001F9B1'));
    const std::pair<std::string, std::string> clusters[] = {
        {"🧑🏾‍🦱x", "x"},
        {"x🧑🏾‍🦱y", "xy"},
        {"क्षि " + kFamily, "क्षि " + kFamily},
    };

    Player player;
    player.SetPref("DisplayStage", 3);
    player.Launch();
    const auto typed = [&](const std::string& text) {
        player.WaitAndTap("UiMainLobby.btnEditName");
        player.Type(text);
        player.Run(0.1f);
        return player.Pref<std::string>("_PlayerName");
    };
    for (const auto& [text, kept] : clusters) EXPECT_EQ(typed(text), kept) << text;
    for (const Row& row : scripts) {
        EXPECT_EQ(typed(row.name), row.name) << row.script;
        for (std::string_view rest = row.name; !rest.empty();) {
            const char32_t code = *Strings::TakeCharacter(rest).code;
            if (code != ' ' && code != 0x200c && code != 0x200d)
                EXPECT_EQ(Fonts::Family(Fonts::For(code, FontWeight::Black)), row.family)
                    << row.script << ": U+" << std::hex << static_cast<uint32_t>(code);
        }
    }
    player.Quit();

    std::vector<std::pair<std::string, std::string>> stored(std::begin(clusters), std::end(clusters));
    for (const Row& row : scripts) stored.emplace_back(row.name, row.name);
    for (const auto& [name, read] : stored) {
        PlayThroughTheNamedScreens(name, [&](const char* screen, const Labels& labels) {
            const auto names = labels();
            const auto shown = std::ranges::find_if(names, [&](const Text* label) { return ShowsName(*label, read); });
            ASSERT_NE(shown, names.end()) << read << " on " << screen << ", among" << Drawn(names);
            for (const TextLayout::Glyph& glyph : (*shown)->Laid().Glyphs())
                EXPECT_NE(glyph.index, 0u) << read << " on " << screen << ": a missing glyph";
        });
    }
}

}  // namespace
