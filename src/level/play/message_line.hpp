#pragma once

#include "level/level_context.hpp"
#include "level/rules/level.hpp"

namespace qm {

/// The plaque on which a level says why nothing happens.
class MessageLine {
public:
    MessageLine(LevelContext& context, const Clip& screen);

    /// Shows the text `message_NAME`, and Wren's face at the frame of the mood. Each call takes the plaque
    /// away two seconds later, whatever it says by then.
    void show(std::string_view name, Mood mood = Mood::puzzled);
    void hide() const { Mtxt_.hide(); }

private:
    LevelContext& context_;
    Clip Mtxt_;
    Timers timers_;
};

} // namespace qm
