"""A virtual X server (Xvfb) of the test's own, which the test can also take away."""

import os
import subprocess


class XServer:
    """Starts Xvfb on a free display and makes it the display of this process's children."""

    def __enter__(self):
        ready_read, ready_write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(ready_write), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp"],
            pass_fds=(ready_write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        )
        os.close(ready_write)
        # Xvfb writes its display number once it takes connections.
        with os.fdopen(ready_read) as ready:
            number = ready.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        os.environ["DISPLAY"] = self.display
        return self

    def kill(self):
        """Takes the display away at once, as a dropped remote connection does."""
        self.process.kill()
        self.process.wait()

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()
        return False
