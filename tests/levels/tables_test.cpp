// A route meets only some rows of a level's tables. These tests hold every row against the level's package.

#include "level/rules.hpp"
#include "levels/catalogue.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/package/package.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

std::vector<int> levelNumbers() {
    std::vector<int> numbers;
    for (int number = 1; number < 100; ++number)
        if (findLevel(number))
            numbers.push_back(number);
    return numbers;
}

Package readPackage(const std::string& name) {
    return Package::read(DirectoryFiles(QUILLMOOR_PACKAGES).read(name + ".qmp").value());
}

class Tables : public testing::TestWithParam<int> {
protected:
    Tables() {
        library.add(package);
        library.add(readPackage("Kestrove_CUI"));
    }

    bool hasText(std::string_view prefix, std::string_view name) const {
        return library.text(std::string(prefix).append(name), languages.front()).has_value();
    }

    Clip make(std::string_view className) {
        const Symbol symbol = package.getClass(className);
        return symbol ? stage.root().add(symbol) : Clip();
    }

    Clip shown(std::string_view view) {
        const Clip gameMc = make("gameMc");
        gameMc.gotoAndStop(view);
        return gameMc;
    }

    /// Whether the path's first clip is in the view; the rest may come and go with that clip's frames.
    bool isIn(std::string_view view, std::string_view path) {
        return static_cast<bool>(shown(view).find(path.substr(0, path.find('.'))));
    }

    void checkPicture(std::string_view name) {
        EXPECT_TRUE(hasText("hint_", name) || make("hints").hasLabel(name)) << "the hint " << name;
    }

    void check(const HintTable& table, const View& view) {
        for (const HintRule& rule : table)
            check(rule.hint, view);
    }

    void check(const Hint& hint, const View& view) {
        using Kind = Hint::Kind;
        if (hint.kind == Kind::freeMark || hint.kind == Kind::spotHere) {
            EXPECT_TRUE(isIn(hint.view.empty() ? view.label : hint.view, hint.name))
                << "a mark on " << hint.name;
        } else if (hint.kind == Kind::spotInScene) {
            EXPECT_TRUE(hint.view.empty() ? level.findSpot(hint.number) != nullptr
                                          : isIn(hint.view, hint.name))
                << "spot " << hint.number;
        } else if (hint.kind == Kind::item) {
            EXPECT_TRUE(level.findItem(hint.number)) << "item " << hint.number;
        } else if (hint.kind == Kind::picture) {
            checkPicture(hint.name);
        }
        check(hint.rules, view);
    }

    const LevelDefinition& level = *findLevel(GetParam());
    const Package package = readPackage("QM_" + std::to_string(GetParam()));
    Library library;
    Stage stage;
};

TEST_P(Tables, NameOnlyWhatThePackageHas) {
    EXPECT_EQ(level.number, GetParam());
    for (const Item& item : level.items) {
        EXPECT_TRUE(hasText("item_", item.name)) << item.name;
        EXPECT_LE(item.id, make("items").frameCount());
        EXPECT_TRUE(item.innerView.empty() || level.findView(item.innerView)) << item.innerView;
    }

    for (const View& view : level.views) {
        SCOPED_TRACE(view.label);
        EXPECT_EQ(shown(view.label).label(), view.label);
        EXPECT_TRUE(view.back.empty() || level.findView(view.back)) << view.back;
        EXPECT_TRUE(view.wayOut.empty() || isIn(view.label, view.wayOut)) << view.wayOut;
        for (const TapMessage& rule : view.messages) {
            EXPECT_TRUE(isIn(view.label, rule.clip)) << rule.clip;
            EXPECT_TRUE(hasText("message_", rule.message)) << rule.message;
        }
        if (view.puzzle)
            checkPicture(view.puzzle->rules);
        check(view.hints, view);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Tables, testing::ValuesIn(levelNumbers()),
                         testing::PrintToStringParamName());

TEST(CommonInterface, DefinesEveryClassThatALevelMayAskFor) {
    const Package common = readPackage("Kestrove_CUI");
    for (const char* name : {"Sharepop",    "BtnLoad",        "playbtn",    "TitleMc",    "fadein",
                             "fGamePlayUI", "invUI",          "inv_mc",     "HScrollbar", "PauseUI",
                             "gameZoom",    "Settings_panel", "ObjPanel",   "Hintpanel",  "Hand_mc",
                             "RHintani_mc", "RHintani_mc1",   "skippanel",  "Puzzleskip", "fgameCong",
                             "btnskip",     "btnvideo",       "PuzzleBase", "Videoskip",  "Sparkle_mc"})
        EXPECT_TRUE(common.getClass(name)) << name;
}

} // namespace
} // namespace qm
