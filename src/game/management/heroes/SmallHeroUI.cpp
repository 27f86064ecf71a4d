/*
 * Shows a hero's name and level, then polls the shared hero record so that levels raised elsewhere
 * reach the label.
 */
#include "game/management/heroes/SmallHeroUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/data/records/CharacterModel.h"
#include "game/services/MPHelper.h"

namespace game::management {

void SmallHeroUI::SetHeroData(const std::shared_ptr<data::CharacterModel>& hero) {
  if (!hero) return;
  curHero = hero;
  curLevel = hero->level;
  ShowLevel();
  if (lblName) lblName->text = services::MPHelper::FormatArgs("{0}", {hero->name});
}

void SmallHeroUI::Update() {
  // Nine calls return here; the tenth resets the counter and compares levels, so the text is
  // rebuilt only on a change.
  if (++temd < kCheckFrames) return;
  temd = 0;
  if (!curHero || curHero->level == curLevel) return;
  curLevel = curHero->level;
  ShowLevel();
}

void SmallHeroUI::ShowLevel() {
  if (lblLevel) lblLevel->text = services::MPHelper::FormatArgs("Level {0}", {std::to_string(curLevel)});
}

}  // namespace game::management
