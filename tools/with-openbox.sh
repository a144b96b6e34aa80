#!/usr/bin/env bash
# Runs a command on a private Xvfb server managed by the openbox window
# manager, as on an X11 desktop: windows get frames, focus and stacking
# from a window manager, and the command can ask it to maximise or close.
#   tools/with-openbox.sh COMMAND [ARGS...]
exec "$(dirname "$0")/with-window-manager.sh" openbox "$@"
