#pragma once

#include "game_test.hpp"

#include <gmock/gmock.h>

namespace qm {

/// A player who has seen the map's intro and holds 100 coins. The services are off, since sign-in and
/// adverts would lay screens of their own over those under test.
class ShellTest : public GameTest {
protected:
    ShellTest() {
        setup.fromLevel = 1;
        setup.options.services = false;
    }

    void beginWithFirstLaunch() { setup.fromLevel = 0; }
    std::string screen() { return device().screen(); }

    /// The sounds that a script plays, and the links that it opens.
    drive::Words soundsOf(std::string_view script) { return textsOf(outputOf(script).sounds); }
    drive::Words linksOf(std::string_view script) { return textsOf(outputOf(script).links); }

private:
    drive::Output outputOf(std::string_view script) {
        device().takeOutput();
        play(script);
        return device().takeOutput();
    }

    static drive::Words textsOf(const List& list) {
        drive::Words texts;
        for (const Value& value : list)
            texts.push_back(value.asText());
        return texts;
    }
};

} // namespace qm
