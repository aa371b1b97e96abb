#!/usr/bin/python3
"""A desktop notification server for the user's-path test: it owns
org.freedesktop.Notifications on the bus at ADDRESS, answers as a real one
does, and writes every notification it is asked to show to LOG as a line of
JSON. Prints "ready" once it owns the name.

    /usr/bin/python3 fake_notifications.py ADDRESS LOG

Runs under Debian's own interpreter, where python3-gi lives (the
accessibility test's pyatspi needs it too)."""
import json
import sys

from gi.repository import Gio, GLib

INTERFACE = """<node><interface name="org.freedesktop.Notifications">
<method name="GetCapabilities"><arg type="as" direction="out"/></method>
<method name="Notify"><arg type="s"/><arg type="u"/><arg type="s"/><arg type="s"/>
<arg type="s"/><arg type="as"/><arg type="a{sv}"/><arg type="i"/>
<arg type="u" direction="out"/></method>
<method name="CloseNotification"><arg type="u"/></method>
<method name="GetServerInformation"><arg type="s" direction="out"/>
<arg type="s" direction="out"/><arg type="s" direction="out"/>
<arg type="s" direction="out"/></method>
</interface></node>"""


def main():
    address, log = sys.argv[1:3]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    shown = [0]

    def on_call(_bus, _sender, _path, _interface, method, parameters, invocation):
        if method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (["actions", "body"],)))
        elif method == "Notify":
            app, _replaces, _icon, summary, body, actions, _hints, _timeout = parameters.unpack()
            shown[0] += 1
            with open(log, "a", encoding="utf-8") as out:
                out.write(json.dumps({"app": app, "summary": summary, "body": body,
                                      "actions": actions}) + "\n")
            invocation.return_value(GLib.Variant("(u)", (shown[0],)))
        elif method == "GetServerInformation":
            invocation.return_value(GLib.Variant("(ssss)", ("fake", "pelmaro tests", "1", "1.2")))
        else:
            invocation.return_value(None)

    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    bus.register_object("/org/freedesktop/Notifications", node.interfaces[0], on_call, None, None)

    def acquired(*_):
        print("ready", flush=True)
    Gio.bus_own_name_on_connection(bus, "org.freedesktop.Notifications",
                                   Gio.BusNameOwnerFlags.NONE, acquired, None)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
