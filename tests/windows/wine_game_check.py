#!/usr/bin/env python3
# zwackel.exe under wine on a virtual X server, played with real key events (xdotool) and watched
# through screenshots (xwd), as a player would see it:
#   wine_game_check.py play WINE_RUN GAME REFERENCE OUT_DIR
#       the title screen matches the Linux build's first title frame (REFERENCE, from
#       desktop_title) outside the flickering parts; Enter starts a game; D, S, A and W each
#       scroll the view the way the player walks; Escape twice ends the game with status 0.
#   wine_game_check.py console WINE_RUN CONSOLE_PARENT GAME VERSION
#       the game started from a console window with --version writes "zwackel VERSION" into
#       that console and ends with status 0 (wine's consoles work only with a display).
#   wine_game_check.py no_gfx WINE_RUN GAME OUT_DIR
#       a copy of the game beside data without gfx.png shows a message box, says on standard
#       error which file is missing, and ends with status 1 once the box is closed.
# WINE_RUN runs a Windows program under the build's wine prefix; screenshots go to OUT_DIR.
import contextlib
import os
import shutil
import subprocess
import sys
import time

# The helper module is imported from the source tree, which is left without a bytecode cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402

BACKDROP = (169, 0, 0)
# A new random colour for the status lines and a new Zwackel picture in every pass.
FLICKERING = [(100, 150, 600, 181), (100, 340, 150, 390)]
# Windows draws the picture as the reference is drawn, by SDL's software renderer in memory, and
# Direct3D only shows it at its own size: the same pixels, the stretched pictures too.
TOLERANCE = 0
STRETCHED_TOLERANCE = 0
STRETCHED = [(100, 410, 120, 470)]  # the tips' 20 x 20 pictures
WALKS = [('d', (1, 0)), ('s', (0, 1)), ('a', (-1, 0)), ('w', (0, -1))]
STEP = 16  # pixels: eight ticks of walking, away from the walls near the start
HUD_HEIGHT = 40  # the time bar along the top


class Failure(Exception):
    pass


def reported(check, *arguments, out_dir=None):
    """Runs check(*arguments), first making the folder its pictures go to: the script's status,
    0 when the check passes, 1 with the reason on standard error when it fails."""
    try:
        if out_dir:
            os.makedirs(out_dir, exist_ok=True)
        check(*arguments)
    except (Failure, ValueError, OSError, subprocess.SubprocessError) as e:
        print(f'FAILED: {e}', file=sys.stderr)
        return 1
    return 0


def run(command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


class VirtualScreen:
    """Xvfb on a free display number, large enough for the 600 x 600 window at a scale of 1."""

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write), '-screen', '0', '800x700x24', '-nolisten', 'tcp'],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.display = ':' + number.readline().strip()
        return self

    def __exit__(self, *_):
        # Wine's own helper processes end a little after the game; the next test's screen
        # must not meet them.
        server = os.environ.get('ZW_WINESERVER')
        if server:
            subprocess.run([server, '-w'], env=dict(os.environ, WINEPREFIX=os.environ['ZW_WINEPREFIX']),
                           timeout=60, check=False)
        self.server.terminate()
        self.server.wait()

    def environment(self):
        env = dict(os.environ, DISPLAY=self.display)
        env.pop('WAYLAND_DISPLAY', None)
        return env

    def screenshot(self):
        data = subprocess.run(['xwd', '-root', '-silent', '-display', self.display],
                              check=True, capture_output=True).stdout
        return pictures.read_xwd(data)

    def xdotool(self, *arguments):
        return run(['xdotool', *arguments], env=self.environment())


@contextlib.contextmanager
def ended_at_last(process):
    """The block's program, killed at its end if it still runs then (a check failed on the way)."""
    try:
        yield process
    finally:
        if process.poll() is None:
            process.kill()
            process.communicate()


def close_message_box(screen, picture_path):
    """Waits for the game's message box, keeps a picture of it in picture_path (its text cannot
    be read back) and closes it with Enter."""
    box = screen.xdotool('search', '--sync', '--name', '^Zwackel$').split()[0]
    time.sleep(1)
    pictures.write_png(screen.screenshot(), picture_path)
    screen.xdotool('windowfocus', '--sync', box)
    screen.xdotool('key', 'Return')


def game_picture(screen, wait_until, what, seconds=90):
    """The game's 600 x 600 picture once wait_until(picture) holds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        shot = screen.screenshot()
        corner = pictures.find_area(shot, BACKDROP, 600, 600) if what == 'title' else None
        if corner is None:
            corner = getattr(screen, 'corner', None)
        if corner is not None:
            picture = shot.crop(corner[0], corner[1], 600, 600)
            if wait_until(picture):
                screen.corner = corner
                return picture
        time.sleep(0.5)
    raise Failure(f'no {what} on the screen within {seconds} s')


def check_title(picture, reference):
    misses, worst = pictures.differences(picture, reference, FLICKERING + STRETCHED, TOLERANCE)
    for area in STRETCHED:
        more, worst_here = pictures.differences(picture.crop(*pictures.corner_and_size(area)),
                                                reference.crop(*pictures.corner_and_size(area)),
                                                [], STRETCHED_TOLERANCE)
        misses += [(x + area[0], y + area[1], got, want) for x, y, got, want in more]
        worst = max(worst, worst_here)
    if misses:
        raise Failure(f'the title screen differs from the Linux frame at {len(misses)} pixels '
                      f'(worst {worst}), first {misses[:3]}')
    lit = sum(1 for y in range(0, 600, 2) for x in range(0, 600, 2)
              if reference.at(x, y) != BACKDROP)
    if lit < 2500:
        raise Failure('the reference frame shows no title')
    print(f'title screen: the Linux frame\'s pixels outside the flickering parts (worst '
          f'difference {worst})')


def world_edges(picture):
    """Where the world's west and north edges are on the screen: beyond them the game draws
    pure black, whatever the time of day tints the world with. Near the start both are in view."""
    column = bytes(b for y in range(picture.height) for b in picture.rows[y][3 * 450:3 * 451])
    return pictures.first_lit(picture.rows[450], 0), pictures.first_lit(column, HUD_HEIGHT)


def settled_edges(screen):
    """The world's edges once the view has stopped: on a busy machine wine may still be drawing
    the last steps of the walk before."""
    edges = world_edges(game_picture(screen, lambda p: True, 'game'))
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        time.sleep(0.3)
        again = world_edges(game_picture(screen, lambda p: True, 'game'))
        if again == edges:
            break
        edges = again
    return edges


def walk(screen, key, direction, out_dir):
    """Holds the key until the world's edges have moved STEP pixels against the direction of
    the walk (however slowly wine draws on a busy machine), then lets go: the view follows the
    player, so the world moves the other way on the screen."""
    start = settled_edges(screen)
    screen.xdotool('keydown', key)
    try:
        deadline = time.monotonic() + 20
        while True:
            time.sleep(0.1)
            picture = game_picture(screen, lambda p: True, 'game')
            edges = world_edges(picture)
            if None not in start + edges:
                moved = [(s - e) * d for s, e, d in zip(start, edges, direction)]
                if max(moved) >= STEP:
                    break
            if time.monotonic() > deadline:
                raise Failure(f'{key.upper()}: the world\'s edges stayed at {edges} (from {start})')
    finally:
        screen.xdotool('keyup', key)
    across = [abs(s - e) for s, e, d in zip(start, edges, direction) if d == 0]
    if across[0] > 2:
        raise Failure(f'{key.upper()}: the player walked sideways too: edges {start} to {edges}')
    pictures.write_png(picture, os.path.join(out_dir, f'walked-{key}.png'))
    print(f'{key.upper()}: the view followed the player {max(moved)} pixels that way '
          f'(world edges {start} to {edges})')


def help_seen_before():
    """Settings of a player who has seen the help card, so that it does not open by itself over
    the title screen: in %APPDATA%\\Zwackel\\Zwackel of every user of the wine prefix."""
    users = os.path.join(os.environ['ZW_WINEPREFIX'], 'drive_c', 'users')
    for user in os.listdir(users):
        roaming = os.path.join(users, user, 'AppData', 'Roaming')
        if user == 'Public' or not os.path.isdir(roaming):
            continue
        folder = os.path.join(roaming, 'Zwackel', 'Zwackel')
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, 'settings.txt'), 'w') as settings:
            settings.write('zwackel-settings 1\nhelp-seen on\n')


def play(wine_run, game, reference_path, out_dir):
    reference = pictures.read_png(reference_path)
    help_seen_before()
    with VirtualScreen() as screen:
        env = screen.environment()
        env['SDL_AUDIODRIVER'] = 'dummy'
        process = subprocess.Popen([wine_run, game, '--mute'], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        with ended_at_last(process):
            title = game_picture(screen, lambda p: p.at(300, 590) == BACKDROP, 'title')
            # Let the first frames settle, then compare a fresh one.
            time.sleep(1)
            title = game_picture(screen, lambda p: True, 'title')
            pictures.write_png(title, os.path.join(out_dir, 'title.png'))
            check_title(title, reference)
            # The title says how to open the help and that the sound is off.
            window = screen.xdotool('search', '--sync', '--name', '^Zwackel').split()[0]
            screen.xdotool('windowfocus', '--sync', window)
            screen.xdotool('key', 'Return')
            game_picture(screen, lambda p: p.at(0, 0) != BACKDROP and p.at(5, 595) != BACKDROP,
                         'game', 30)
            time.sleep(1)
            pictures.write_png(game_picture(screen, lambda p: True, 'game'),
                               os.path.join(out_dir, 'game.png'))
            print('Enter: a game started (the time bar and the map replace the title screen)')
            for key, direction in WALKS:
                walk(screen, key, direction, out_dir)
            screen.xdotool('key', 'Escape')
            game_picture(screen, lambda p: p.at(300, 590) == BACKDROP, 'title', 30)
            screen.xdotool('key', 'Escape')
            _, errors = process.communicate(timeout=60)
    if process.returncode != 0:
        raise Failure(f'the game ended with status {process.returncode}: {errors}')
    print('Escape, Escape: back to the title screen, then the game ended with status 0')


def console(wine_run, console_parent, game, version):
    with VirtualScreen() as screen:
        shown = run([wine_run, console_parent, game, '--version'], env=screen.environment(),
                    timeout=120)
    if f'zwackel {version}\nstatus 0\n' not in shown:
        raise Failure(f'the console shows {shown!r}')
    print(f'typed in a console: {shown!r}')


def no_gfx(wine_run, game, out_dir):
    folder = os.path.join(out_dir, 'no-gfx')
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(os.path.dirname(game), 'res'), os.path.join(folder, 'res'))
    os.remove(os.path.join(folder, 'res', 'gfx.png'))
    lone = shutil.copy(game, folder)
    with VirtualScreen() as screen:
        env = screen.environment()
        env.pop('ZWACKEL_DATA', None)
        process = subprocess.Popen([wine_run, lone], cwd=folder, env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        with ended_at_last(process):
            close_message_box(screen, os.path.join(out_dir, 'no-gfx-message.png'))
            _, errors = process.communicate(timeout=60)
    if process.returncode != 1 or 'gfx.png' not in errors:
        raise Failure(f'status {process.returncode}, standard error: {errors!r}')
    print(f'no gfx.png: a message box, then status 1; standard error: {errors.strip()}')


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ''
    if command == 'play' and len(sys.argv) == 6:
        return reported(play, *sys.argv[2:6], out_dir=sys.argv[5])
    if command == 'console' and len(sys.argv) == 6:
        return reported(console, *sys.argv[2:6])
    if command == 'no_gfx' and len(sys.argv) == 5:
        return reported(no_gfx, *sys.argv[2:5], out_dir=sys.argv[4])
    print(__doc__ or 'usage: see the head of this file', file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main())
