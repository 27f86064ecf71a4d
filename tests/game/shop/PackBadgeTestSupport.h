// A new player's game over the purchase layer on a scripted store, with the wall clock frozen, for
// the timed pack badges, the pack lists and the shop's featured box: the two bonus-pack rows as the
// packaged database ships them, the moments their periods start, and time passing on screen or away.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/UIFactory.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/BonusPackDBModel.h"
#include "game/data/database/TimeText.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/BonusPackManager.h"
#include "game/shop/ShopTestSupport.h"

namespace game::shop::testing {

class PackBadgeBed {
 public:
  explicit PackBadgeBed(const ShopBed::StoreScript& script = {}) {
    shop_ = std::make_unique<ShopBed>(script);
    // After the game's reset; a whole second, so that a start stored now (whole seconds) is exactly now.
    engine::Clock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1778800000)));
    BonusPackManager::ResetInstance();
  }
  ~PackBadgeBed() { BonusPackManager::ResetInstance(); }
  PackBadgeBed(const PackBadgeBed&) = delete;
  PackBadgeBed& operator=(const PackBadgeBed&) = delete;

  ShopBed& shop() { return *shop_; }
  engine::TestHost& host() { return shop_->host(); }

  data::BonusPackDBModel& starterRow() { return *BonusPackManager::GetInstance()->startPack; }
  data::BonusPackDBModel& bonusRow() { return *BonusPackManager::GetInstance()->bonusPack; }

  /// The text of the moment `secondsAgo` before now, as the rows store it.
  static std::string Ago(double secondsAgo) {
    const auto when = engine::Clock::Now() - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                 std::chrono::duration<double>(secondsAgo));
    return data::TimeText::FormatDateTime(when);
  }
  /// Sets a row's period: started `secondsAgo` before now, the `numbOpen`-th.
  static void Started(data::BonusPackDBModel& row, double secondsAgo, int numbOpen) {
    row.timeOpen = Ago(secondsAgo);
    row.numbOpen = numbOpen;
  }

  /// The row as the database holds it.
  static data::BonusPackDBModel Stored(int id) {
    for (const data::BonusPackDBModel& row :
         data::PlayerManager::GetInstance()->ds->_connection.Table<data::BonusPackDBModel>().ToList())
      if (row.id == id) return row;
    ADD_FAILURE() << "no bonus-pack row " << id;
    return {};
  }

  /// Time passing with the game open: the wall clock and the frames, a second at a time.
  void Seconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      engine::Clock::Advance(std::chrono::seconds(1));
      host().Advance(1.0);
    }
  }
  /// Time passing with the screen away (or the game closed): the wall clock alone.
  static void Away(std::chrono::milliseconds by) { engine::Clock::SetFixed(engine::Clock::Now() + by); }

  /// A canvas for the pieces a test builds.
  engine::Transform* canvas() {
    if (!canvas_) canvas_ = engine::ui::UIFactory::CreateCanvas("PackCanvas");
    return canvas_->transform();
  }

  /// The bought bonus packs.
  static void Bought(const std::string& list) {
    engine::PlayerPrefs::SetString(services::PlayerPreferDefined::BuyBonusPack, list);
  }

 private:
  std::unique_ptr<ShopBed> shop_;
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace game::shop::testing
