"""What a bench portal notes of its pages: each load event that a page reports, and when."""

import threading
import time

LOAD_TIMEOUT = 90


class LoadNotes:
    def __init__(self):
        self.changed = threading.Condition()
        self.loads = []  # (run, page, monotonic time of arrival)

    def note_load(self, run, page):
        with self.changed:
            self.loads.append((run, page, time.monotonic()))
            self.changed.notify_all()

    def wait_load(self, run, after, count=1, pages=("start",), timeout=LOAD_TIMEOUT):
        """The arrival time of the count-th load of one of pages in run after the time after."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                seen = [t for r, p, t in self.loads if r == run and p in pages and t > after]
                if len(seen) >= count:
                    return seen[count - 1]
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.changed.wait(left)
