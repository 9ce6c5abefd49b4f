// How a villager lives: re-planning, reacting to touches, walking, bouncing off walls and
// gathering diamonds. Quopplers run the same update.
#include "rules/game.h"
#include "rules/quoppler.h"
#include "rules/replacement.h"
#include "rules/sparkle.h"

namespace zw {

namespace {

// Looks along the row or column for diamonds; the last one found decides the heading.
void searchForDiamonds(Person& p, const Game& game, int search) {
  const TileGrid& tiles = game.tiles;
  int column = p.x / kTileSize, row = p.y / kTileSize;
  if (search == 1 && row >= 0 && row < tiles.rows()) {
    const int last = tiles.lastDiamondInRow(row, 1, game.lastColumn - 2);
    if (last >= 0) p.heading = last < column ? Heading::West : Heading::East;
  } else if (search == 2 && column >= 0 && column < tiles.columns()) {
    const int last = tiles.lastDiamondInColumn(column, 1, game.lastRow - 2);
    if (last >= 0) p.heading = row < last ? Heading::South : Heading::North;
  }
}

void replan(Person& p, Game& game) {
  --p.stepsLeft;
  if (p.stepsLeft < 0) {
    searchForDiamonds(p, game, game.random.rand(0, 10));
    p.stepsLeft = 10;
  }
}

void reactToContact(Person& p, Game& game) {
  if (!p.contact) return;
  std::shared_ptr<Person> other = p.contact;
  if (p.kind == ActorKind::Quoppler) Sparkle::spawnAt(game, other->x, other->y);
  if (other->kind == ActorKind::Quoppler && p.kind == ActorKind::Person) {
    if (p.diamonds > 0) {
      p.diamonds /= 2;
      p.heading = other->heading;
      other->heading = randomHeading(game.random);
    } else {
      replaceWith<Quoppler>(game, p);
      game.tickerText = "Einen hats erwischt: quoppeD :(";
      noteInView(game, GameEvent::VillagerInfected, p.x, p.y);
    }
  } else if (other->kind == ActorKind::Player) {
    // Walks on the way the Player goes, or turns round while the Player has not moved yet.
    Heading led = game.focusActor->heading;
    p.heading = led != Heading::None ? led : reverse(p.heading);
  } else {
    p.heading = randomHeading(game.random);
  }
  p.contact = nullptr;
}

// One step along the heading; a blocked axis is skipped and reflects the heading. Diagonals
// test their two axes in the order the table gives, the second outcome winning.
void walk(Person& p, const TileGrid& tiles) {
  const int s = p.speed;
  auto stepY = [&](int dy, Heading bounced) {
    if (tiles.blocksPoint(p.x, p.y + dy)) {
      p.heading = bounced;
    } else {
      p.y += dy;
    }
  };
  auto stepX = [&](int dx, Heading bounced) {
    if (tiles.blocksPoint(p.x + dx, p.y)) {
      p.heading = bounced;
    } else {
      p.x += dx;
    }
  };
  switch (p.heading) {
    case Heading::North:
      stepY(-s, Heading::South);
      break;
    case Heading::NorthEast:
      stepY(-s, Heading::SouthEast);
      stepX(s, Heading::NorthWest);
      break;
    case Heading::East:
      stepX(s, Heading::West);
      break;
    case Heading::SouthEast:
      stepX(s, Heading::SouthWest);
      stepY(s, Heading::NorthEast);
      break;
    case Heading::South:
      stepY(s, Heading::North);
      break;
    case Heading::SouthWest:
      stepY(s, Heading::NorthWest);
      stepX(-s, Heading::SouthEast);
      break;
    case Heading::West:
      stepX(-s, Heading::East);
      break;
    case Heading::NorthWest:
      stepX(-s, Heading::NorthEast);
      stepY(-s, Heading::SouthWest);
      break;
    default:
      break;
  }
}

void gatherDiamond(Person& p, Game& game) {
  if (game.tiles.codeAtPoint(p.x, p.y) != Diamond) return;
  game.tiles.set(p.x / kTileSize, p.y / kTileSize, Floor);
  if (p.kind == ActorKind::Quoppler) {
    // The diamond cures: a healthy villager takes the Quoppler's place.
    game.tickerText = "Jemand wurde Unquopped! :)";
    replaceWith<Person>(game, p);
    Sparkle::spawnAt(game, p.x, p.y);
    noteInView(game, GameEvent::VillagerCured, p.x, p.y);
  } else {
    ++p.diamonds;
  }
}

}  // namespace

// Every step runs even after the actor was replaced in this update: the replaced object still
// walks and may still pick up a diamond, which then leaves the game with it.
void Person::update(Game& game) {
  replan(*this, game);
  reactToContact(*this, game);
  walk(*this, game.tiles);
  gatherDiamond(*this, game);
  contact = nullptr;
  if (++animFrame > 7) animFrame = 0;
}

}  // namespace zw
