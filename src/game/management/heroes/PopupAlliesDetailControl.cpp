#include "game/management/heroes/PopupAlliesDetailControl.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/heroes/HeroSupportDetailUI.h"

namespace game::management {

void PopupAlliesDetailControl::SetAlliesData(const std::shared_ptr<data::CharacterModel>& ally) {
  if (!ally) throw std::invalid_argument("PopupAlliesDetailControl::SetAlliesData: no ally given");
  curAllies = ally;
  curEvolution = 1;
  ShowCopy(curEvolution);
  // A tab for each step the ally has; a record without steps keeps them all.
  const size_t steps = ally->evolutionList->size();
  for (size_t i = 0; i < _twAlliesEvolution.size(); ++i) {
    if (engine::ui::Toggle* tab = _twAlliesEvolution[i].Get())
      tab->gameObject()->SetActive(steps == 0 || i < steps);
  }
  // The first step is shown already: the tab only follows it.
  if (!_twAlliesEvolution.empty() && _twAlliesEvolution.front())
    _twAlliesEvolution.front()->SetIsOnWithoutNotify(true);
}

void PopupAlliesDetailControl::OnSelectAlliesStar(int star) {
  if (!curAllies) return;
  curEvolution = star;
  ShowCopy(star);
}

void PopupAlliesDetailControl::ShowCopy(int evolution) {
  if (!heroSupportDetailUI) return;
  auto copy = std::make_shared<data::CharacterModel>();
  copy->CopyDataFromOtherChar(*curAllies);
  copy->evolutionLevel = evolution;
  heroSupportDetailUI->SetHeroData(copy, 0);
}

}  // namespace game::management
