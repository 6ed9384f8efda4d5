/*
 * Checks the string table's content first, then how labels and lookups use it. The content tests
 * walk whatever the table and the locale files hold, so a new key is covered without a change
 * here. The label tests build on the world fixture, since a label needs a node to live on.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/assets/StringTable.h"
#include "engine/scene/Faults.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "support/WorldTest.h"
#include "ui/kit/Kit.h"

namespace {

// The pattern stops before the closing brace, so a format after the number is ignored: "{0:N0}"
// gives "{0". A set drops order and repeats, which leaves a translation free to move or reuse a
// placeholder.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

TEST(Locales, EveryKeyHasSixTextsWithTheSamePlaceholders) {
    for (const auto& [key, texts] : StringTable::All()) {
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_NE(texts[i], "") << key << " in " << StringTable::kLocales[i].code;
            EXPECT_EQ(Placeholders(texts[i]), Placeholders(texts[0])) << key << " in " << StringTable::kLocales[i].code;
        }
    }
}

TEST(Locales, NoKeyIsInTwoFiles) {
    // emplace keeps the first entry, so on a duplicate files[key] still names the file that had
    // the key first.
    std::map<std::string, std::string> files;
    for (const std::string& file : Files::ListAssets("locales"))
        for (const auto& [key, entry] : Json::LoadAsset(file).Members())
            EXPECT_TRUE(files.emplace(key, file).second) << key << " is in " << file << " and in " << files[key];
}

using Labels = WorldTest;

TEST_F(Labels, FollowTheLanguageUntilTheScreenSetsItsOwnText) {
    const kit::Box box(root.AddChild("Screen", false).Add<Component>());
    const Ref<Text> kept = box.Label("Common/Play");
    const Ref<Text> replaced = box.Label("Common/Play");
    replaced->SetText("250");
    StringTable::SelectLocale(1);
    EXPECT_EQ(kept->Value(), "Jugar");
    EXPECT_EQ(replaced->Value(), "250");
}

TEST_F(Labels, AnUnknownKeyIsAFault) {
    EXPECT_EQ(StringTable::Lookup("No/Such"), "No/Such");
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("No/Such")));
}

}  // namespace
