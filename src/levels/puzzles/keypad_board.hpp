#pragma once

#include "level/rules/board.hpp"

#include <string>

namespace qm {

/// Keys to type a code on.
struct Keypad {
    std::string_view keys; ///< the characters of the keys `i1`, `i2`..., or from `firstKey` on
    std::string_view answer;
    int firstKey = 1;
};

/// Each key puts its character into the next of the fields `t1`, `t2`..., as many as the answer has, and
/// `lock1` tries what they show: the answer opens the lock, and anything else is wiped.
class KeypadBoard : public Board {
public:
    KeypadBoard(const BoardSite& site, const Keypad& keypad) : Board(site), keypad_(keypad) {}

protected:
    /// Runs after a key has put its character in.
    virtual void typed() {}

private:
    void setUp() override;
    void dialfun(char character);
    void dialansfun();
    void show(std::string code);

    const Keypad& keypad_;
    std::string typed_;
};

} // namespace qm
