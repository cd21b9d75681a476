#pragma once

#include "level/common_code.hpp"

#include <memory>

namespace qm {

/// Makes help callbacks that do nothing once their maker is gone, for an answer may come at any time.
class HelpAnswers {
public:
    /// `action` runs if the help is granted.
    LevelHelp::Callback ifGranted(std::function<void()> action) const {
        return [token = std::weak_ptr(token_), action = std::move(action)](bool granted) {
            if (granted && !token.expired())
                action();
        };
    }

private:
    std::shared_ptr<bool> token_ = std::make_shared<bool>();
};

} // namespace qm
