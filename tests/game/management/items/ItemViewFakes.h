// Stand-ins for the screens the item screens talk to that are built later, remembering what they were
// asked.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemScreenViews.h"

namespace game::management::testing {

/// The heroes tab: its panel's hero, what it was asked to put on and take off, and the inventory cells
/// handed to it.
class FakeHeroesTab : public engine::ComponentOf<FakeHeroesTab>, public HeroEquipView {
 public:
  std::shared_ptr<data::CharacterModel> GetCurrentHero() const override { return hero; }
  void EquipItem(const std::shared_ptr<data::ItemModel>& item) override { equipped.push_back(item); }
  void UnEquipItem(const std::shared_ptr<data::ItemModel>& item) override { takenOff.push_back(item); }
  void SelectItem(const std::shared_ptr<data::ItemModel>& item) override { shown.push_back(item); }
  std::shared_ptr<data::CharacterModel> hero;
  std::vector<std::shared_ptr<data::ItemModel>> equipped;
  std::vector<std::shared_ptr<data::ItemModel>> takenOff;
  std::vector<std::shared_ptr<data::ItemModel>> shown;
};

/// The ally tab: its panel's ally, how often the panel was shown again, and the cells handed to it.
class FakeAllyTab : public engine::ComponentOf<FakeAllyTab>, public AllyEquipView {
 public:
  std::shared_ptr<data::CharacterModel> GetDetailHero() const override { return ally; }
  void ReloadHeroDetail() override { ++reloads; }
  void SelectItem(const std::shared_ptr<data::ItemModel>& item) override { shown.push_back(item); }
  std::shared_ptr<data::CharacterModel> ally;
  int reloads = 0;
  std::vector<std::shared_ptr<data::ItemModel>> shown;
};

/// The heroes list: each reload of its hero panel, with what the panel then reads of `watched`.
class FakeHeroList : public engine::ComponentOf<FakeHeroList>, public HeroListView {
 public:
  void ReloadSelectedHero() override {
    ++reloads;
    if (watched) seenCP.push_back(watched->GetItemCP());
  }
  std::shared_ptr<data::ItemModel> watched;
  std::vector<int64_t> seenCP;
  int reloads = 0;
};

/// The crafting ring: how often it was asked to show its materials again.
class FakeCraftRing : public engine::ComponentOf<FakeCraftRing>, public CraftRingView {
 public:
  void ReLoadItem() override { ++reloads; }
  int reloads = 0;
};

}  // namespace game::management::testing
