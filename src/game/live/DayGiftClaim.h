#pragma once

#include <functional>

namespace game::live {

/// The gifts a player may take once a day: the login gift (the calendar and the thirty-day window share
/// the player row's `loginDay` and the preference "DailyGiftLogin") and the seven-day gift (`gift7day`
/// and "Gift7DayLogin").
enum class DayGift { Login, SevenDay };

/// One claim of a day gift, written so that a second tap, an exception or a stop at any point pays the
/// gift once. The gift's preference and the player row live in two files, so they cannot be written
/// together; the claim leaves a mark instead: the counter's value when it started, on disk before
/// anything is granted. The grant and the counter's next value are queued in the same frame, so they
/// reach the database in one transaction or not at all, and the stored counter then tells whether the
/// claim was written. Main thread only.
class DayGiftClaim {
 public:
  /// True when today's gift waits: its preference is 1 and no claim of it is still being written.
  static bool Waiting(DayGift gift);
  /// Starts a claim: puts the mark on disk and sets the gift's preference to 0, so nothing waits any
  /// more. False, changing nothing, when no gift waits. The caller then grants the gift and saves the
  /// player row with the counter moved on in this same frame (no wait, popup answer or routine step
  /// between them), and calls `Settle`.
  static bool Begin(DayGift gift);
  /// Once the database has run the frame's saves, reads the stored counter: when it moved on from the
  /// mark the claim is written and the mark goes; otherwise the write failed, which is logged and the
  /// mark kept, so the next start offers the gift again.
  static void Settle(DayGift gift);
  /// A whole claim: `Begin`, then `grant` (which pays the gift, moves the counter on and saves the
  /// player row) inside one save batch, then `Settle`. When `grant` throws, the player row is put back
  /// as it was, so no later save writes half of the claim; the error is logged and the mark stays, so
  /// the next start offers the gift again. True when the gift was paid.
  static bool Take(DayGift gift, const std::function<void()>& grant);
  /// At start-up, before the daily-login check: a claim that stopped half-way is decided from the
  /// database. A stored counter that moved on from the mark means the grant was written, and the gift
  /// stays taken; otherwise nothing was written and the gift waits again. The mark goes either way.
  static void Recover(DayGift gift);
};

}  // namespace game::live
