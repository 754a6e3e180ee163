"""The request handler the benchmark's loopback servers share: a whole reply in one call, never
cached, and no log line for each request."""

import http.server


class QuietHandler(http.server.BaseHTTPRequestHandler):
    def reply(self, status, body, kind):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass
