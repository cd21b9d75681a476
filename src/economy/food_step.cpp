#include "economy/food_step.hpp"

#include "economy/panel_tools.hpp"

namespace qm {

void FoodStep::begin(int level, const Clip& TitleBG, const Clip& btnPlay) {
    TitleBG_ = TitleBG;
    refresh();
    if (const int price = prices::entryFood(level); price > 0)
        TitleBG["dtxt"].setText(price);

    const Clip foodbar = TitleBG["foodbar"];
    if (ledger_.isFed(level)) {
        showFed();
        foodbar.gotoAndStop("a2");
        btnPlay.show();
        return;
    }

    btnPlay.hide();
    TitleBG["hero"].gotoAndStop(1);
    TitleBG["hand1"].gotoAndStop(1);
    foodbar.gotoAndStop("a1");
    foodbar.onFrame("a2", [foodbar, btnPlay] {
        foodbar.stop();
        btnPlay.show();
    });
    TitleBG["loadfood"].on(Pointer::press, [this, level] { foodfun(level); });
}

void FoodStep::refresh() {
    TitleBG_["ftxt"].setText(ledger_.food());
    TitleBG_["ctxt"].setText(ledger_.coins());
}

void FoodStep::foodfun(int level) {
    game_.Playsound1(buttonSound);
    if (!ledger_.buyEntry(level))
        return shop_.openForFood();
    refresh();
    showFed();
    TitleBG_["foodbar"].gotoAndPlay(2);
}

void FoodStep::showFed() {
    for (const char* prompt : {"etxt", "dtxt", "arr1"})
        TitleBG_[prompt].hide();
    TitleBG_["hero"].gotoAndStop(2);
    TitleBG_["hand1"].gotoAndStop(2);

    const Clip button = TitleBG_["loadfood"];
    button.setAlpha(0.5);
    button.off(Pointer::press);
    button.setInput(Input::off);
}

} // namespace qm
