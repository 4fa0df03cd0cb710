#!/usr/bin/env python3
"""Talks to a Firefox started with --marionette on loopback: runs a chrome-context script
file (an async function body that may await; its return value is printed as JSON) or quits
the browser.

    marionette.py PROFILE SCRIPT.js [ARG]
    marionette.py PROFILE quit
"""
import json
import os
import socket
import sys
import time

profile, what = sys.argv[1], sys.argv[2]
argument = sys.argv[3] if len(sys.argv) > 3 else None
port_file = os.path.join(profile, "MarionetteActivePort")
for _ in range(1200):
    if os.path.exists(port_file) and open(port_file).read().strip():
        break
    time.sleep(0.1)
sock = socket.create_connection(("127.0.0.1", int(open(port_file).read())), timeout=120)
stream = sock.makefile("rb")


def receive():
    length = b""
    while not length.endswith(b":"):
        length += stream.read(1)
    return json.loads(stream.read(int(length[:-1])))


def call(number, name, params):
    data = json.dumps([0, number, name, params]).encode()
    sock.sendall(str(len(data)).encode() + b":" + data)
    reply = receive()
    if reply[2] is not None:
        sys.exit("firefox: %s failed: %s" % (name, reply[2]))
    return reply[3]


receive()
call(1, "WebDriver:NewSession", {})
call(2, "Marionette:SetContext", {"value": "chrome"})
call(3, "WebDriver:SetTimeouts", {"script": 90000})
if what == "quit":
    call(4, "Marionette:Quit", {"flags": ["eAttemptQuit"]})
else:
    body = open(what, encoding="utf-8").read()
    script = """
        const done = arguments[arguments.length - 1];
        const argument = arguments[0];
        (async () => { %s })().then(done, e => done("error: " + e));""" % body
    result = call(4, "WebDriver:ExecuteAsyncScript", {"script": script, "args": [argument]})
    value = result.get("value") if isinstance(result, dict) else result
    if isinstance(value, str) and value.startswith("error: "):
        sys.exit("firefox: " + value)
    print(json.dumps(value, ensure_ascii=False))
