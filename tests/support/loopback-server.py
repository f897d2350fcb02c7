#!/usr/bin/env python3
"""A small HTTP server for the tests, on 127.0.0.1 only, at a free port it prints first:

    PORT 40123

It serves the files of --root (read at each request, so a test may change them), and a few
paths that misbehave on purpose:

    /slow/<seconds>/<path>     waits, then serves <path>
    /status/<code>/...         answers with that status
    /redirect/<path>?to=<url>  302 to the address given
    /type/<a>/<b>/<path>       serves <path> as content type <a>/<b>
    /redirect-file/...         302 to file:///etc/passwd
    /huge/...                  streams blanks without a length until the client stops
    /huge-declared/...         declares 100 MB, sends a little, then stops
    /truncated/...             declares 1000 bytes, sends 100, closes
    /drip/...                  one byte every 0.2 s, for a minute
    /_counts                   how often each path was asked for (JSON), and /_reset

The test suite starts it (tests/support/LoopbackServer) and stops it when done; it also ends
by itself when its standard input closes, so a test that dies leaves nothing running."""
import argparse
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, unquote, urlparse

TYPES = {".json": "application/json", ".png": "image/png", ".jpg": "image/jpeg", ".txt": "text/plain"}
counts = {}
lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, code, body, ctype="application/octet-stream", extra=None):
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def serve_file(self, path, ctype=None):
        full = os.path.realpath(os.path.join(self.server.root, path.lstrip("/")))
        if not full.startswith(self.server.root + os.sep) or not os.path.isfile(full):
            self.send_body(404, b"not found", "text/plain")
            return
        with open(full, "rb") as f:
            body = f.read()
        self.send_body(200, body, ctype or TYPES.get(os.path.splitext(full)[1], "application/octet-stream"))

    def do_GET(self):
        url = urlparse(self.path)
        path = unquote(url.path)
        with lock:
            counts[path] = counts.get(path, 0) + 1
        parts = path.strip("/").split("/")
        try:
            if path == "/_counts":
                with lock:
                    body = json.dumps(counts).encode()
                self.send_body(200, body, "application/json")
            elif path == "/_reset":
                with lock:
                    counts.clear()
                self.send_body(200, b"{}", "application/json")
            elif parts[0] == "slow" and len(parts) >= 3:
                time.sleep(float(parts[1]))
                self.serve_file("/".join(parts[2:]))
            elif parts[0] == "status" and len(parts) >= 2:
                self.send_body(int(parts[1]), b"status page", "text/plain")
            elif parts[0] == "redirect-file":
                self.send_body(302, b"", "text/plain", {"Location": "file:///etc/passwd"})
            elif parts[0] == "redirect":
                to = parse_qs(url.query).get("to", ["/"])[0]
                self.send_body(302, b"", "text/plain", {"Location": to})
            elif parts[0] == "type" and len(parts) >= 4:
                self.serve_file("/".join(parts[3:]), parts[1] + "/" + parts[2])
            elif parts[0] == "huge":
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Connection", "close")
                self.end_headers()
                chunk = b" " * 65536
                for _ in range(2000):  # 128 MB at most
                    self.wfile.write(chunk)
            elif parts[0] == "huge-declared":
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(100 * 1024 * 1024))
                self.end_headers()
                self.wfile.write(b" " * 1024)
                self.close_connection = True
            elif parts[0] == "truncated":
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", "1000")
                self.end_headers()
                self.wfile.write(b'{"wheelwise": [' + b" " * 85)
                self.close_connection = True
            elif parts[0] == "drip":
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", "300")
                self.end_headers()
                for _ in range(300):
                    self.wfile.write(b" ")
                    self.wfile.flush()
                    time.sleep(0.2)
            else:
                self.serve_file(path)
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.root = os.path.realpath(args.root)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT", server.server_address[1], flush=True)
    # Ends when the test closes its end of the pipe (or dies).
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
