// Everything the game shares by name: include this to use any shared state or function.
#pragma once

#include "shell/records.h"
#include "shell/shell.h"
#include "shell/assets.h"
#include "shell/queries.h"
#include "catalog/catalog.h"
#include "dungeon/dungeon.h"
#include "world/world.h"
#include "combat/combat.h"
#include "enemies/enemies.h"
#include "inventory/inventory.h"
#include "loot/loot.h"
#include "screens/screens.h"
#include "camp/camp.h"
