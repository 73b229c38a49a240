#!/usr/bin/python3
"""A local stand-in for the update service, over https on 127.0.0.1.

Usage: update_server.py CERT KEY ROUTES LOG
Prints the port it listens on. ROUTES is a JSON file, read again for every request, that maps
a request path (with its query) to the answer:
  {"body": text} or {"file": path}    200 with that body
  {"status": n}                       that status (with "body" if given)
  {"redirect": path}                  302 to that path on this server
  {"stall": seconds}                  says nothing for that long
  {"truncate": n}                     announces the full length, sends the first n bytes, closes
Paths without a route get 404. Every request path is appended to LOG, one per line.
"""
import http.server
import json
import ssl
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def do_GET(self):
        with open(self.server.log_path, 'a') as log:
            log.write(self.path + '\n')
        with open(self.server.routes_path) as f:
            routes = json.load(f)
        route = routes.get(self.path)
        if route is None:
            self.answer(404, b'not found')
            return
        if 'stall' in route:
            time.sleep(route['stall'])
            self.close_connection = True
            return
        if 'redirect' in route:
            self.send_response(302)
            self.send_header('Location', route['redirect'])
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        if 'file' in route:
            with open(route['file'], 'rb') as f:
                body = f.read()
        else:
            body = route.get('body', '').encode('utf-8')
        if 'truncate' in route:
            self.send_response(200)
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            self.wfile.write(body[:route['truncate']])
            self.wfile.flush()
            self.close_connection = True
            return
        self.answer(route.get('status', 200), body)

    def answer(self, status, body):
        self.send_response(status)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    cert, key, routes, log = sys.argv[1:5]
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
    server.daemon_threads = True
    server.routes_path = routes
    server.log_path = log
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == '__main__':
    main()
