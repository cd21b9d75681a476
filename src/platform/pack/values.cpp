#include "platform/pack/values.hpp"

#include "platform/pack/scanner.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qm::pack {
namespace {

constexpr int circleCorners = 48;

/// The numbers of a call such as `rotate(10 20 30)`, after its opening bracket.
class Arguments {
public:
    explicit Arguments(Scanner& scanner) : values_(scanner.numbers()) {
        if (values_.empty())
            scanner.number();
        scanner.expect(")");
    }

    std::size_t count() const { return values_.size(); }
    double at(std::size_t index, double otherwise = 0) const {
        return index < count() ? values_[index] : otherwise;
    }
    Point pair() const { return {at(0), at(1)}; }
    Point scale() const { return {at(0), at(1, at(0))}; }

private:
    std::vector<double> values_;
};

Matrix transformStep(const std::string& name, const Arguments& given) {
    if (name == "translate")
        return Matrix::translation(given.pair());
    if (name == "scale")
        return Matrix::scaling(given.scale().x, given.scale().y);
    if (name == "rotate")
        return Pose{.rotation = given.at(0)}.about({given.at(1), given.at(2)});
    if (name == "skewX")
        return Matrix::skewing(given.at(0), 0);
    if (name == "skewY")
        return Matrix::skewing(0, given.at(0));
    if (name == "matrix")
        return {given.at(0), given.at(1), given.at(2), given.at(3), given.at(4), given.at(5)};
    throw ValueError("unknown transform \"" + name + '"');
}

void setPosePart(Pose& pose, const std::string& name, const Arguments& given) {
    if (name == "rotate" && given.count() > 1)
        throw ValueError("a key turns about clip:pivot, so its rotate() takes only the angle");
    if (name == "translate")
        pose.offset = given.pair();
    else if (name == "rotate")
        pose.rotation = given.at(0);
    else if (name == "scale")
        pose.scale = given.scale();
    else if (name == "skew")
        pose.skew = given.pair();
    else if (name == "opacity")
        pose.alpha = given.at(0);
    else
        throw ValueError("a key cannot do \"" + name + '"');
}

int parseFrame(std::string_view text, const Definition& timeline) {
    if (const auto labelled = timeline.frameOf(text))
        return *labelled;
    if (!Scanner(text).atNumber())
        throw ValueError("the timeline around it has no label \"" + std::string(text) + '"');
    const auto frame = static_cast<int>(std::lround(parseNumber(text)));
    if (frame < 1 || frame > timeline.frames)
        throw ValueError("the timeline around it has no frame " + std::string(text));
    return frame;
}

Key parseKey(std::string_view text, const Definition& timeline) {
    const auto space = std::min(text.find(' '), text.size());
    Key key{.frame = parseFrame(text.substr(0, space), timeline)};
    for (Scanner scanner(text.substr(space)); !scanner.atEnd();) {
        const std::string name = scanner.word();
        if (scanner.accept("("))
            setPosePart(key.pose, name, Arguments(scanner));
        else
            key.easing = parseChoice<Easing>(name, {{"smooth", Easing::smooth},
                                                    {"linear", Easing::linear},
                                                    {"in", Easing::in},
                                                    {"out", Easing::out},
                                                    {"back", Easing::back},
                                                    {"hold", Easing::hold}});
    }
    return key;
}

} // namespace

Matrix parseTransform(std::string_view text) {
    Matrix whole;
    for (Scanner scanner(text); !scanner.atEnd();) {
        const std::string name = scanner.word();
        scanner.expect("(");
        whole = whole * transformStep(name, Arguments(scanner));
    }
    return whole;
}

Point parsePoint(std::string_view text) {
    Scanner scanner(text);
    const Point point{scanner.number(), scanner.number()};
    scanner.expectEnd();
    return point;
}

Polygon parseShape(std::string_view text) {
    Scanner scanner(text);
    const std::vector<double> values = scanner.numbers();
    scanner.expectEnd();
    if (values.size() == 4)
        return Polygon::of({values[0], values[1], values[2], values[3]});

    Polygon shape;
    if (values.size() == 3) {
        for (int i = 0; i < circleCorners; ++i)
            shape.corners.push_back(Point{values[0], values[1]} +
                                    Matrix::rotation(360.0 * i / circleCorners)(Point{values[2], 0}));
    } else if (values.size() >= 6 && values.size() % 2 == 0) {
        for (std::size_t i = 0; i < values.size(); i += 2)
            shape.corners.push_back({values[i], values[i + 1]});
    } else {
        throw ValueError("a shape is \"x y width height\", \"x y radius\" or three or more points");
    }
    return shape;
}

std::uint32_t parseColour(std::string_view text) {
    const std::string digits = text.size() == 4
                                   ? std::string{text[1], text[1], text[2], text[2], text[3], text[3]}
                                   : std::string(text.substr(text.empty() ? 0 : 1));
    std::uint32_t rgb = 0;
    if (!text.starts_with('#') || digits.size() != 6 ||
        *std::from_chars(digits.data(), digits.data() + 6, rgb, 16).ptr)
        throw ValueError("a text's colour is #rrggbb, not \"" + std::string(text) + '"');
    return rgb;
}

std::vector<Label> parseLabels(std::string_view text) {
    std::vector<Label> labels;
    for (const std::string& entry : split(text, ' ')) {
        const auto equals = entry.find('=');
        const int previous = labels.empty() ? 0 : labels.back().frame;
        Label label{entry.substr(0, equals),
                    equals == entry.npos ? previous + 1 : int(parseNumber(entry.substr(equals + 1)))};
        if (label.frame <= previous || std::ranges::count(labels, label.name, &Label::name) > 0)
            throw ValueError("the label \"" + label.name + "\" is repeated or out of order");
        labels.push_back(std::move(label));
    }
    return labels;
}

std::vector<FrameRange> parseShown(std::string_view text, const Definition& timeline) {
    std::vector<FrameRange> ranges;
    for (const std::string& entry : split(text, ' ')) {
        const auto dash = entry.find('-');
        const std::string first = entry.substr(0, dash);
        const std::string last = dash == entry.npos ? first : entry.substr(dash + 1);
        ranges.push_back({first.empty() ? 1 : parseFrame(first, timeline),
                          last.empty() ? timeline.frames : parseFrame(last, timeline)});
    }
    return ranges;
}

std::vector<Key> parseKeys(std::string_view text, const Definition& timeline) {
    std::vector<Key> keys;
    for (const std::string& entry : split(text, ';'))
        keys.push_back(parseKey(entry, timeline));
    if (!std::ranges::is_sorted(keys, {}, &Key::frame))
        throw ValueError("the keys are out of order");
    return keys;
}

} // namespace qm::pack
