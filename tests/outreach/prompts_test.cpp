#include "publisher.hpp"
#include "services/outreach/rating_prompt.hpp"

namespace qm {
namespace {

using Prompts = PublisherTest;

TEST(Rating, IsDueAtFourLevelsAndAtTwoOnceGiven) {
    std::vector<int> due[2];
    for (const bool hasRated : {false, true})
        for (int level = 1; level <= 50; ++level)
            if (isRatingDue(level, hasRated))
                due[hasRated].push_back(level);
    EXPECT_THAT(due[0], ElementsAre(5, 10, 15, 20));
    EXPECT_THAT(due[1], ElementsAre(10, 20));
}

TEST_F(Prompts, TheRatingIsAskedForAgainUntilItIsGiven) {
    setup.fromLevel = 15;
    publishTinyLevel(15);
    const std::string replay = std::string("tap playagnbtn1\n enter 15\n") + solveTinyLevel;
    play("enter 15");
    play(solveTinyLevel);
    EXPECT_THAT(linksOf("settle\n tap ok_btn\n tap RatePanel.closeBtn"), IsEmpty());
    EXPECT_THAT(linksOf(replay + "\n tap loginBtn"), ElementsAre(setup.options.links.store));
    play(replay);
    EXPECT_FALSE(shows("RatePanel"));
    play("kill\n until Title\n expect Rate_Now true");
}

TEST_F(Prompts, TheCarouselSlidesBothWaysAndResumesWhereItWasLeft) {
    const auto controls = [this] {
        std::string shown;
        for (const char* name :
             {"pre", "pre1", "pre2", "nxt", "nxt1", "nxt2", "linkbtn1", "linkbtn2", "linkbtn3"})
            shown += shows(std::string("ConfirmMc.") + name) ? name + std::string(" ") : "";
        return shown;
    };
    const Links& links = setup.options.links;
    EXPECT_THAT(linksOf("until Title\n tap moreGames\n tap linkbtn1"), ElementsAre(links.firstGame));
    EXPECT_EQ(controls(), "nxt nxt1 linkbtn1 ");

    EXPECT_THAT(linksOf("press nxt1\n release\n wait 600\n tap 640 620"), IsEmpty()) << "during the slide";
    EXPECT_EQ(controls(), "pre pre1 nxt nxt2 linkbtn2 ");
    EXPECT_THAT(linksOf("tap linkbtn2\n tap nxt2\n wait 200\n tap closebtn\n tap moreGames\n tap linkbtn3"),
                ElementsAre(links.secondGame, links.maker));
    EXPECT_EQ(controls(), "pre pre2 linkbtn3 ");

    play("tap pre2\n wait 200\n tap pre1\n wait 200");
    EXPECT_EQ(controls(), "nxt nxt1 linkbtn1 ");
}

TEST_F(Prompts, TheMailIsAPercentEncodedFormInThePlayersLanguage) {
    const std::string head = "mailto:support@example.com?cc=team@example.com,levels@example.com,"
                             "quality@example.com&subject=";
    setup.options.version = "1&#?";
    EXPECT_THAT(linksOf("until Title\n tap setting_mc\n tap mailxol"),
                ElementsAre(head +
                            "Regarding%20Issue%2FFeedback&body=Device%20OS%20%3A%20%0D%0A"
                            "Device%20Manufacturer%20%3A%20%0D%0ADevice%20Model%20%3A%20%0D%0A%0D%0A"
                            "Hello%20XOL%2C%0D%0A%0D%0AGame%3A%20Quillmoor%0D%0A"
                            "For%20Version%3A%201%26%23%3F-%2864%29%0D%0A%0D%0A"
                            "Write%20Your%20Issue%20%3A%20%0D%0AFor%20Level%3A%20%0D%0AComment%20%3A%20"));
    EXPECT_THAT(linksOf("tap pribtn\n tap privacy.nxt\n tap ct\n tap cls"), ElementsAre(head + "&body="));
    EXPECT_THAT(
        linksOf("tap LangBtn\n tap l3\n tap close_btn\n tap setting_mc\n tap mailxol"),
        ElementsAre(testing::StartsWith(head + "Probl%C3%A8me%20ou%20commentaire&body=Syst%C3%A8me")));
}

} // namespace
} // namespace qm
