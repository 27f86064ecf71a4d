#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::shop {

/// One bought golden spin: the slot the router chose for it and the pack variant of its pack prizes.
struct GoldenSpin {
  std::string transactionID;
  int slot = 0;
  int k = 0;
};

/// The golden spins of the run. The router's grant chooses each spin's slot, pays its goods and notes it
/// here before any wheel turns; the golden wheel then only shows the spin it is handed. A spin's loot
/// box is owed until a wheel opens it: the owed boxes are kept in a preference by transaction, and a
/// box counts only while its transaction is in the purchase records, so a box is opened once for a paid
/// spin whether the wheel stopped, the app stopped mid-spin, or the store delivered it at a later start.
/// Main thread only.
class GoldenSpinLedger {
 public:
  /// Preference: the transactions whose golden loot box has not been opened yet, comma-separated.
  static constexpr const char* kOwedBoxesKey = "GoldenSpinBoxesOwed";

  /// The ledger of the run.
  static GoldenSpinLedger& Get();

  /// The golden slot of the last spin chosen this run; 0 at the start, so the first lands on slot 1.
  int previousSlot = 0;

  /// Chooses the next spin (the slot after `previousSlot`, a drawn pack variant) for `transactionID`.
  GoldenSpin Choose(const std::string& transactionID) const;
  /// Notes a paid spin for the wheel to show and makes its slot the previous one.
  void Paid(const GoldenSpin& spin);
  /// The paid spin of `transactionID`, taken once; none for a spin never paid or shown already.
  std::optional<GoldenSpin> TakePaid(const std::string& transactionID);

  /// Notes the loot box of `transactionID` as owed (saved at once).
  static void OweBox(const std::string& transactionID);
  /// Takes the owed box of `transactionID` off the list (saved at once); false when it is not owed.
  static bool TakeOwedBox(const std::string& transactionID);
  /// The transactions whose box is owed and whose purchase is recorded as paid.
  static std::vector<std::string> OwedBoxes();

 private:
  std::map<std::string, GoldenSpin> paid_;
};

/// The golden spin's pack.
inline constexpr int32_t kGoldenSpinPackID = 250;

/// Registers the "goldenSpin" pack kind (pack 250) with the grant router: chooses the spin's golden slot
/// and pays its coins, gems and pack goods with the purchase, owes its loot box, and notes the spin in
/// the ledger for the golden wheel to show.
void RegisterGoldenSpinKind();

}  // namespace game::shop
