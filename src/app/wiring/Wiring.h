// Each of these introduces one part of the game to the lower floors, which know it only by a role.
#pragma once

namespace brakkovar {

void ConnectRace();
void ConnectRaceScreens();
void ConnectMenus();
void ConnectActivities();
void ConnectServices();

}  // namespace brakkovar
