#pragma once

#include "level/rules/board.hpp"

#include <string>

namespace qm::level06 {

struct WordLock {
    std::string_view lockarr; ///< the letters of the keys `i1`, `i2`...
    std::string_view answer;
};

/// The typewriter: its keys fill the fields `t1`, `t2`..., and `lock1` tries the word or else wipes it.
class WordBoard : public Board {
public:
    WordBoard(const BoardSite& site, const WordLock& lock) : Board(site), lock_(lock) {}

private:
    void setUp() override;
    void dialfun(char letter);
    void dialansfun();
    void show(std::string word);

    const WordLock& lock_;
    std::string typed_;
};

} // namespace qm::level06
