#include "levels/level09/stroke.hpp"

#include <algorithm>

namespace qm::level09 {

void Stroke::tap(int dot) {
    if (trail.empty()) {
        if (dot == start)
            trail.push_back(dot);
        return;
    }

    const auto line = std::ranges::find_if(lines, [&](const auto& ends) {
        return ends == std::pair(pen(), dot) || ends == std::pair(dot, pen());
    });
    if (line != lines.end() && drawn.insert(static_cast<int>(line - lines.begin()) + 1).second) {
        trail.push_back(dot);
    } else {
        trail.clear();
        drawn.clear();
    }
}

int Stroke::dotCount() const {
    int count = 0;
    for (const auto& [from, to] : lines)
        count = std::max({count, from, to});
    return count;
}

} // namespace qm::level09
