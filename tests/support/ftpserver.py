"""A loopback FTP server for the tests: one account, one folder.

Prints "PORT <n>" on standard output once it listens on 127.0.0.1, then
serves until it is terminated.

Misbehaviours, for the tests of what a transfer does with a bad server:
  --die-after N    ends the whole process after N bytes of a download (a
                   server gone mid-transfer);
  --stall-after N  stops sending after N bytes and answers nothing more (a
                   server that hangs);
  --endless NAME   serves the file NAME (it must exist) as a stream without
                   end, with no size announced;
  --no-size        answers every SIZE with an error, so no download has an
                   announced size;
  --stated NAME=N  answers a SIZE of the file NAME with N, whatever it holds;
  --trickle N      sends at most N bytes a second on every data connection;
  --log PATH       writes each connection and each command received to PATH
                   (a password as "PASS ***").
"""
import argparse
import logging
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


class EndlessFile:
    """A file object whose content never ends."""

    name = "endless"
    closed = False

    def read(self, n):
        return b"z" * n

    def close(self):
        self.closed = True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--user", required=True)
    ap.add_argument("--password", required=True)
    ap.add_argument("--die-after", type=int, default=-1)
    ap.add_argument("--stall-after", type=int, default=-1)
    ap.add_argument("--endless", action="append", default=[])
    ap.add_argument("--no-size", action="store_true")
    ap.add_argument("--stated", action="append", default=[])
    ap.add_argument("--trickle", type=int, default=-1)
    ap.add_argument("--log", default="")
    args = ap.parse_args()

    logging.basicConfig(level=logging.CRITICAL)
    limit = args.die_after if args.die_after >= 0 else args.stall_after
    endless = set(args.endless)
    stated = dict(item.rsplit("=", 1) for item in args.stated)

    def log(text):
        if args.log:
            with open(args.log, "a") as f:
                f.write(text + "\n")

    class TestDTP(DTPHandler):
        def use_sendfile(self):
            return False

        def send(self, data):
            if limit >= 0:
                room = limit - self.tot_bytes_sent
                if room <= 0:
                    if args.die_after >= 0:
                        os._exit(3)
                    time.sleep(3600)
                data = data[:room]
            if args.trickle >= 0:
                now = time.monotonic()
                if not hasattr(self, "_since"):
                    self._since = now
                    self._sent = 0
                room = int(args.trickle * (now - self._since)) - self._sent
                if room <= 0:
                    time.sleep(0.05)
                    return 0
                data = data[:room]
                self._sent += len(data)
            return DTPHandler.send(self, data)

    class TestFS(AbstractedFS):
        def open(self, filename, mode):
            if os.path.basename(filename) in endless:
                return EndlessFile()
            return AbstractedFS.open(self, filename, mode)

    class TestHandler(FTPHandler):
        def on_connect(self):
            log("CONNECT")

        def pre_process_command(self, line, cmd, arg):
            log("PASS ***" if cmd == "PASS" else line)
            return FTPHandler.pre_process_command(self, line, cmd, arg)

        def ftp_SIZE(self, path):
            if args.no_size or os.path.basename(path) in endless:
                self.respond("502 SIZE not implemented.")
                return
            if os.path.basename(path) in stated:
                self.respond("213 %s" % stated[os.path.basename(path)])
                return
            return FTPHandler.ftp_SIZE(self, path)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    handler = TestHandler
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0.05
    handler.banner = "test server ready"
    handler.abstracted_fs = TestFS
    handler.dtp_handler = TestDTP
    server = FTPServer(("127.0.0.1", 0), handler)
    server.max_cons = 64
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
