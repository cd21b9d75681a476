#pragma once

#include "platform/display/geometry.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qm {

class Renderer;

/// Pictures laid out side by side, for people to look over.
class Sheet {
public:
    struct Outline {
        Rect box; ///< in the picture's pixels
        std::string caption;
    };

    /// Takes a copy of what the renderer has painted. All pictures must be of one size.
    void add(const Renderer& renderer, const std::vector<Outline>& outlines = {});
    std::size_t size() const { return pictures_.size(); }
    /// Shrinks the pictures as far as it takes to keep within `mostWidth`. Throws `std::runtime_error`.
    void writePng(const std::filesystem::path& file, int columns, int mostWidth = 1920) const;

private:
    struct Page;
    std::vector<std::shared_ptr<Page>> pictures_;
};

} // namespace qm
