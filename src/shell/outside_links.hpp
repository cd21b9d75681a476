#pragma once

#include "level/common_code.hpp"

namespace qm {

struct Host;

/// The pages and addresses outside the game that its buttons lead to.
class OutsideLinks {
public:
    explicit OutsideLinks(const Host& host) : host_(host) {}

    /// Opens the game's own store page.
    void rateusFun() const;
    void contact(Contact way) const;
    /// Opens an empty mail to the maker.
    void writeToMaker() const;
    void openWalkthroughPage(int level) const;

private:
    const Host& host_;
};

} // namespace qm
