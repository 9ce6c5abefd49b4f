#!/usr/bin/env python3
# zwackel.exe under wine, started as from a shortcut (no console, no standard handles) with an
# option it does not know: a message box names the option, and once it is closed (Enter) the
# status is 2, as for a usage error typed in a console.
#   wine_usage_box.py WINE_RUN NO_CONSOLE_PARENT GAME OUT_DIR
# WINE_RUN runs a Windows program under the build's wine prefix; the box's screenshot goes to
# OUT_DIR.
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_game_check as check  # noqa: E402


def usage_box(wine_run, parent, game, out_dir):
    with check.VirtualScreen() as screen:
        process = subprocess.Popen([wine_run, parent, game, '--no-such-option'],
                                   env=screen.environment(), stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        with check.ended_at_last(process):
            check.close_message_box(screen, os.path.join(out_dir, 'usage-box.png'))
            shown, _ = process.communicate(timeout=60)
    if 'status 2\n' not in shown:
        raise check.Failure(f'after the box: {shown!r}')
    print(f'an unknown option without a console: a message box, then {shown.strip()}')


def main():
    if len(sys.argv) != 5:
        print('usage: wine_usage_box.py WINE_RUN NO_CONSOLE_PARENT GAME OUT_DIR', file=sys.stderr)
        return 2
    return check.reported(usage_box, *sys.argv[1:5], out_dir=sys.argv[4])


if __name__ == '__main__':
    sys.exit(main())
