#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for the XDG desktop portal's Settings interface, on the session
bus of DBUS_SESSION_BUS_ADDRESS (a private one the test starts), as one of two
releases has it:

  --portal 13   ReadOne and Read, one variant around each value, the
                org.freedesktop.appearance keys (Debian 13's portal)
  --portal 12   Read alone, two variants around each value, no
                org.freedesktop.appearance contrast (Debian 12's)

--set NAMESPACE KEY TYPE VALUE gives a setting (TYPE a GVariant type: u, b,
d, s); --delay SECONDS holds every answer back that long; --ready FILE is
written once the portal's name is owned. A test changes a setting while the
portal runs with

  dbus-send --session --dest=org.freedesktop.portal.Desktop --type=method_call
    /org/freedesktop/portal/desktop io.github.reelmark.FakePortal.Set
    string:NAMESPACE string:KEY variant:uint32:1

which stores it and sends SettingChanged, as the portal does.
"""

import argparse
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
INTERFACE = "org.freedesktop.portal.Settings"

SETTINGS_XML = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    %s
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="io.github.reelmark.FakePortal">
    <method name="Set">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="in"/>
    </method>
  </interface>
</node>
"""

READ_ONE_XML = """
    <method name="ReadOne">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
"""


def value_of(kind, text):
    if kind == "b":
        return GLib.Variant("b", text == "true")
    if kind in ("u", "i"):
        return GLib.Variant(kind, int(text))
    if kind == "d":
        return GLib.Variant("d", float(text))
    return GLib.Variant(kind, text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--portal", choices=["12", "13"], default="13")
    parser.add_argument("--set", nargs=4, action="append", default=[],
                        metavar=("NAMESPACE", "KEY", "TYPE", "VALUE"))
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("--ready")
    args = parser.parse_args()

    settings = {(ns, key): value_of(kind, text) for ns, key, kind, text in args.set}
    has_read_one = args.portal == "13"
    xml = SETTINGS_XML % (READ_ONE_XML if has_read_one else "")
    node = Gio.DBusNodeInfo.new_for_xml(xml)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def answer(invocation, method, params):
        ns, key = params.unpack()[:2]
        if method == "Set":
            value = params.get_child_value(2).get_variant()
            settings[(ns, key)] = value
            invocation.return_value(None)
            bus.emit_signal(None, PATH, INTERFACE, "SettingChanged",
                            GLib.Variant("(ssv)", (ns, key, value)))
            return
        if (ns, key) not in settings:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                         "Requested setting not found")
            return
        value = settings[(ns, key)]
        if method == "Read" and not has_read_one:
            # Debian 12's portal wraps the value in one variant more.
            value = GLib.Variant("v", value)
        invocation.return_value(GLib.Variant("(v)", (value,)))

    def on_call(_connection, _sender, _path, _interface, method, params, invocation):
        if args.delay > 0 and method != "Set":
            GLib.timeout_add(int(args.delay * 1000), lambda: answer(invocation, method, params) and False)
        else:
            answer(invocation, method, params)

    def on_property(_connection, _sender, _path, _interface, _name):
        return GLib.Variant("u", 2 if has_read_one else 1)

    for interface in node.interfaces:
        bus.register_object(PATH, interface, on_call, on_property, None)

    loop = GLib.MainLoop()

    def acquired(_connection, _name):
        if args.ready:
            with open(args.ready, "w", encoding="utf-8") as ready:
                ready.write("ready\n")

    def lost(_connection, _name):
        print("fake portal: could not own " + NAME, file=sys.stderr)
        loop.quit()

    Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.NONE, acquired, lost)
    loop.run()
    return 1


if __name__ == "__main__":
    sys.exit(main())
