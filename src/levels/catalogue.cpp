#include "levels/catalogue.hpp"

#include "level/rules/level_definition.hpp"

namespace qm {

#define LEVEL(n) LevelDefinition GameMc_##n();
#include "level_list.inc"
#undef LEVEL

const LevelDefinition* findLevel(int number) {
    switch (number) {
#define LEVEL(n)                                                                                             \
    case n: {                                                                                                \
        static const LevelDefinition level = GameMc_##n();                                                   \
        return &level;                                                                                       \
    }
#include "level_list.inc"
#undef LEVEL
    default: return nullptr;
    }
}

} // namespace qm
