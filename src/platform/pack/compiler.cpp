#include "platform/pack/compiler.hpp"

#include "platform/pack/opacity.hpp"
#include "platform/pack/scanner.hpp"
#include "platform/pack/values.hpp"
#include "platform/paint/svg.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace qm::pack {
namespace {

constexpr int measuringThreads = 3;

bool isInherited(std::string_view name) {
    return !isClipAttribute(name) && name != "transform" && name != "opacity" && !isGroupEffect(name);
}

void inherit(Attributes& style, const Element& element) {
    for (const auto& [name, value] : element.attributes)
        if (isInherited(name))
            style[name] = value;
}

/// The style that an element has from its ancestors in its own file.
std::optional<Attributes> styleAround(const Element& wanted, const Element& within, Attributes style) {
    if (&within == &wanted)
        return style;
    for (const auto& [name, value] : within.attributes)
        if (name.starts_with("stroke") || name.starts_with("fill") || name.starts_with("font") ||
            name == "text-anchor")
            style[name] = value;
    for (const Element& child : within.children)
        if (auto found = styleAround(wanted, child, style))
            return found;
    return std::nullopt;
}

void findClasses(const Element& element, std::vector<const Element*>& found) {
    if (element.get("clip:class"))
        found.push_back(&element);
    for (const Element& child : element.children)
        findClasses(child, found);
}

std::string matrixText(const Matrix& m) {
    std::string text = "matrix(";
    for (const double value : {m.a, m.b, m.c, m.d, m.e, m.f})
        text += std::to_string(value) + ' ';
    text.back() = ')';
    return text;
}

std::optional<Matrix> moved(const std::optional<Matrix>& toStage, const Matrix& by) {
    return toStage ? std::optional(*toStage * by) : std::nullopt;
}

/// Where a drawing is a backdrop in every place that it is used, what it spills over the stage's edges is
/// never seen.
Rect withoutSpill(const Rect& bounds, const std::vector<std::optional<Matrix>>& places) {
    constexpr Rect stage{0, 0, stageWidth, stageHeight};
    Rect seen;
    for (const auto& toStage : places) {
        const Rect within = toStage ? toStage->inverted()(stage) : Rect();
        if (within.empty() || bounds.united(within) != bounds)
            return bounds;
        seen = seen.united(within.roundedOut());
    }
    return seen;
}

bool parseFlag(const std::optional<std::string>& text) {
    return text && parseChoice<bool>(*text, {{"true", true}, {"false", false}});
}

void readPlace(Element& element, Definition& clip) {
    clip.name = element.take("clip:name").value_or("");
    clip.transform = parseTransform(element.take("transform").value_or(""));
    clip.alpha = parseNumber(element.take("opacity").value_or("1"));
    clip.pivot = parsePoint(element.take("clip:pivot").value_or("0 0"));
    clip.hidden = parseFlag(element.take("clip:hidden"));
    clip.button = parseFlag(element.take("clip:button"));
    clip.dims = parseFlag(element.take("clip:dims"));
    clip.crest = parseFlag(element.take("clip:crest"));
    clip.input =
        parseChoice<Input>(element.take("clip:input").value_or("on"), {{"on", Input::on},
                                                                       {"off", Input::off},
                                                                       {"self", Input::selfOnly},
                                                                       {"children", Input::childrenOnly}});
    if (const auto mask = element.take("clip:mask"))
        clip.mask = parseShape(*mask);

    const auto number = [&](std::string_view name) { return parseNumber(element.get(name).value_or("0")); };
    if (const auto area = element.take("clip:area"))
        clip.area = parseShape(*area);
    else if (element.tag == "rect" && !clip.name.empty())
        clip.area = Polygon::of({number("x"), number("y"), number("width"), number("height")});
}

void readTimelines(Element& element, Definition& clip, const Definition* around) {
    const auto shown = element.take("clip:shown");
    const auto keys = element.take("clip:keys");
    if ((shown || keys) && !around)
        throw ValueError(
            "clip:shown and clip:keys need clip:frames or clip:labels on an element around them");
    if (shown)
        clip.shown = parseShown(*shown, *around);
    if (keys)
        clip.keys = parseKeys(*keys, *around);

    clip.labels = parseLabels(element.take("clip:labels").value_or(""));
    clip.frames = std::max(static_cast<int>(parseNumber(element.take("clip:frames").value_or("0"))),
                           clip.labels.empty() ? 0 : clip.labels.back().frame);
    clip.playback =
        parseChoice<Playback>(element.take("clip:play").value_or("no"),
                              {{"no", Playback::still}, {"once", Playback::once}, {"loop", Playback::loop}});
}

} // namespace

void Compiler::addClassesOf(const std::filesystem::path& file) {
    std::vector<const Element*> classes;
    findClasses(expander_.source(file), classes);
    for (const Element* element : classes)
        addClass(element->attributes.at("clip:class"), *element);
}

void Compiler::addClass(const std::string& name, const Element& element) {
    if (content_.classes.contains(name))
        throw SourceError(element.where, "the class \"" + name + "\" is defined twice");
    const auto style = styleAround(element, expander_.source(element.where.file), {});
    content_.classes[name] = compile(expander_.expand(element), {.style = style.value_or(Attributes())});
}

Definition Compiler::compile(Element element, Context context) try {
    Definition clip;
    readPlace(element, clip);
    readTimelines(element, clip, context.timeline);
    if (element.get("clip:box")) {
        inherit(context.style, element);
        clip.text = textField(element, context.style);
    }
    for (const auto& [name, value] : element.attributes)
        if (isClipAttribute(name))
            throw ValueError(name + " means nothing here");
    if (clip.text)
        return clip;

    if (clip.hasTimeline())
        context.timeline = &clip;
    context.toStage = clip.keys.empty() ? moved(context.toStage, clip.transform) : std::nullopt;
    const Where where = element.where;
    Filling filling{clip};
    addContent(std::move(element), context, {}, filling);
    endRun(filling, where, context);
    return clip;
} catch (const ValueError& error) {
    throw SourceError(element.where, error.what());
}

/// Groups that only hold clips dissolve into the clip around them, so that runs of still art stay whole.
void Compiler::addContent(Element element, const Context& context, const Matrix& placement,
                          Filling& filling) {
    if (!element.isClip() && !element.holdsClips()) {
        Attributes wrapping = context.style;
        if (placement != Matrix())
            wrapping["transform"] = matrixText(placement);
        if (!element.tag.empty()) {
            foldOpacityIntoPaint(element, context.style);
            filling.run += openingTag("g", wrapping) + element.xml() + "</g>";
        }
        return;
    }
    if (element.isClip() || element.get("opacity")) {
        endRun(filling, element.where, context);
        Context within = context;
        within.toStage = moved(context.toStage, placement);
        Definition& child = filling.definition.children.emplace_back(compile(std::move(element), within));
        child.transform = placement * child.transform;
        return;
    }

    if (element.tag != "g" || hasGroupEffect(element))
        throw SourceError(element.where, "this cannot hold clips; in place of clip-path, use clip:mask");
    Context within = context;
    inherit(within.style, element);
    Matrix inner;
    try {
        inner = placement * parseTransform(element.get("transform").value_or(""));
    } catch (const ValueError& error) {
        throw SourceError(element.where, error.what());
    }
    for (Element& child : element.children)
        addContent(std::move(child), within, inner, filling);
}

void Compiler::endRun(Filling& filling, const Where& where, const Context& context) {
    if (filling.run.empty())
        return;
    const std::string run = std::exchange(filling.run, {});
    const std::string svg = expander_.definitionsFor(run) + run;
    const auto [entry, isNew] = drawingNumbers_.try_emplace(svg, static_cast<int>(content_.drawings.size()));
    if (isNew) {
        content_.drawings.push_back({.svg = svg, .hash = std::hash<std::string>{}(svg)});
        origins_.push_back({where});
    }
    origins_[entry->second].places.push_back(context.toStage);

    Definition& clip = filling.definition;
    (clip.children.empty() ? clip : clip.children.emplace_back()).drawing = entry->second;
}

TextStyle Compiler::textField(Element& element, const Attributes& style) {
    const auto styled = [&](std::string_view name, std::string_view otherwise) {
        const auto found = style.find(name);
        return std::string(found == style.end() ? otherwise : found->second);
    };
    TextStyle field{.box = parseShape(element.take("clip:box").value_or("")).bounds(),
                    .key = element.take("clip:text").value_or(""),
                    .language = element.take("clip:language").value_or("")};
    for (const Element& piece : element.children)
        field.content += piece.text;
    if (!field.key.empty())
        textsNamed_.emplace(field.key, element.where);
    if (!field.language.empty() && !findLanguage(field.language))
        throw ValueError("no language is called \"" + field.language + '"');

    const std::string weight = styled("font-weight", "normal");
    field.family = styled("font-family", field.family);
    field.size = parseNumber(styled("font-size", "24"));
    field.bold = weight == "bold" || (Scanner(weight).atNumber() && parseNumber(weight) >= 600);
    field.italic = styled("font-style", "normal") == "italic";
    field.rgb = parseColour(styled("fill", "#000"));
    field.anchor = parseChoice<TextAnchor>(
        styled("text-anchor", "middle"),
        {{"start", TextAnchor::start}, {"middle", TextAnchor::middle}, {"end", TextAnchor::end}});
    if (const auto outline = split(element.take("clip:outline").value_or(""), ' '); !outline.empty()) {
        field.outlineRgb = parseColour(outline.front());
        field.outlineWidth = parseNumber(outline.back());
    }
    return field;
}

void Compiler::measureDrawings() {
    auto& drawings = content_.drawings;
    std::vector<std::optional<std::string>> failures(drawings.size());
    {
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> threads(measuringThreads);
        for (std::jthread& thread : threads)
            thread = std::jthread([&] {
                for (std::size_t i = next++; i < drawings.size(); i = next++)
                    failures[i] = measure(drawings[i]);
            });
    }
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        if (const auto& failure = failures[i])
            throw SourceError(origins_[i].where, *failure);
        drawings[i].bounds = withoutSpill(drawings[i].bounds, origins_[i].places);
    }
}

} // namespace qm::pack
