#include "game/heroes/HeroDataModel.h"

// Placeholder; the stat bundle's arithmetic is being written.
