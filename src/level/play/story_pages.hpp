#pragma once

namespace qm {

class Play;
struct Story;

/// Lays the story's first page over the view. Its flag is set when the last page is turned or the story is
/// skipped; leaving the view before that forgets the page.
void openStory(Play& play, const Story& story);

} // namespace qm
