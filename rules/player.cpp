// The Player's tick: pick up, react to touches, walk by the keys, drop a diamond.
#include "rules/player.h"

#include "rules/game.h"
#include "rules/quoppler.h"

namespace zw {

Player::Player(Game& game) : Person(takeActorId(game), 2) { kind = ActorKind::Player; }

namespace {

void pickUp(Player& player, Game& game) {
  if (game.tiles.codeAtPoint(player.x, player.y) != Diamond) return;
  game.tiles.set(player.x / kTileSize, player.y / kTileSize, Floor);
  ++player.diamonds;
  noteEvent(game, GameEvent::DiamondPickedUp, player.x, player.y);
}

// Anything touching slows the Player; a Quoppler robs it and throws it back, or infects it.
void reactToContact(Player& player, Game& game) {
  if (!player.contact) {
    player.speed = 2;
    return;
  }
  player.speed = 1;
  if (player.contact->kind == ActorKind::Quoppler) {
    if (player.diamonds > 1) {
      player.diamonds /= 2;
      player.speed = -8;
      noteEvent(game, GameEvent::PlayerKnockedBack, player.x, player.y);
    } else {
      auto quoppler = makeActor<Quoppler>(game);
      quoppler->x = player.x;
      quoppler->y = player.y;
      quoppler->heading = randomHeading(game.random);
      removeActor(game.actors, &player);
      game.focusActor = quoppler;
      quoppler->speed = 2;
      game.actors.addLast(quoppler);
      noteEvent(game, GameEvent::PlayerQuopped, player.x, player.y);
    }
  }
  player.contact = nullptr;
}

bool walkByKeys(Player& player, Game& game) {
  const int s = player.speed;
  bool moved = false;
  auto tryStep = [&](Key key, int dx, int dy) {
    if (!game.keyboard.keyDown(key) || game.tiles.blocksPoint(player.x + dx, player.y + dy)) {
      return false;
    }
    player.x += dx;
    player.y += dy;
    moved = true;
    return true;
  };
  if (tryStep(Key::W, 0, -s)) player.heading = Heading::North;
  if (tryStep(Key::S, 0, s)) player.heading = Heading::South;
  if (tryStep(Key::A, -s, 0)) {
    player.heading = player.heading == Heading::North   ? Heading::NorthWest
                     : player.heading == Heading::South ? Heading::SouthWest
                                                        : Heading::West;
  }
  if (tryStep(Key::D, s, 0)) {
    player.heading = player.heading == Heading::North   ? Heading::NorthEast
                     : player.heading == Heading::South ? Heading::SouthEast
                                                        : Heading::East;
  }
  return moved;
}

void dropDiamond(Player& player, Game& game) {
  // Presses are spent whether or not a diamond can be dropped.
  if (game.keyboard.keyHit(Key::Space) < 1 || player.diamonds <= 0) return;
  int px, py;
  if (!dropPoint(player.heading, player.x, player.y, px, py)) return;
  if (game.tiles.codeAtPoint(px, py) != Floor) return;
  game.tiles.set(px / kTileSize, py / kTileSize, Diamond);
  --player.diamonds;
  noteEvent(game, GameEvent::DiamondDropped, px, py);
}

}  // namespace

bool dropPoint(Heading heading, int x, int y, int& dropX, int& dropY) {
  static constexpr int kBehind[9][2] = {{0, 0},  {0, 8},  {-8, 8}, {-8, 0}, {-8, -8},
                                        {0, -8}, {8, -8}, {8, 0},  {8, 8}};
  if (heading == Heading::None) return false;
  dropX = x + kBehind[headingCode(heading)][0];
  dropY = y + kBehind[headingCode(heading)][1];
  return true;
}

// After turning into a Quoppler the former Player still finishes this tick: it may walk and
// drop its last diamond although it has left the list.
void Player::update(Game& game) {
  pickUp(*this, game);
  reactToContact(*this, game);
  bool moved = walkByKeys(*this, game);
  dropDiamond(*this, game);
  if (moved) ++animFrame;
  if (animFrame > 7) animFrame = 0;
}

}  // namespace zw
