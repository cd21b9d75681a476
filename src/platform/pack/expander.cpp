#include "platform/pack/expander.hpp"

#include "platform/pack/opacity.hpp"
#include "platform/pack/scanner.hpp"
#include "platform/pack/vocabulary.hpp"

#include <algorithm>

namespace qm::pack {
namespace fs = std::filesystem;
namespace {

constexpr int deepestNesting = 100;
constexpr int mostRepeats = 2000;
constexpr std::string_view idPrefix = "def-";

bool isAnyOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::count(words, word) > 0;
}

/// Such elements show nothing where they stand.
bool isOnlyReferredTo(const Element& element) {
    return isAnyOf(element.tag, {"defs", "symbol", "linearGradient", "radialGradient", "pattern", "clipPath",
                                 "mask", "filter", "marker", "title", "desc"});
}

void index(const Element& element, std::map<std::string, const Element*, std::less<>>& byId) {
    if (!element.tag.empty() && !isArtElement(element.tag))
        throw SourceError(element.where, '<' + element.tag + "> is not part of the format");
    for (const auto& [name, value] : element.attributes)
        if (!isClipAttribute(name) && !name.starts_with("xmlns") && name != "xlink:href" &&
            !isArtAttribute(name))
            throw SourceError(element.where, "the attribute " + name + " is not part of the format");
    if (const auto id = element.get("id"); id && !byId.emplace(*id, &element).second)
        throw SourceError(element.where, "the id \"" + *id + "\" is used twice");
    for (const Element& child : element.children)
        index(child, byId);
}

struct Repeat {
    std::string counter = "n";
    int first = 1;
    int last = 1;
};

Repeat parseRepeat(std::string_view text) {
    Repeat repeat;
    if (const auto equals = text.find('='); equals != text.npos) {
        repeat.counter = text.substr(0, equals);
        text.remove_prefix(equals + 1);
    }
    if (const auto dots = text.find(".."); dots != text.npos) {
        repeat.first = static_cast<int>(parseNumber(text.substr(0, dots)));
        text.remove_prefix(dots + 2);
    }
    repeat.last = static_cast<int>(parseNumber(text));
    if (repeat.last - repeat.first >= mostRepeats)
        throw ValueError("too many repeats");
    return repeat;
}

void appendTransform(Element& element, const std::optional<std::string>& inner) {
    if (inner)
        element.attributes["transform"] += *inner;
}

} // namespace

Expander::Expander(const fs::path& assets) : assets_(fs::absolute(assets).lexically_normal()) {}

const Expander::Document& Expander::document(const fs::path& file) {
    const fs::path normal = fs::absolute(file).lexically_normal();
    if (const auto known = documents_.find(normal); known != documents_.end())
        return known->second;
    if (normal.lexically_relative(assets_).string().starts_with(".."))
        throw ValueError(normal.string() + " lies outside the assets");
    Element root = parseSvgFile(normal);
    Document& added = documents_[normal];
    added.root = std::move(root);
    index(added.root, added.byId);
    return added;
}

const Element& Expander::source(const fs::path& file) {
    return document(file).root;
}

const Element& Expander::resolve(std::string_view reference, const fs::path& from) {
    const auto hash = reference.find('#');
    const Document& target = document(hash == 0 ? from : from.parent_path() / reference.substr(0, hash));
    if (hash == reference.npos)
        return target.root;
    const auto found = target.byId.find(reference.substr(hash + 1));
    if (found == target.byId.end())
        throw ValueError("broken reference \"" + std::string(reference) + '"');
    return *found->second;
}

Element Expander::expand(const Element& element) {
    Element holder{.tag = "g", .where = element.where};
    appendExpanded(element, {}, holder);
    return holder.children.size() == 1 ? std::move(holder.children.front()) : holder;
}

void Expander::appendExpanded(const Element& element, const Scope& scope, Element& parent) {
    try {
        if (scope.depth > deepestNesting)
            throw ValueError("this is nested too deeply, or refers to itself");
        const bool inClipPath = parent.tag == "clipPath";
        const auto repeated = element.get("clip:repeat");
        if (!repeated)
            return parent.children.push_back(expandOnce(element, scope, inClipPath));

        const Repeat repeat = parseRepeat(fillIn(*repeated, scope.variables));
        for (int count = repeat.first; count <= repeat.last; ++count) {
            Scope counted = scope;
            counted.variables[repeat.counter] = counted.overrides[repeat.counter] = std::to_string(count);
            parent.children.push_back(expandOnce(element, std::move(counted), inClipPath));
        }
    } catch (const ValueError& error) {
        throw SourceError(element.where, error.what());
    }
}

Element Expander::expandOnce(const Element& element, Scope scope, bool inClipPath) {
    ++scope.depth;
    for (const std::string& assignment : split(element.get("clip:with").value_or(""), ' ')) {
        const auto equals = assignment.find('=');
        if (equals == assignment.npos)
            throw ValueError("clip:with takes name=value, not \"" + assignment + '"');
        const std::string name = assignment.substr(0, equals);
        if (!scope.overrides.contains(name))
            scope.variables[name] = scope.overrides[name] =
                fillIn(assignment.substr(equals + 1), scope.variables);
    }

    const bool isRoot = isAnyOf(element.tag, {"svg", "symbol"});
    Element result{.tag = isRoot ? "g" : element.tag,
                   .text = fillIn(element.text, scope.variables),
                   .where = element.where};
    for (const auto& [name, value] : element.attributes) {
        const bool spent =
            isAnyOf(name, {"id", "clip:class", "clip:repeat", "clip:with"}) || name.starts_with("xmlns");
        if (!spent && !(isRoot && isAnyOf(name, {"viewBox", "width", "height"})))
            result.attributes[name == "xlink:href" ? "href" : name] =
                withDefinitions(fillIn(value, scope.variables), element, scope);
    }
    // An empty value is how a template leaves one of our attributes out.
    std::erase_if(result.attributes,
                  [](const auto& entry) { return isClipAttribute(entry.first) && entry.second.empty(); });

    if (result.tag == "use")
        return expandUse(std::move(result), scope, inClipPath);
    if (const auto reference = result.get("href"))
        result.attributes["href"] = define(*reference, element, scope);

    scope.overrides.clear();
    for (const Element& child : element.children)
        if (!isOnlyReferredTo(child))
            appendExpanded(child, scope, result);
    return result;
}

Element Expander::expandUse(Element use, const Scope& scope, bool inClipPath) {
    const Element& target = resolve(use.take("href").value_or("#"), use.where.file);
    const auto x = use.take("x");
    const auto y = use.take("y");
    if (x || y)
        appendTransform(use, "translate(" + x.value_or("0") + ' ' + y.value_or("0") + ')');
    use.tag = inClipPath ? "clipPath" : "g";
    appendExpanded(target, scope, use);
    if (use.children.size() != 1)
        return use;

    Element& content = use.children.front();
    if (inClipPath) {
        // A clip path holds no groups, so the shape stands in for the whole.
        appendTransform(use, content.take("transform"));
        content.attributes.merge(use.attributes);
        return std::move(content);
    }
    const bool isField = content.get("clip:box").has_value();
    if (isField && use.isClip()) {
        appendTransform(use, content.take("transform"));
        for (const auto& [name, value] : use.attributes)
            content.attributes[name] = value;
        return std::move(content);
    }
    if (content.tag == "g" && content.isClip()) {
        appendTransform(use, content.take("transform"));
        for (const auto& [name, value] : Attributes(content.attributes))
            if (isClipAttribute(name) || (name == "opacity" && !use.get(name))) {
                use.attributes.emplace(name, value);
                content.attributes.erase(name);
            }
    }
    return use;
}

/// Ids come from content, so that equal definitions are one, and those of different files cannot clash.
std::string Expander::define(std::string_view reference, const Element& from, const Scope& scope) {
    Element holder;
    appendExpanded(resolve(reference, from.where.file), {.variables = scope.variables, .depth = scope.depth},
                   holder);
    if (holder.children.size() != 1 || holder.holdsClips())
        throw ValueError('"' + std::string(reference) + "\" must be one element of still art");
    Element& definition = holder.children.front();
    // Definitions stand at the top of a drawing, where nothing is inherited.
    foldOpacityIntoPaint(definition, {});
    const std::string id =
        std::string(idPrefix) + std::to_string(std::hash<std::string>{}(definition.xml()) >> 20);
    definition.attributes["id"] = id;
    definitions_.try_emplace(id, definition.xml());
    return '#' + id;
}

std::string Expander::withDefinitions(std::string value, const Element& from, const Scope& scope) {
    constexpr std::string_view opening = "url(";
    if (!value.starts_with(opening))
        return value;
    const auto length = value.find(')') - opening.size();
    return value.replace(opening.size(), length, define(value.substr(opening.size(), length), from, scope));
}

void Expander::collectDefinitions(std::string_view xml, std::set<std::string_view>& ids) const {
    const std::string mark = '#' + std::string(idPrefix);
    for (auto at = xml.find(mark); at != xml.npos; at = xml.find(mark, at + 1)) {
        const auto found = definitions_.find(xml.substr(at + 1, xml.find_first_of(")\"", at) - at - 1));
        if (found != definitions_.end() && ids.insert(found->first).second)
            collectDefinitions(found->second, ids);
    }
}

std::string Expander::definitionsFor(std::string_view xml) const {
    std::set<std::string_view> ids;
    collectDefinitions(xml, ids);
    std::string definitions;
    for (const std::string_view id : ids)
        definitions += definitions_.find(id)->second;
    return ids.empty() ? "" : "<defs>" + definitions + "</defs>";
}

std::vector<fs::path> Expander::filesRead() const {
    std::vector<fs::path> files;
    for (const auto& [file, content] : documents_)
        files.push_back(file);
    return files;
}

} // namespace qm::pack
