/*
 * Fills a reward cell from one quest bonus item, amount first and picture second, so a missing
 * picture or registry does not keep the amount from showing.
 */
#include "game/campaign/quests/RewardCell.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/QuestModel.h"
#include "game/services/MPHelper.h"

namespace game::campaign {

void RewardCell::Init(const data::QuestBonusItem& reward) {
  // A reward whose numb is 5 reads "x5".
  if (engine::ui::Text* amount = _txtAmount.Get())
    amount->text = services::MPHelper::FormatArgs("x{0}", {std::to_string(reward.numb)});
  engine::ui::Image* picture = _imgItem.Get();
  data::GamePrefabsManager* pictures = data::GamePrefabsManager::GetInstance();
  if (!picture || !pictures) return;
  if (const engine::Sprite* sprite = pictures->GetBonusItemSprite(reward.items)) picture->sprite = *sprite;
}

}  // namespace game::campaign
