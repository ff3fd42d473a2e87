#!/usr/bin/env python3
"""Serves build/web (or the folder given after the port) on 127.0.0.1, port 8000 unless given
(0: any free port), the way a static host with precompressed files does: file.br or file.gz
when the browser takes that encoding."""
import email.utils
import functools
import http.server
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "web")
LOG_BYTES = os.environ.get("FARMCROWD_SERVE_LOG") == "1"  # one line per file sent, for tests
TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".data": "application/octet-stream", ".js": "text/javascript"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = self.headers.get("Accept-Encoding", "")
        for suffix, encoding in ((".br", "br"), (".gz", "gzip")):
            if encoding in accepted and os.path.isfile(path + suffix):
                return self.send_file(path + suffix, path, encoding)
        if os.path.isfile(path):
            return self.send_file(path, path, None)
        self.send_error(404)
        return None

    def send_file(self, stored, original, encoding):
        # Revalidation answers 304: the service worker's copy of a file the page just loaded
        # costs a header, not the file again.
        modified = email.utils.formatdate(os.stat(original).st_mtime, usegmt=True)
        if self.headers.get("If-Modified-Since") == modified:
            self.send_response(304)
            self.send_header("Last-Modified", modified)
            self.end_headers()
            return None
        f = open(stored, "rb")
        if LOG_BYTES:
            print(f"served {self.path} {os.fstat(f.fileno()).st_size}", flush=True)
        self.send_response(200)
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        ext = os.path.splitext(original)[1]
        self.send_header("Content-Type", TYPES.get(ext) or self.guess_type(original))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f

    def log_message(self, *args):
        pass


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8000
    root = sys.argv[2] if len(sys.argv) > 2 else ROOT
    handler = functools.partial(Handler, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"Farm Crowd for the web: http://127.0.0.1:{server.server_port}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
