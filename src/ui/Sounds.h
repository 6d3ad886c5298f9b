// The two sounds that every screen makes.
#pragma once

namespace brakkovar {

void PlayClickSound();
void PlayCloseSound();

}  // namespace brakkovar
