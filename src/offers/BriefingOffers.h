// The chain of offers that open over the level briefing: the month card, the starter pack or the bargain
// pack, and the common gift. Each that is not due is passed over, and a new player's tutorial follows the
// last.
#pragma once

namespace brakkovar {

class BriefingOffers {
 public:
  static void Begin();
  static void ResumeAfterMonthCard();
  static void ResumeAfterDiscount();
  static void Finish();
};

}  // namespace brakkovar
