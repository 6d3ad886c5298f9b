/*
 * Reads a Spread by way of a Vec2: x becomes min, y max.
 */
#include "engine/render/particles/Curves.h"

namespace brakkovar {

void ReadField(const FieldSource& source, Spread& field) {
  Vec2 ends;
  ReadField(source, ends);
  field = {ends.x, ends.y};
}

}  // namespace brakkovar
