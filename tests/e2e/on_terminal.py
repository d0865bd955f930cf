#!/usr/bin/env python3
"""Runs a command with its stderr on a pseudo-terminal and its stdout in a file, then writes what
reached the terminal to another file and exits with the command's exit code.

    on_terminal.py TERMINAL_FILE STDOUT_FILE COMMAND...
"""
import os
import pty
import subprocess
import sys


def main():
    terminal_file, stdout_file, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    controller, terminal = pty.openpty()
    with open(stdout_file, "wb") as stdout:
        child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=stdout, stderr=terminal)
    os.close(terminal)
    seen = b""
    while True:
        try:
            chunk = os.read(controller, 4096)
        except OSError:  # EIO: the last writer closed the terminal
            break
        if not chunk:
            break
        seen += chunk
    code = child.wait()
    with open(terminal_file, "wb") as out:
        out.write(seen)
    sys.exit(code)


main()
