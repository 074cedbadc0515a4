"""Debian's Orca and speech-dispatcher on the private buses accessibility_bus.sh made, and what
Orca said, read from its debug log as it is written.

Speech goes to speech-dispatcher's dummy voice, whose sound libao plays on its null driver: without
a sound device the output would block after the first sentence. Orca runs with its own settings
folder and braille off; a customization it loads at start makes its debug log line-buffered, so
each line can be read as soon as Orca has written it.

Orca quits at start when it finds another Orca of its user (it asks pgrep), and with --replace it
would kill that one. So the test's Orca runs in a process namespace of its own, with a /proc of its
own (unshare; for a user, in a user namespace that maps the user to itself): it sees no
other Orca, such as the screen reader of a contributor running the tests beside it, and it ends with
its namespace. The tests that use it still run one at a time (their RESOURCE_LOCK).
"""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

# Say All speaks each stretch of text itself, logged as it goes. Some outputs come as a list of
# utterances: "'text'[{'established': False}]".
SPEECH_START = re.compile(r"(?:SPEECH OUTPUT: |SAY ALL: \[[^\]]*\] )'")
SPEECH_END = re.compile(r"' ?(?:voice=\w+)?\[?\{'established|' \(\d+-\d+, current: \d+\)")
# Orca echoes the keys it is given; the test's own keys are not what it asserts.
KEY_ECHOES = {"tab", "return", "left alt", "up", "down", "escape", "space", "left shift", "end", "home"}


def is_key_echo(said):
    said = said.strip().lower()
    return said in KEY_ECHOES or len(said) == 1

# Orca's own processes, alone: the namespace's first process is killed when unshare ends, and every
# other process of the namespace with it. A user makes the namespaces in a user namespace of their
# own. Root needs none, and may not make one in a chroot (as on the fresh-machine check), where "/"
# is no mount point either: so the /proc of the new mount namespace is made private before the new
# one is mounted on it, which then stays unseen outside, rather than the whole tree from "/".
def alone():
    if os.getuid() != 0:
        return ["unshare", "--map-current-user", "--pid", "--fork", "--mount-proc", "--kill-child", "--"]
    return ["unshare", "--pid", "--fork", "--mount", "--propagation", "unchanged", "--kill-child", "--",
            "sh", "-c", 'mount --make-private /proc && mount -t proc proc /proc && exec "$@"', "sh"]

SPEECHD_CONF = """\
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LogLevel 2
"""

LINE_BUFFERED_LOG = """\
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
"""


class Orca:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="pilvo-orca.")
        self.log_path = os.path.join(self.folder, "orca.log")
        self.processes = []
        self.log = None
        self.said = []  # everything Orca said, in order
        self.pending = None  # the lines so far of an output that spans several
        self.partial = ""
        self.read_upto = 0  # what has been handed out by new_speech()

    def start(self, timeout=30):
        home = os.path.join(self.folder, "home")
        speechd = os.path.join(self.folder, "speechd")
        prefs = os.path.join(self.folder, "orca")
        for folder in (home, speechd, prefs):
            os.makedirs(folder)
        with open(os.path.join(home, ".libao"), "w") as out:
            out.write("default_driver=null\n")
        with open(os.path.join(speechd, "speechd.conf"), "w") as out:
            out.write(SPEECHD_CONF)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as out:
            out.write(LINE_BUFFERED_LOG)
        socket = os.path.join(self.folder, "speechd.sock")
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "-c", "unix_socket", "-S", socket,
                     "-C", speechd, "-L", self.folder], dict(os.environ, HOME=home))
        end = time.monotonic() + timeout
        while not os.path.exists(socket):
            if time.monotonic() > end:
                raise RuntimeError("speech-dispatcher did not open its socket")
            time.sleep(0.05)
        env = dict(os.environ, SPEECHD_ADDRESS="unix_socket:" + socket, HOME=home)
        self._spawn(alone() + ["orca", "-u", prefs, "-d", "braille", "--debug-file", self.log_path], env)
        while not os.path.exists(self.log_path):
            if time.monotonic() > end:
                raise RuntimeError("Orca wrote no log")
            time.sleep(0.05)
        self.log = open(self.log_path, encoding="utf-8", errors="replace")
        if self.wait_for_speech(lambda said: "Screen reader on." in said, timeout) is None:
            raise RuntimeError("Orca did not start speaking")

    def _spawn(self, command, env):
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        self.processes.append(process)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.kill(process.pid, signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    os.kill(process.pid, signal.SIGKILL)
                    process.wait()
        if self.log:
            self.log.close()
        if not os.environ.get("PILVO_KEEP_ORCA_LOG"):
            shutil.rmtree(self.folder, ignore_errors=True)

    def _read(self):
        # A sentence with line breaks, such as a message box's text, spans several lines of the
        # log: the first starts the output and its last ends it; they are joined by blanks.
        lines = (self.partial + self.log.read()).split("\n")
        self.partial = lines.pop()  # a line Orca is still writing
        for line in lines:
            if self.pending is not None:
                self.pending.append(line.strip())
            elif SPEECH_START.search(line):
                self.pending = [SPEECH_START.split(line, maxsplit=1)[1]]
            else:
                continue
            text = "\n".join(self.pending)
            match = SPEECH_END.search(text)
            if match:
                self.said.append(" ".join(part.strip() for part in text[:match.start()].split("\n") if part.strip()))
                self.pending = None

    def new_speech(self):
        """What Orca said since the last call, key echoes left out."""
        self._read()
        fresh = self.said[self.read_upto:]
        self.read_upto = len(self.said)
        return [s for s in fresh if not is_key_echo(s)]

    def wait_for_speech(self, found, timeout=10):
        """Waits until found(everything said since the last new_speech()) holds, and returns that."""
        end = time.monotonic() + timeout
        while True:
            self._read()
            fresh = [s for s in self.said[self.read_upto:] if not is_key_echo(s)]
            if found(fresh):
                return fresh
            if time.monotonic() > end:
                return None
            time.sleep(0.05)

    def quiet(self, settle=0.6, timeout=10):
        """Waits until Orca has said nothing for `settle` seconds."""
        end = time.monotonic() + timeout
        count, since = len(self.said), time.monotonic()
        while time.monotonic() < end:
            self._read()
            if len(self.said) != count:
                count, since = len(self.said), time.monotonic()
            elif time.monotonic() - since >= settle:
                return
            time.sleep(0.05)
