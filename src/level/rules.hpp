#pragma once

// All that a level's own code needs. docs/making-a-level.md explains it.

#include "level/rules/action.hpp"
#include "level/rules/board.hpp"
#include "level/rules/condition.hpp"
#include "level/rules/hint.hpp"
#include "level/rules/level.hpp"
#include "level/rules/level_definition.hpp"
#include "level/rules/scene_object.hpp"
