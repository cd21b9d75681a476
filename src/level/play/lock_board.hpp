#pragma once

#include "level/rules/scene_object.hpp"

namespace qm {

/// The wheels and the button of a `CodeLock`.
class LockBoard : public Board {
public:
    LockBoard(const BoardSite& site, const CodeLock& lock) : Board(site), lock_(lock) {}

private:
    void setUp() override;
    void clk_fun(int wheel);
    void checkfun_open();

    int wheels() const { return static_cast<int>(lock_.answer.size()); }
    Clip lockButton() const;

    const CodeLock& lock_;
};

} // namespace qm
