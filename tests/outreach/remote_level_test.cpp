#include "process.hpp"
#include "publisher.hpp"

#include <cstdlib>

namespace qm {
namespace {

namespace fs = std::filesystem;

class RemoteLevel : public PublisherTest {
protected:
    static constexpr const char* trace = "QUILLMOOR_LEVEL_LINKED";

    RemoteLevel() {
        setup.fromLevel = 13;
        unsetenv(trace);
    }

    static bool codeHasRun() { return std::getenv(trace) != nullptr; }

    void expectRetryPanel() {
        EXPECT_TRUE(shows("refresBtn"));
        EXPECT_EQ(device().level(), 0);
    }

    /// Asks for level 13, of a server that has not got it.
    void reachRetryPanel() {
        EXPECT_THAT(refusal("enter 13"), testing::HasSubstr("game page"));
        expectRetryPanel();
    }
};

TEST_F(RemoteLevel, OneThatTheToolHasSignedIsResumedAndPlayedToItsEnd) {
    const drive::ScratchDirectory folder;
    const std::string tool = builtProgram("quillmoor-sign");
    const std::string secret = folder.path() / "secret.key";
    setup.options.levelKey = Process({tool, "keys", secret}).finish().output.substr(0, 64);
    EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Process({tool, "keys", secret}).finish().status, 1) << "a key is never overwritten";
    Process({tool, "level", "13", FIXTURES "/QM_13.qmp", FIXTURES "/level13.so", secret, folder.path()})
        .finish();
    EXPECT_EQ(fs::status(folder.path() / "QM_13.qmp").permissions() & fs::perms::others_read,
              fs::perms::others_read);
    server.serve("QM_13.qmp", DirectoryFiles(folder.path()).read("QM_13.qmp").value());

    play("enter 13\n tap mc1\n background\n kill\n enter 13\n holds 1\n drag 1 mc2\n finish");
    play("kill\n until Title\n expect completed.Game13 true\n expect LearderValue 13");
    EXPECT_TRUE(codeHasRun());
}

TEST_F(RemoteLevel, NoCodeRunsButWhatWasSignedForThisLevelAndThisGame) {
    const std::string sound = sign(tinyLevel(13), keys.secretKey);
    const auto flipped = [&](std::size_t place) {
        std::string bytes = sound;
        bytes[place] ^= 1;
        return bytes;
    };
    const auto signedWith = [&](auto SignedPackage::*field, auto value) {
        SignedPackage level = tinyLevel(13);
        level.*field = value;
        return sign(level, keys.secretKey);
    };
    const std::pair<const char*, std::string> refused[] = {
        {"empty", ""},
        {"bare art", fixture("QM_13.qmp")},
        {"a stranger's key", sign(tinyLevel(13), makeKeyPair().secretKey)},
        {"changed code", flipped(sound.size() - 1)},
        {"changed art", flipped(200)},
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"another level", sign(tinyLevel(15), keys.secretKey)},
        {"another interface", signedWith(&SignedPackage::interfaceVersion, levelInterfaceVersion + 1)},
        {"damaged art", signedWith(&SignedPackage::archive, "rubbish")},
        {"damaged code", signedWith(&SignedPackage::code, "rubbish")},
    };
    reachRetryPanel();
    for (const auto& [what, bytes] : refused) {
        SCOPED_TRACE(what);
        server.serve("QM_13.qmp", bytes);
        play("tap refresBtn");
        expectRetryPanel();
        ASSERT_FALSE(codeHasRun());
    }

    server.serve("QM_13.qmp", sound);
    play("tap refresBtn\n until start");
    EXPECT_TRUE(codeHasRun());
}

TEST_F(RemoteLevel, WithoutAKeyNoneIsRun) {
    setup.options.levelKey.clear();
    publishTinyLevel(13);
    reachRetryPanel();
    EXPECT_FALSE(codeHasRun());
}

TEST_F(RemoteLevel, ABadServerLeavesThePlayerAWayHome) {
    reachRetryPanel();
    server.redirect("QM_13.qmp", "/cut");
    play("tap refresBtn");
    expectRetryPanel();

    server.redirect("QM_13.qmp", "/halting");
    play("tap refresBtn");
    EXPECT_EQ(frame("LoaderBar1"), 50);
    play("tap homebtn");
    server.release();
    play("wait 500");
    EXPECT_EQ(device().screen(), "gameselection");
    play("kill\n until Title\n expect LearderValue 12\n expect totalCoins 100");
}

} // namespace
} // namespace qm
