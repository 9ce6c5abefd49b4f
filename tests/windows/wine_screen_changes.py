#!/usr/bin/env python3
# zwackel.exe under wine, started as on a player's first day (no settings: the help card opens by
# itself) with the renderer it chooses itself, or the one named, watched through screenshots every 100 ms for 3 s
# after each change of screen: closing the card with Escape, Enter (a game), Escape (the title
# screen), Space (the game again) and Escape. No screenshot may be all black, and from 200 ms
# after the key on none may the screen before still show. One black frame is the game's own:
# the title screen's pass that started or resumed a game presents its frame when the game
# returns, on the picture the game loop last cleared, and the next refresh draws the title over
# it; so leaving a game, a black screenshot within the first 200 ms is that frame. The settings file the game then
# writes (the card was seen) has Windows' line ends.
#   wine_screen_changes.py WINE_RUN GAME OUT_DIR [RENDERER]
# RENDERER (SDL's name: direct3d, opengl, software) is asked for through SDL_RENDER_DRIVER.
# WINE_RUN runs a Windows program under the build's wine prefix; the screenshots of a failed
# change go to OUT_DIR.
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402
import wine_game_check as check  # noqa: E402

WATCH_SECONDS = 3.0
EVERY_SECONDS = 0.1
SETTLED_SECONDS = 0.2
CARD_EDGE = (90, 90, 100)  # the help card's panel, lighter along its edge


def close(colour, want, tolerance=2):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, want))


def screen_shown(picture):
    """What the game's 600 x 600 picture shows: 'black', 'card', 'title' or 'game'."""
    # The card's panel stands over the title screen from (20, 84) to (580, 584).
    if close(picture.at(20, 300), CARD_EDGE) and close(picture.at(579, 300), CARD_EDGE):
        return 'card'
    if all(max(picture.at(x, y)) < 8 for y in range(0, 600, 10) for x in range(0, 600, 10)):
        return 'black'
    return 'title' if close(picture.at(300, 590), check.BACKDROP) else 'game'


def card_picture(screen, seconds=90):
    """The game's picture once the help card shows, found on the screen by the card's panel."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        shot = screen.screenshot()
        edge = pictures.find_area(shot, CARD_EDGE, 560, 500)
        if edge is not None and edge[0] >= 20 and edge[1] >= 84:
            screen.corner = edge[0] - 20, edge[1] - 84
            picture = shot.crop(screen.corner[0], screen.corner[1], 600, 600)
            if screen_shown(picture) == 'card':
                return picture
        time.sleep(0.5)
    raise check.Failure(f'no help card on the screen within {seconds} s')


def watch_change(screen, key, before, after, out_dir):
    """Presses the key, then takes a screenshot every 100 ms for 3 s; fails on a black one, and
    on one that still shows `before` 200 ms or more after the key."""
    screen.xdotool('key', key)
    pressed = time.monotonic()
    shots = []
    for n in range(int(WATCH_SECONDS / EVERY_SECONDS)):
        delay = pressed + n * EVERY_SECONDS - time.monotonic()
        if delay > 0:
            time.sleep(delay)
        shots.append((time.monotonic() - pressed, screen.screenshot()))
    seen = []
    for when, shot in shots:
        picture = shot.crop(screen.corner[0], screen.corner[1], 600, 600)
        shown = screen_shown(picture)
        seen.append(f'{when:.2f} s {shown}')
        settling = when < SETTLED_SECONDS
        cleared_frame = shown == 'black' and before == 'game' and settling
        wrong = (shown == 'black' and not cleared_frame) or (shown == before and not settling)
        if wrong or shown not in (before, after, 'black'):
            name = os.path.join(out_dir, f'change-{key}-{int(when * 1000)}ms.png')
            pictures.write_png(picture, name)
            pictures.write_png(shot, name.replace('.png', '-screen.png'))
            raise check.Failure(f'{key} from {before} to {after}: at {when:.2f} s the screen shows '
                                f'{shown} ({name}); seen: {", ".join(seen)}')
    print(f'{key}: {before} to {after}, {len(shots)} screenshots over {shots[-1][0]:.1f} s, none '
          f'black, {after} from {next(t for t, s in zip(shots, seen) if s.endswith(after))[0]:.2f} s')


def settings_files():
    """Where each user of the wine prefix keeps the game's settings."""
    users = os.path.join(os.environ['ZW_WINEPREFIX'], 'drive_c', 'users')
    return [os.path.join(users, user, 'AppData', 'Roaming', 'Zwackel', 'Zwackel', 'settings.txt')
            for user in os.listdir(users)]


def first_day():
    """No settings in the prefix, as on a player's first start: the help card opens by itself."""
    for settings in settings_files():
        if os.path.exists(settings):
            os.remove(settings)


def check_line_ends():
    written = [path for path in settings_files() if os.path.exists(path)]
    if not written:
        raise check.Failure('the game wrote no settings file')
    with open(written[0], 'rb') as settings:
        text = settings.read()
    lines = text.split(b'\n')
    if lines[-1] != b'' or not all(line.endswith(b'\r') for line in lines[:-1]):
        raise check.Failure(f'settings.txt without Windows line ends: {text!r}')
    print(f'settings.txt: {len(lines) - 1} lines, each ended by CR LF')


def screen_changes(wine_run, game, out_dir, renderer=None):
    first_day()
    with check.VirtualScreen() as screen:
        env = screen.environment()
        env['SDL_AUDIODRIVER'] = 'dummy'
        env.pop('SDL_RENDER_DRIVER', None)
        if renderer:
            env['SDL_RENDER_DRIVER'] = renderer
        process = subprocess.Popen([wine_run, game, '--mute'], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        with check.ended_at_last(process):
            card = card_picture(screen)
            pictures.write_png(card, os.path.join(out_dir, 'first-start-card.png'))
            window = screen.xdotool('search', '--sync', '--name', '^Zwackel').split()[0]
            screen.xdotool('windowfocus', '--sync', window)
            time.sleep(1)
            for key, before, after in [('Escape', 'card', 'title'), ('Return', 'title', 'game'),
                                       ('Escape', 'game', 'title'), ('space', 'title', 'game'),
                                       ('Escape', 'game', 'title')]:
                watch_change(screen, key, before, after, out_dir)
            screen.xdotool('key', 'Escape')
            _, errors = process.communicate(timeout=60)
    if process.returncode != 0:
        raise check.Failure(f'the game ended with status {process.returncode}: {errors}')
    check_line_ends()


def main():
    if len(sys.argv) not in (4, 5):
        print('usage: wine_screen_changes.py WINE_RUN GAME OUT_DIR [RENDERER]', file=sys.stderr)
        return 2
    return check.reported(screen_changes, *sys.argv[1:], out_dir=sys.argv[3])


if __name__ == '__main__':
    sys.exit(main())
