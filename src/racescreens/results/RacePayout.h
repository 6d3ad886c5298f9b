// What the race that has just ended adds to the save, the achievements and the daily missions.
#pragma once

namespace brakkovar {

struct EndlessPayout {
  int distance = 0;  // in whole metres
  int coins = 0;
  int jewels = 0;
};

struct WinPayout {
  int coins = 0;
  bool opensEndlessMode = false;
};

EndlessPayout PayEndlessRun();
WinPayout PayWonLevel(int level);
void RecordLostLevel(int level);

}  // namespace brakkovar
