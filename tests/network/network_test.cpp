#include "loopback.hpp"
#include "platform/display/stage.hpp"
#include "platform/network/reachability_monitor.hpp"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;

class Http : public testing::Test {
protected:
    void drain() {
        while (network.pending()) {
            network.wait(100ms);
            network.poll();
        }
    }

    Response fetch(Request request) {
        std::vector<Response> answers;
        request.onDone = [&](Response response) { answers.push_back(std::move(response)); };
        const Transfer transfer = network.get(std::move(request));
        EXPECT_TRUE(answers.empty());
        drain();
        network.poll();
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    Loopback server;
    Network network;
};

TEST_F(Http, FollowsARedirectToTheBody) {
    const Response response = fetch({.address = server.address("/moved"), .sizeLimit = 5});
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "hello");
}

TEST_F(Http, EveryKindOfTroubleIsAFailureWithoutABody) {
    const Request requests[] = {
        {.address = ""},
        {.address = "file:///etc/passwd"},
        {.address = server.address("/to-file")},
        {.address = server.address("/missing")},
        {.address = server.address("/cut")},
        {.address = server.address("/hello"), .sizeLimit = 4},
        {.address = server.address("/silent"), .timeLimit = 50ms},
    };
    for (const Request& request : requests) {
        const Response response = fetch(request);
        EXPECT_FALSE(response.ok()) << request.address;
        EXPECT_EQ(response.body, "") << request.address;
    }
}

TEST_F(Http, ReportsProgressWhileTheServerHoldsBack) {
    std::vector<double> shares;
    const auto note = [&](double share) {
        shares.push_back(share);
        server.release();
    };
    EXPECT_EQ(fetch({.address = server.address("/halting"), .onProgress = note}).body.size(),
              Loopback::bodySize);
    EXPECT_THAT(shares, ElementsAre(0.5));
}

TEST_F(Http, ACallbackMayCancelAndStartRequests) {
    const auto unexpected = [](const Response&) { ADD_FAILURE() << "a cancelled request was answered"; };
    std::string body;
    Transfer own;
    std::vector<Transfer> others;
    own = network.get({.address = "", .onDone = [&](const Response&) {
                           others.clear();
                           own = network.get({server.address("/hello"),
                                              [&](const Response& response) { body = response.body; }});
                       }});
    others.push_back(network.get({"", unexpected}));
    others.push_back(network.get({server.address("/silent"), unexpected}));
    drain();
    EXPECT_EQ(body, "hello");
}

TEST_F(Http, TheMonitorReportsItsFirstFindingAndThenOnlyChanges) {
    Stage stage;
    std::vector<bool> reports;
    ReachabilityMonitor monitor(stage, network, server.address("/switch"));
    monitor.start([&](bool reachable) { reports.push_back(reachable); });
    for (const bool up : {true, true, false, false, true}) {
        server.up = up;
        drain();
        stage.advanceTo(stage.now() + 2min);
    }
    EXPECT_THAT(reports, ElementsAre(true, false, true));
}

} // namespace
} // namespace qm
