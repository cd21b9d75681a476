#include "economy/panel_tools.hpp"

namespace qm {

Clip buildPanel(EconomySurroundings& game, const Clip& holder, std::string_view className,
                std::string_view name) {
    holder.removeAdded();
    const Clip panel = holder.add(game.getClass(className), name);
    panel.hide();
    return panel;
}

void popUp(const Clip& panel) {
    panel.show();
    panel.gotoAndPlay(2);
}

void onTap(EconomySurroundings& game, const Clip& button, std::function<void()> action) {
    button.on(Pointer::click, [&game, action = std::move(action)] {
        game.Playsound1(buttonSound);
        action();
    });
}

std::string gain(int amount) {
    return "+" + std::to_string(amount);
}

} // namespace qm
