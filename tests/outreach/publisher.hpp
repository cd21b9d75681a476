#pragma once

#include "../network/loopback.hpp"
#include "game_test.hpp"
#include "level/downloadable.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/package/signed_package.hpp"
#include "platform/record/encoding.hpp"
#include "store/settings_record.hpp"

#include <gmock/gmock.h>

namespace qm {

using testing::ElementsAre;
using testing::IsEmpty;

/// A returning player's game, and a publisher's server that has nothing on it yet.
class PublisherTest : public GameTest {
protected:
    static constexpr const char* solveTinyLevel = "tap mc1\n drag 1 mc2\n finish";

    PublisherTest() {
        setup.fromLevel = 1;
        setup.options.services = false;
        setup.options.levelKey = keys.publicKey;
        setup.options.addresses = {.versionList = server.address("/site/versions.xml"),
                                   .promotion = server.address("/site/"),
                                   .levels = server.address("/site/")};
    }

    static std::string fixture(const std::string& name) {
        return DirectoryFiles(FIXTURES).read(name).value();
    }
    static SignedPackage tinyLevel(std::uint32_t number) {
        return {number, levelInterfaceVersion, fixture("QM_13.qmp"),
                fixture("level" + std::to_string(number) + ".so")};
    }

    void publishTinyLevel(int number) {
        server.serve("QM_" + std::to_string(number) + ".qmp", sign(tinyLevel(number), keys.secretKey));
    }

    DirectoryFiles storage() { return DirectoryFiles(device().options().storage); }

    /// Launches the game again, with these values put into its settings file meanwhile.
    void relaunchWith(const Record& values) {
        const Record saved = decodeAmf3(storage().read(SettingsRecord::fileName).value()).asRecord();
        for (const auto& [key, value] : values.members())
            saved.set(key, value);
        storage().replace(SettingsRecord::fileName, encodeAmf3(saved));
        play("kill");
    }

    /// The links that a script opens.
    std::vector<std::string> linksOf(std::string_view script) {
        device().takeOutput();
        play(script);
        std::vector<std::string> links;
        for (const drive::Output output = device().takeOutput(); const Value& link : output.links)
            links.push_back(link.asText());
        return links;
    }

    const KeyPair keys = makeKeyPair();
    Loopback server;
};

} // namespace qm
