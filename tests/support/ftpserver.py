"""A loopback FTP server for the tests: one account, one folder.

Prints "PORT <n>" on standard output once it listens on 127.0.0.1, then
serves until it is terminated. --die-after N ends the whole process after N
bytes of a download (a server gone mid-transfer); --stall-after N stops
sending after N bytes and answers nothing more (a server that hangs).
"""
import argparse
import logging
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--user", required=True)
    ap.add_argument("--password", required=True)
    ap.add_argument("--die-after", type=int, default=-1)
    ap.add_argument("--stall-after", type=int, default=-1)
    args = ap.parse_args()

    logging.basicConfig(level=logging.CRITICAL)
    limit = args.die_after if args.die_after >= 0 else args.stall_after

    class LimitedDTP(DTPHandler):
        def use_sendfile(self):
            return False

        def send(self, data):
            room = limit - self.tot_bytes_sent
            if room <= 0:
                if args.die_after >= 0:
                    os._exit(3)
                time.sleep(3600)
            return DTPHandler.send(self, data[:room])

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0.05
    handler.banner = "test server ready"
    if limit >= 0:
        handler.dtp_handler = LimitedDTP
    server = FTPServer(("127.0.0.1", 0), handler)
    server.max_cons = 64
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
