#!/usr/bin/env python3
"""Throwaway web servers on 127.0.0.1 for the web client's tests; nothing leaves the machine.

Usage: local_https_server.py WORKDIR

Makes a CA and a server certificate for 127.0.0.1 in WORKDIR with the openssl command, then
serves on ports of its own choosing:
  tls        HTTPS with that certificate; the paths below choose the answer to a HEAD request
  untrusted  HTTPS with a certificate from a CA nobody was told about
  plain      plain HTTP, so a TLS handshake fails
  silent     accepts connections and never says a word
  refused    nothing listens there
It prints one JSON line with the ports and the CA file, then a line "HEAD <path>" for every
request, written before the answer goes out. It stops when its standard input closes, so it
never outlives the test that started it.
"""
import http.server
import json
import os
import socket
import ssl
import subprocess
import sys
import threading

# Path: (status, headers)
ROUTES = {
    "/date": (200, [("Date", "Tue, 15 Nov 1994 08:12:31 GMT")]),
    "/rfc850-date": (200, [("Date", "Tuesday, 15-Nov-94 08:12:31 GMT")]),
    "/asctime-date": (200, [("Date", "Tue Nov 15 08:12:31 1994")]),
    "/before-beijing-midnight": (200, [("Date", "Mon, 14 Nov 1994 15:59:50 GMT")]),
    "/after-beijing-midnight": (200, [("Date", "Mon, 14 Nov 1994 20:00:00 GMT")]),
    "/bad-date": (200, [("Date", "yesterday, around noon")]),
    "/no-date": (200, []),
    "/redirect": (302, [("Date", "Wed, 16 Nov 1994 09:00:00 GMT"), ("Location", "/date")]),
    "/missing": (404, [("Date", "Tue, 15 Nov 1994 08:12:31 GMT")]),
}

output_lock = threading.Lock()


def say(line):
    with output_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def make_ca(workdir, name):
    key, cert = os.path.join(workdir, name + ".key"), os.path.join(workdir, name + ".pem")
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=Bento Days test CA " + name)
    return key, cert


def make_server_cert(workdir, name, ca_key, ca_cert):
    key, csr, cert = (os.path.join(workdir, name + ext) for ext in (".key", ".csr", ".pem"))
    ext = os.path.join(workdir, name + ".ext")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n")
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", key, "-out", csr, "-subj", "/CN=127.0.0.1")
    openssl("x509", "-req", "-in", csr, "-CA", ca_cert, "-CAkey", ca_key, "-CAcreateserial",
            "-out", cert, "-days", "2", "-extfile", ext)
    return key, cert


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_HEAD(self):
        say("HEAD " + self.path)
        status, headers = ROUTES.get(self.path, (404, []))
        self.send_response_only(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


def serve(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def https_server(key, cert):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


def main():
    workdir = sys.argv[1]
    ca_key, ca_cert = make_ca(workdir, "ca")
    key, cert = make_server_cert(workdir, "server", ca_key, ca_cert)
    stranger_ca_key, stranger_ca_cert = make_ca(workdir, "stranger-ca")
    stranger_key, stranger_cert = make_server_cert(workdir, "stranger", stranger_ca_key, stranger_ca_cert)

    silent = socket.socket()
    silent.bind(("127.0.0.1", 0))
    silent.listen(8)
    refused = socket.socket()
    refused.bind(("127.0.0.1", 0))
    refused_port = refused.getsockname()[1]
    refused.close()

    ports = {
        "tls": serve(https_server(key, cert)),
        "untrusted": serve(https_server(stranger_key, stranger_cert)),
        "plain": serve(http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)),
        "silent": silent.getsockname()[1],
        "refused": refused_port,
    }
    say(json.dumps({"ports": ports, "ca": ca_cert}))
    sys.stdin.read()


if __name__ == "__main__":
    main()
