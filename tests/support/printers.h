// How the game's small enums read in test failures: by name, not as raw bytes.
#pragma once

#include <ostream>

#include "actors/actor.h"
#include "platform/keyboard.h"
#include "rules/game_events.h"

namespace zw {

// Stream operators that print the game's enums and noted events readably in failed checks. Most
// look a name up by the enumerator's number, so each table must keep its enum's order; a number
// outside the table prints as the type's name with the number. Keys print as a hex code, and a
// noted event reuses the event printer before adding its place.
inline std::ostream& operator<<(std::ostream& out, Heading heading) {
  static const char* const kNames[] = {"None",  "North",     "NorthEast", "East",     "SouthEast",
                                       "South", "SouthWest", "West",      "NorthWest"};
  int code = headingCode(heading);
  return code >= 0 && code <= 8 ? out << kNames[code] : out << "Heading(" << code << ")";
}

inline std::ostream& operator<<(std::ostream& out, ActorKind kind) {
  static const char* const kNames[] = {"Person", "Player", "Quoppler", "Sparkle", "Zwackel"};
  int code = kindCode(kind);
  // The bound is the last index of kNames and has to move with the table; code 5 prints as
  // ActorKind(5).
  return code >= 0 && code <= 4 ? out << kNames[code] : out << "ActorKind(" << code << ")";
}

inline std::ostream& operator<<(std::ostream& out, Key key) {
  // std::hex would stay set on the stream, so decimal is put back for whatever prints next.
  return out << "Key(0x" << std::hex << static_cast<int>(key) << std::dec << ")";
}

inline std::ostream& operator<<(std::ostream& out, GameEvent event) {
  static const char* const kNames[] = {"DiamondPickedUp",
                                       "DiamondDropped",
                                       "VillagerInfected",
                                       "VillagerCured",
                                       "PlayerKnockedBack",
                                       "PlayerQuopped",
                                       "ZwackelDestroyed",
                                       "Dawn",
                                       "Dusk"};
  // The unsigned code needs only an upper bound; kGameEventKinds must not exceed the number of
  // names above.
  auto code = static_cast<std::size_t>(event);
  return code < kGameEventKinds ? out << kNames[code] : out << "GameEvent(" << code << ")";
}

inline std::ostream& operator<<(std::ostream& out, const NotedEvent& noted) {
  out << noted.event;
  return noted.everywhere ? out << " everywhere"
                          : out << " at (" << noted.x << ", " << noted.y << ")";
}

}  // namespace zw
