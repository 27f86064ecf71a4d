#include "game/enemies/bosses/BossGolemSkill.h"
