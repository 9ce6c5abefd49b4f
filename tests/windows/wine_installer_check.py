#!/usr/bin/env python3
# The installer under wine, in a wine prefix of its own made new for these tests (never the
# build's shared one), on a virtual X server:
#   wine_installer_check.py prefix WINE WINESERVER PREFIX
#       makes PREFIX anew (wineboot), with a home folder of its own beside it, so that wine
#       links no folder of the real home into it.
#   wine_installer_check.py silent WINE WINESERVER PREFIX INSTALLER REFERENCE OUT_DIR
#       for the current user (/S, twice: the second over the first) and for all users
#       (/S /AllUsers /DesktopShortcut /D=): the files where they belong, the shortcuts pointing
#       at the game, the entry in Windows' installed programs, .zwrec associated with
#       `zwackel.exe --play "%1"`; the installed game shows the title screen (the Linux frame,
#       REFERENCE) and records a game; the recording opened as Windows opens it plays to its
#       end with the end line's fingerprint (a copy with another fingerprint does not); then
#       the uninstaller (/S) removes the program, the shortcuts and the association, and leaves
#       the player's settings, screenshots and recordings.
#   wine_installer_check.py pages WINE WINESERVER PREFIX INSTALLER OUT_DIR LANGUAGE
#       clicks through every page of the installer as a player does (Enter on each), saving a
#       picture of each, lets the finish page start the game, then removes it with the
#       uninstaller's pages.
# WINE is wine64; pictures go to OUT_DIR.
import os
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402
import wine_game_check as game_check  # noqa: E402
from wine_game_check import Failure  # noqa: E402

ASSOCIATION = r'Software\Classes\.zwrec'
PROG_ID = 'Zwackel.Recording'
UNINSTALL_KEY = r'Software\Microsoft\Windows\CurrentVersion\Uninstall\Zwackel'
INSTALLED_FILES = ['zwackel.exe', 'zwackel-sim.exe', 'Uninstall.exe', 'README.txt', 'LICENSE.txt',
                   r'res\gfx.png', r'res\tiles.png', r'res\map.txt', r'res\sfx\pickup.wav']


class Wine:
    """Runs Windows programs in one wine prefix, with a home folder of its own."""

    def __init__(self, wine, server, prefix):
        self.wine, self.server, self.prefix = wine, server, os.path.abspath(prefix)
        self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG='-all',
                        HOME=self.prefix + '-home',
                        # no menu entries or file types of the prefix on the real desktop
                        WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d')
        self.env.pop('ZWACKEL_DATA', None)
        # The screen tests of wine_game_check find the prefix and its server here.
        os.environ['ZW_WINEPREFIX'], os.environ['ZW_WINESERVER'] = self.prefix, server

    def run(self, *arguments, display=None, timeout=120):
        env = dict(self.env, **({'DISPLAY': display} if display else {}))
        # Wine's console programs write in the prefix's code page, not always UTF-8.
        return subprocess.run([self.wine, *arguments], env=env, capture_output=True, text=True,
                              errors='replace', timeout=timeout)

    def start(self, *arguments, display, output=subprocess.PIPE):
        """A program in the background; output=DEVNULL for one that starts others, which would
        hold its pipes open."""
        env = dict(self.env, DISPLAY=display, SDL_AUDIODRIVER='dummy')
        return subprocess.Popen([self.wine, *arguments], env=env, stdout=output, stderr=output,
                                text=True)

    def wait(self):
        """Until every program of the prefix has ended (an uninstaller goes on in a copy)."""
        subprocess.run([self.server, '-w'], env=self.env, timeout=120, check=True)

    def kill(self):
        subprocess.run([self.server, '-k'], env=self.env, timeout=60, check=False)

    def user(self):
        users = os.path.join(self.prefix, 'drive_c', 'users')
        return next(u for u in sorted(os.listdir(users)) if u != 'Public')

    def unix(self, windows_path):
        """C:\\a\\b as a path of this machine."""
        if not re.match(r'^[Cc]:\\', windows_path):
            raise Failure(f'not a path on drive C: {windows_path}')
        return os.path.join(self.prefix, 'drive_c', *windows_path[3:].split('\\'))

    def value(self, key, name=None):
        """A registry value as reg.exe shows it, or None where the key or value is missing."""
        shown = self.run('reg', 'query', key, *(['/v', name] if name else ['/ve']))
        if shown.returncode != 0:
            return None
        for line in shown.stdout.splitlines():
            parts = re.split(r'\s{4}', line.strip(), maxsplit=2)
            # reg.exe names the default value in the prefix's language: "(Default)", "(Standard)"
            unnamed = name is None and parts[0].startswith('(') and parts[0].endswith(')')
            if len(parts) == 3 and (unnamed or parts[0] == name):
                return parts[2]
        return None

    def key_exists(self, key):
        return self.run('reg', 'query', key).returncode == 0


def make_prefix(wine):
    shutil.rmtree(wine.prefix, ignore_errors=True)
    shutil.rmtree(wine.env['HOME'], ignore_errors=True)
    os.makedirs(wine.env['HOME'])
    made = wine.run('wineboot', '--init', timeout=240)
    wine.wait()
    if made.returncode != 0:
        raise Failure(f'wineboot: {made.stderr}')
    print(f'a new wine prefix in {wine.prefix}')


def shortcut_target(path):
    """The program a Windows shortcut (.lnk) starts: its LinkInfo's local base path."""
    with open(path, 'rb') as link:
        data = link.read()
    flags = int.from_bytes(data[20:24], 'little')
    at = 76
    if flags & 1:  # a target ID list comes first
        at += 2 + int.from_bytes(data[at:at + 2], 'little')
    if not flags & 2:
        raise Failure(f'{path}: the shortcut names no file')
    base = at + int.from_bytes(data[at + 16:at + 20], 'little')
    return data[base:data.index(b'\0', base)].decode('latin-1')


def same_path(a, b):
    return a.lower().rstrip('\\') == b.lower().rstrip('\\')


class Mode:
    """Where one kind of install puts things: for the current user or for all users."""

    def __init__(self, wine, all_users, folder=None):
        user = wine.user()
        self.all_users = all_users
        self.root = 'HKLM' if all_users else 'HKCU'
        home = f'C:\\users\\{user}'
        if all_users:
            self.folder = folder or r'C:\Program Files\Zwackel'
            self.start_menu = r'C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
            self.desktop = r'C:\users\Public\Desktop'
        else:
            self.folder = folder or home + r'\AppData\Local\Programs\Zwackel'
            self.start_menu = home + r'\AppData\Roaming\Microsoft\Windows\Start Menu\Programs'
            self.desktop = home + r'\Desktop'
        self.game = self.folder + r'\zwackel.exe'
        self.name = 'all users' if all_users else 'the current user'


def check_installed(wine, mode, desktop_shortcut):
    for file in INSTALLED_FILES:
        if not os.path.isfile(wine.unix(mode.folder + '\\' + file)):
            raise Failure(f'{mode.name}: no {file} in {mode.folder}')
    for place, wanted in ((mode.start_menu, True), (mode.desktop, desktop_shortcut)):
        link = wine.unix(place + r'\Zwackel.lnk')
        if os.path.exists(link) != wanted:
            raise Failure(f'{mode.name}: Zwackel.lnk {"missing from" if wanted else "in"} {place}')
        if wanted and not same_path(shortcut_target(link), mode.game):
            raise Failure(f'{link} starts {shortcut_target(link)}, not {mode.game}')
    # Windows' list of installed programs, as wine's own "uninstaller --list" reads it.
    key = f'{mode.root}\\{UNINSTALL_KEY}'
    uninstall = wine.value(key, 'UninstallString')
    expected = {'DisplayName': 'Zwackel', 'DisplayVersion': os.environ.get('ZW_VERSION', '1.0.0'),
                'QuietUninstallString': f'"{mode.folder}\\Uninstall.exe" /S'}
    for name, want in expected.items():
        got = wine.value(key, name)
        if got is None or (name == 'QuietUninstallString' and not same_path(got, want)) or (
                name != 'QuietUninstallString' and got != want):
            raise Failure(f'{key} {name} is {got!r}, not {want!r}')
    if not uninstall or not same_path(uninstall.strip('"'), mode.folder + r'\Uninstall.exe'):
        raise Failure(f'{key}: UninstallString {uninstall!r}')
    if 'Zwackel|||Zwackel' not in wine.run('uninstaller', '--list').stdout:
        raise Failure('Zwackel is not among the installed programs')
    classes = f'{mode.root}\\Software\\Classes'
    command = wine.value(f'{classes}\\{PROG_ID}\\shell\\open\\command')
    extension = wine.value(f'{mode.root}\\{ASSOCIATION}')
    if extension != PROG_ID or not command or not same_path(command, f'"{mode.game}" --play "%1"'):
        raise Failure(f'{mode.name}: .zwrec is {extension!r}, opened by {command!r}')
    print(f'{mode.name}: installed in {mode.folder}, Start menu entry to {mode.game}'
          f'{", desktop shortcut" if desktop_shortcut else ""}, listed among the installed '
          f'programs, .zwrec opened by {command}')
    return command


def check_removed(wine, mode, kept):
    if os.path.exists(wine.unix(mode.folder)):
        raise Failure(f'{mode.name}: {mode.folder} is still there: '
                      f'{os.listdir(wine.unix(mode.folder))}')
    for place in (mode.start_menu, mode.desktop):
        if os.path.exists(wine.unix(place + r'\Zwackel.lnk')):
            raise Failure(f'{mode.name}: {place}\\Zwackel.lnk is still there')
    for key in (f'{mode.root}\\{UNINSTALL_KEY}', f'{mode.root}\\Software\\Classes\\{PROG_ID}',
                f'{mode.root}\\{ASSOCIATION}', f'{mode.root}\\Software\\Zwackel'):
        if wine.key_exists(key):
            raise Failure(f'{mode.name}: the uninstaller left {key}')
    if 'Zwackel' in wine.run('uninstaller', '--list').stdout:
        raise Failure(f'{mode.name}: Zwackel is still among the installed programs')
    for path in kept:
        if not os.path.isfile(path):
            raise Failure(f'{mode.name}: the uninstaller removed {path}')
    print(f'{mode.name}: uninstalled: no folder, shortcut, entry or association left'
          + ''.join(f'; kept {os.path.relpath(p, wine.prefix)}' for p in kept))


def install(wine, installer, *switches):
    done = wine.run(installer, *switches, timeout=180)
    wine.wait()
    if done.returncode != 0:
        raise Failure(f'{os.path.basename(installer)} {" ".join(switches)}: status '
                      f'{done.returncode} {done.stderr}')


def uninstall(wine, mode):
    command = wine.value(f'{mode.root}\\{UNINSTALL_KEY}', 'QuietUninstallString')
    program = re.match(r'^"([^"]+)"', command).group(1)
    done = wine.run(program, '/S')
    wine.wait()
    if done.returncode != 0:
        raise Failure(f'{command}: status {done.returncode} {done.stderr}')


def window_name(screen, window):
    return screen.xdotool('getwindowname', window).strip()


def record_a_game(wine, screen, mode, reference, recording, out_dir):
    """The installed game, started from its folder: the title screen, then a short game recorded
    (Enter, walking east, F12 for a screenshot, Escape twice)."""
    game_check.help_seen_before()
    process = wine.start(mode.game, '--mute', '--record', recording, display=screen.display)
    with game_check.ended_at_last(process):
        title = game_check.game_picture(screen, lambda p: p.at(300, 590) == game_check.BACKDROP,
                                        'title')
        time.sleep(1)
        title = game_check.game_picture(screen, lambda p: True, 'title')
        pictures.write_png(title, os.path.join(out_dir, 'installed-title.png'))
        game_check.check_title(title, reference)
        window = screen.xdotool('search', '--sync', '--name', '^Zwackel').split()[0]
        screen.xdotool('windowfocus', '--sync', window)
        screen.xdotool('key', 'Return')
        game_check.game_picture(screen, lambda p: p.at(0, 0) != game_check.BACKDROP, 'game', 30)
        screen.xdotool('keydown', 'd')
        time.sleep(1.5)
        screen.xdotool('keyup', 'd')
        screen.xdotool('key', 'F12')
        time.sleep(1)
        screen.xdotool('key', 'Escape')
        game_check.game_picture(screen, lambda p: p.at(300, 590) == game_check.BACKDROP,
                                'title', 30)
        screen.xdotool('key', 'Escape')
        _, errors = process.communicate(timeout=60)
    if process.returncode != 0:
        raise Failure(f'the installed game ended with status {process.returncode}: {errors}')


def end_line(path):
    with open(path, encoding='ascii') as file:
        last = file.read().splitlines()[-1]
    match = re.match(r'^end ticks=(\d+) fingerprint=([0-9a-f]{16})$', last)
    if not match:
        raise Failure(f'{path}: the last line is {last!r}')
    return int(match.group(1)), match.group(2)


def watch(wine, screen, process, name, ticks, expect_whole):
    """Waits for the replay's window to say how the replay ended, then ends it with Escape."""
    deadline = time.monotonic() + 120
    pattern = re.escape(f'Zwackel - Wiedergabe von {name}')
    window, shown = None, ''
    while time.monotonic() < deadline:
        if window is None:
            found = subprocess.run(['xdotool', 'search', '--name', pattern],
                                   env=screen.environment(), capture_output=True, text=True)
            window = found.stdout.split()[0] if found.stdout.split() else None
        if window:
            shown = window_name(screen, window)
            if 'Escape beendet' in shown:
                break
        time.sleep(0.3)
    else:
        raise Failure(f'{name}: no replay ended within two minutes (window {shown!r})')
    screen.xdotool('windowfocus', '--sync', window)
    screen.xdotool('key', 'Escape')
    process.communicate(timeout=60)
    whole = f'{pattern} zu Ende - Tick {ticks} - Escape beendet'
    diverged = f'{pattern} weicht ab Tick {ticks} ab - Escape beendet'
    if expect_whole and not (re.fullmatch(whole, shown) and process.returncode == 0):
        raise Failure(f'{name}: the replay shows {shown!r}, status {process.returncode}')
    if not expect_whole and not (re.fullmatch(diverged, shown) and process.returncode == 1):
        raise Failure(f'{name} (another fingerprint): shows {shown!r}, status '
                      f'{process.returncode}')
    print(f'{name}: {shown!r}, status {process.returncode}')


def open_recordings(wine, screen, mode, command, recording, ticks, fingerprint):
    """The recording, and a copy whose end line names another fingerprint, opened as Windows
    opens a double-clicked file. For all users that is `start`; wine's shell reads only the
    machine's file types (Windows merges the user's in), so for the current user the command
    the registry holds runs as Windows would run it."""
    changed = recording.replace('Spiel 1', 'Spiel 2')
    with open(wine.unix(recording), encoding='ascii') as file:
        text = file.read()
    other = format(int(fingerprint, 16) ^ 1, '016x')
    with open(wine.unix(changed), 'w', encoding='ascii', newline='\n') as file:
        file.write(text.replace(f'fingerprint={fingerprint}\n', f'fingerprint={other}\n'))
    for path, whole in ((recording, True), (changed, False)):
        if mode.all_users:
            process = wine.start('start', '/wait', '/unix', wine.unix(path), display=screen.display)
        else:
            program, rest = re.match(r'^"([^"]+)" (.*)$', command.replace('%1', path)).groups()
            arguments = [a.strip('"') for a in re.findall(r'"[^"]*"|\S+', rest)]
            process = wine.start(program, *arguments, display=screen.display)
        with game_check.ended_at_last(process):
            watch(wine, screen, process, path.rsplit('\\', 1)[1], ticks, whole)


def silent(wine, installer, reference_path, out_dir):
    reference = pictures.read_png(reference_path)
    user_home = f'C:\\users\\{wine.user()}'
    settings = wine.unix(user_home + r'\AppData\Roaming\Zwackel\Zwackel\settings.txt')
    screenshots = wine.unix(user_home + r'\Pictures\Zwackel')
    recording = user_home + r'\Documents\Meine Spiele\Spiel 1.zwrec'
    os.makedirs(os.path.dirname(wine.unix(recording)), exist_ok=True)
    for mode, switches in ((Mode(wine, False), ['/S']),
                           (Mode(wine, True, r'C:\Spiele\Zwackel'),
                            ['/S', '/AllUsers', '/DesktopShortcut', r'/D=C:\Spiele\Zwackel'])):
        install(wine, installer, *switches)
        if not mode.all_users:
            install(wine, installer, *switches)  # over the first: still one whole install
        command = check_installed(wine, mode, '/DesktopShortcut' in switches)
        with game_check.VirtualScreen() as screen:
            if not mode.all_users:
                record_a_game(wine, screen, mode, reference, recording, out_dir)
            ticks, fingerprint = end_line(wine.unix(recording))
            open_recordings(wine, screen, mode, command, recording, ticks, fingerprint)
        shots = [os.path.join(screenshots, f) for f in sorted(os.listdir(screenshots))]
        if not shots:
            raise Failure(f'F12 saved no screenshot in {screenshots}')
        uninstall(wine, mode)
        check_removed(wine, mode, [settings, shots[0], wine.unix(recording)])


# The page of the copying goes on to the finish page by itself.
INSTALLER_PAGES = ['welcome', 'licence', 'users', 'components', 'folder', 'finish']
UNINSTALLER_PAGES = ['uninstall-confirm', 'uninstalled']


def window_picture(screen, window):
    geometry = dict(line.split('=', 1) for line in
                    screen.xdotool('getwindowgeometry', '--shell', window).split())
    x, y, width, height = (int(geometry[k]) for k in ('X', 'Y', 'WIDTH', 'HEIGHT'))
    return screen.screenshot().crop(x, y, width, height)


def nearly_same(a, b):
    """The same page: at most a text cursor's pixels apart (it blinks in the licence's box)."""
    if a is None or b is None or (a.width, a.height) != (b.width, b.height):
        return False
    differing = 0
    for row_a, row_b in zip(a.rows, b.rows):
        if row_a != row_b:
            differing += sum(1 for i in range(0, len(row_a), 3) if row_a[i:i + 3] != row_b[i:i + 3])
    return differing <= 40


def settled_page(screen, window, before, name, seconds=60):
    """The window's picture once it has changed from `before` and stayed the same for a second
    (the copying page's progress moves all the while)."""
    deadline = time.monotonic() + seconds
    last, same = None, 0
    while time.monotonic() < deadline:
        time.sleep(0.25)
        picture = window_picture(screen, window)
        if nearly_same(picture, before):
            continue
        same = same + 1 if nearly_same(picture, last) else 0
        if same == 4:
            return picture
        last = picture
    raise Failure(f'the page "{name}" did not appear, or did not settle, within {seconds} s')


def click_through(screen, window, names, out_dir, prefix):
    """Saves each page, then presses Enter, the default button (Next, I Agree, Install ...)."""
    before = None
    for number, name in enumerate(names, 1):
        picture = settled_page(screen, window, before, name)
        pictures.write_png(picture, os.path.join(out_dir, f'{prefix}{number}-{name}.png'))
        print(f'page {number}: {name}, {picture.width} x {picture.height}')
        screen.xdotool('windowfocus', '--sync', window)
        screen.xdotool('key', 'Return')
        before = picture


def pages(wine, installer, out_dir, language):
    """Every page, in the language given (a LANG value), as a player clicks through them."""
    wine.env.update(LANG=language, LC_ALL=language)
    mode = Mode(wine, False)
    game_check.help_seen_before()
    with game_check.VirtualScreen() as screen:
        try:
            click_through_both(wine, screen, mode, installer, out_dir)
        except BaseException:
            wine.kill()  # what is left of the installer, so that the screen can close
            raise
    check_removed(wine, mode, [])


def click_through_both(wine, screen, mode, installer, out_dir):
    """The installer's pages, the game it starts, and the uninstaller's pages."""
    setup = wine.start(installer, display=screen.display, output=subprocess.DEVNULL)
    window = screen.xdotool('search', '--sync', '--name', 'Zwackel 1.0.0').split()[0]
    click_through(screen, window, INSTALLER_PAGES, out_dir, 'installer-')
    setup.wait(timeout=60)
    # The finish page's "start Zwackel", ticked, starts the installed game.
    title = game_check.game_picture(
        screen, lambda p: p.at(300, 590) == game_check.BACKDROP, 'title')
    pictures.write_png(title, os.path.join(out_dir, 'started-from-the-finish-page.png'))
    game = screen.xdotool('search', '--sync', '--name', '^Zwackel').split()[0]
    screen.xdotool('windowfocus', '--sync', game)
    screen.xdotool('key', 'Escape')
    wine.wait()
    check_installed(wine, mode, False)
    remover = wine.start(mode.folder + r'\Uninstall.exe', display=screen.display,
                         output=subprocess.DEVNULL)
    window = screen.xdotool('search', '--sync', '--name', 'Zwackel 1.0.0').split()[0]
    click_through(screen, window, UNINSTALLER_PAGES, out_dir, 'uninstaller-')
    remover.wait(timeout=60)
    wine.wait()


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ''
    if command == 'prefix' and len(sys.argv) == 5:
        return game_check.reported(lambda: make_prefix(Wine(*sys.argv[2:5])))
    if command == 'silent' and len(sys.argv) == 8:
        return game_check.reported(lambda: silent(Wine(*sys.argv[2:5]), *sys.argv[5:8]),
                                   out_dir=sys.argv[7])
    if command == 'pages' and len(sys.argv) == 8:
        return game_check.reported(lambda: pages(Wine(*sys.argv[2:5]), *sys.argv[5:8]),
                                   out_dir=sys.argv[6])
    print(__doc__ or 'usage: see the head of this file', file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main())
