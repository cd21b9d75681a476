#pragma once

#include "level/common_code.hpp"

namespace qm {

class Library;
struct Host;

/// The pages and addresses outside the game that its buttons lead to.
class OutsideLinks {
public:
    OutsideLinks(const Host& host, const Library& texts) : host_(host), texts_(texts) {}

    /// Opens the game's own store page.
    void rateusFun() const;
    void contact(Contact way) const;
    /// Opens an empty mail to the maker.
    void writeToMaker() const;
    void openWalkthroughPage(int level) const;

private:
    void EmailXol1c() const;

    const Host& host_;
    const Library& texts_;
};

} // namespace qm
