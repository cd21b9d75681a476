#pragma once

#include "drive/session.hpp"
#include "drive/sight.hpp"

#include <gmock/gmock.h>

namespace qm {

/// A game under test, with short ways to ask what a player sees and hears.
class Game : public drive::Session {
public:
    explicit Game(drive::Setup setup = {}) : Session(withoutServices(std::move(setup))) {}
    /// A player who has completed the levels below this one.
    explicit Game(int fromLevel) : Game(drive::Setup{.fromLevel = fromLevel}) {}

    std::string screen() { return device().screen(); }
    bool shows(std::string_view names) { return bool(drive::findVisible(device().stage().root(), names)); }
    Clip clip(std::string_view names) { return drive::requireVisible(device().stage().root(), names); }

    /// The sounds that a script plays, and the links that it opens.
    drive::Words soundsOf(std::string_view script) { return textsOf(outputOf(script).sounds); }
    drive::Words linksOf(std::string_view script) { return textsOf(outputOf(script).links); }

private:
    /// Sign-in and adverts would lay screens of their own over those under test.
    static drive::Setup withoutServices(drive::Setup setup) {
        setup.options.services = false;
        return setup;
    }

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
