#include "level/hints/hint_panel.hpp"

namespace qm {

std::string_view wordsLabelOf(RulesBand band) {
    switch (band) {
    case RulesBand::low: break;
    case RulesBand::high: return "wordsHigh";
    case RulesBand::bottom: return "wordsBottom";
    }
    return "words";
}

void openHintPanel(LevelContext& context, const Clip& screen, std::string_view name, HintHeading heading,
                   RulesBand band) {
    const Clip holder = screen["hintUI"];
    holder.find("mcHintContainer").remove();
    const Clip panel = context.add(holder, "Hintpanel", "mcHintContainer");

    const std::string key = "hint_" + std::string(name);
    const bool hasWords = context.findText(key).has_value();
    panel.gotoAndStop(hasWords ? "both" : "picture");

    const Clip pictures = context.hasClass("hints") ? context.add(panel["picture"], "hints") : Clip();
    if (pictures.hasLabel(name))
        pictures.gotoAndStop(name);
    else
        panel.gotoAndStop(wordsLabelOf(band));

    panel["hintHeading"].setVisible(heading == HintHeading::hint);
    panel["rulesHeading"].setVisible(heading == HintHeading::rules);
    if (panel.label() != "picture")
        panel["txt"].setText(context.text(key));
    panel["but"].on(Pointer::press, [&context, panel] {
        context.sounds.playsound(clickSound);
        panel.remove();
    });
}

} // namespace qm
