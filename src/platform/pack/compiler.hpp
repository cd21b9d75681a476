#pragma once

#include "platform/pack/expander.hpp"
#include "platform/package/definition.hpp"

#include <unordered_map>

namespace qm::pack {

/// Parts expanded SVG into a tree of definitions and the runs of still art between them.
/// Throws `SourceError`.
class Compiler {
public:
    Compiler(Expander& expander, PackageContent& content) : expander_(expander), content_(content) {}

    /// Adds every element of the file that has a `clip:class`.
    void addClassesOf(const std::filesystem::path& file);
    /// Adds one element of a file as a class.
    void addClass(const std::string& name, const Element& element);
    /// Finds the bounds of all drawings. Call it last.
    void measureDrawings();
    /// The entries of the text table that the art names, and where it first does.
    const std::map<std::string, Where>& textsNamed() const { return textsNamed_; }

private:
    /// What an element inherits from those around it.
    struct Context {
        Attributes style;
        const Definition* timeline = nullptr;
        std::optional<Matrix> toStage = Matrix(); ///< nothing once the art moves something around it
    };

    /// The clip that is being filled, and the still art that has gathered since its last child.
    struct Filling {
        Definition& definition;
        std::string run;
    };

    struct Origin {
        Where where;
        std::vector<std::optional<Matrix>> places; ///< the `toStage` of each use
    };

    Definition compile(Element element, Context context);
    void addContent(Element element, const Context& context, const Matrix& placement, Filling& filling);
    void endRun(Filling& filling, const Where& where, const Context& context);
    TextStyle textField(Element& element, const Attributes& style);

    Expander& expander_;
    PackageContent& content_;
    std::unordered_map<std::string, int> drawingNumbers_;
    std::vector<Origin> origins_; ///< of each drawing
    std::map<std::string, Where> textsNamed_;
};

} // namespace qm::pack
