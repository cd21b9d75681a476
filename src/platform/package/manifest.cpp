#include "platform/package/manifest.hpp"

#include "platform/package/package.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

using Json = nlohmann::json;

constexpr int formatVersion = 1;
constexpr int deepestNesting = 96;
constexpr std::size_t mostValues = 4'000'000;
constexpr double largestNumber = 1e5;
constexpr double largestType = 1000;

void require(bool holds, const char* otherwise) {
    if (!holds)
        throw PackageError(otherwise);
}

// Each structure is an array of its fields. One list of them serves both reading and writing.

auto fields(Point& p) {
    return std::tie(p.x, p.y);
}
auto fields(Rect& r) {
    return std::tie(r.x, r.y, r.width, r.height);
}
auto fields(Matrix& m) {
    return std::tie(m.a, m.b, m.c, m.d, m.e, m.f);
}
auto fields(Polygon& p) {
    return std::tie(p.corners);
}
auto fields(Pose& p) {
    return std::tie(p.offset, p.rotation, p.scale, p.skew, p.alpha);
}
auto fields(Key& k) {
    return std::tie(k.frame, k.pose, k.easing);
}
auto fields(FrameRange& r) {
    return std::tie(r.first, r.last);
}
auto fields(Label& l) {
    return std::tie(l.name, l.frame);
}
auto fields(Drawing& d) {
    return std::tie(d.svg, d.bounds, d.coversStage, d.smooth);
}

auto fields(TextStyle& s) {
    return std::tie(s.box, s.key, s.content, s.language, s.family, s.size, s.bold, s.italic, s.anchor, s.rgb,
                    s.outlineRgb, s.outlineWidth);
}

auto fields(Definition& d) {
    return std::tie(d.name, d.transform, d.alpha, d.pivot, d.area, d.mask, d.input, d.button, d.hidden,
                    d.dims, d.crest, d.shown, d.keys, d.frames, d.labels, d.playback, d.drawing, d.text,
                    d.children);
}

template <typename T>
concept Structure = requires(T& value) {
    fields(value);
};
template <typename T>
concept Optional = requires(T& value) {
    value.has_value();
};
template <typename T>
concept List = requires(T& value) {
    value.emplace_back();
};
template <typename T>
concept Table = requires {
    typename T::mapped_type;
};

template <typename T>
Json write(const T& value) {
    if constexpr (Structure<T>) {
        return std::apply([](const auto&... field) { return Json::array({write(field)...}); },
                          fields(const_cast<T&>(value)));
    } else if constexpr (Optional<T>) {
        return value ? write(*value) : Json();
    } else if constexpr (List<T>) {
        Json list = Json::array();
        for (const auto& entry : value)
            list.push_back(write(entry));
        return list;
    } else if constexpr (Table<T>) {
        Json table = Json::object();
        for (const auto& [key, entry] : value)
            table[key] = write(entry);
        return table;
    } else {
        return value;
    }
}

template <typename T>
void read(const Json& json, T& value) {
    if constexpr (Structure<T>) {
        // Fields added since a package was made are missing from the end of its lists, and keep their
        // first values.
        require(json.is_array(), "a list is expected");
        std::size_t index = 0;
        std::apply(
            [&](auto&... field) { ((index < json.size() ? read(json.at(index++), field) : void()), ...); },
            fields(value));
    } else if constexpr (Optional<T>) {
        if (!json.is_null())
            read(json, value.emplace());
    } else if constexpr (List<T>) {
        for (const Json& entry : json.get_ref<const Json::array_t&>())
            read(entry, value.emplace_back());
    } else if constexpr (Table<T>) {
        for (const auto& [key, entry] : json.get_ref<const Json::object_t&>())
            read(entry, value[key]);
    } else {
        if constexpr (std::is_same_v<T, double> || std::is_same_v<T, int> || std::is_enum_v<T>)
            require(std::abs(json.get<double>()) <= largestNumber, "a number is out of range");
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            require(json.is_number_integer(), "a whole number is expected");
        json.get_to(value);
    }
}

void validate(const Definition& definition, const PackageContent& content) {
    require(definition.drawing >= Definition::noDrawing && definition.drawing < std::ssize(content.drawings),
            "a drawing is missing");
    require(definition.frames >= 0 && std::ranges::is_sorted(definition.keys, {}, &Key::frame) &&
                std::ranges::is_sorted(definition.labels, {}, &Label::frame),
            "a timeline is out of order");
    for (const Label& label : definition.labels)
        require(label.frame >= 1 && label.frame <= definition.frames, "a label lies outside its timeline");
    if (const auto& text = definition.text)
        require(text->size >= 1 && text->size <= largestType && text->outlineWidth <= text->size &&
                    text->size <= 4 * std::min(text->box.width, text->box.height),
                "a text field is out of proportion");
    for (const Definition& child : definition.children)
        validate(child, content);
}

/// Bounds the tree that the parser would build, before it does.
void checkSize(std::string_view text) {
    int depth = 0;
    std::size_t values = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            i += c == '\\';
        else if (c == '[' || c == '{')
            require(++depth <= deepestNesting, "the package is nested too deeply");
        else if (c == ']' || c == '}')
            --depth;
        else if (c == ',')
            require(++values <= mostValues, "the package is too large");
    }
}

} // namespace

PackageContent readManifest(std::string_view text) {
    checkSize(text);
    PackageContent content;
    try {
        const Json json = Json::parse(text);
        require(json.at("format") == formatVersion, "the package is for another version of the game");
        read(json.at("classes"), content.classes);
        read(json.at("drawings"), content.drawings);
        read(json.at("texts"), content.texts);
    } catch (const Json::exception&) {
        throw PackageError("the package's manifest is damaged");
    }
    for (const auto& [name, definition] : content.classes)
        validate(definition, content);
    for (Drawing& drawing : content.drawings)
        drawing.hash = std::hash<std::string>{}(drawing.svg);
    return content;
}

std::string writeManifest(const PackageContent& content) {
    return Json{{"format", formatVersion},
                {"classes", write(content.classes)},
                {"drawings", write(content.drawings)},
                {"texts", write(content.texts)}}
        .dump();
}

} // namespace qm
