#!/usr/bin/env python3
"""Waits for a program's X11 window to draw its first frame, and closes it.

    close-window-after-first-frame.py first-frame PID SECONDS   prints the window id
    close-window-after-first-frame.py close WINDOW

"First frame" means a top-level window with the process's _NET_WM_PID is
mapped and a grid of sampled pixels holds at least three colours, so more than
the background has been drawn. Closing sends WM_DELETE_WINDOW, exactly what a
window manager sends when the user clicks the close button, so the program
takes its normal way out. Talks to libX11 through ctypes; needs nothing else.
"""
import ctypes
import sys
import time
from ctypes import (POINTER, Structure, Union, byref, c_char_p, c_int, c_long, c_uint,
                    c_ubyte, c_ulong, c_void_p)

x = ctypes.CDLL("libX11.so.6")
Window = Atom = c_ulong


class XWindowAttributes(Structure):
    _fields_ = [("x", c_int), ("y", c_int), ("width", c_int), ("height", c_int),
                ("border_width", c_int), ("depth", c_int), ("visual", c_void_p),
                ("root", Window), ("class_", c_int), ("bit_gravity", c_int),
                ("win_gravity", c_int), ("backing_store", c_int), ("backing_planes", c_ulong),
                ("backing_pixel", c_ulong), ("save_under", c_int), ("colormap", c_ulong),
                ("map_installed", c_int), ("map_state", c_int), ("all_event_masks", c_long),
                ("your_event_mask", c_long), ("do_not_propagate_mask", c_long),
                ("override_redirect", c_int), ("screen", c_void_p)]


class XImage(Structure):  # only the leading fields that locate the pixels
    _fields_ = [("width", c_int), ("height", c_int), ("xoffset", c_int), ("format", c_int),
                ("data", POINTER(c_ubyte)), ("byte_order", c_int), ("bitmap_unit", c_int),
                ("bitmap_bit_order", c_int), ("bitmap_pad", c_int), ("depth", c_int),
                ("bytes_per_line", c_int), ("bits_per_pixel", c_int)]


class XClientMessageEvent(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int),
                ("display", c_void_p), ("window", Window), ("message_type", Atom),
                ("format", c_int), ("l", c_long * 5)]


class XEvent(Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", c_long * 24)]

x.XOpenDisplay.restype = c_void_p
x.XOpenDisplay.argtypes = [c_char_p]
x.XDefaultRootWindow.restype = Window
x.XDefaultRootWindow.argtypes = [c_void_p]
x.XInternAtom.restype = Atom
x.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
x.XQueryTree.argtypes = [c_void_p, Window, POINTER(Window), POINTER(Window),
                         POINTER(POINTER(Window)), POINTER(c_uint)]
x.XGetWindowProperty.argtypes = [c_void_p, Window, Atom, c_long, c_long, c_int, Atom,
                                 POINTER(Atom), POINTER(c_int), POINTER(c_ulong),
                                 POINTER(c_ulong), POINTER(POINTER(c_ubyte))]
x.XGetWindowAttributes.argtypes = [c_void_p, Window, POINTER(XWindowAttributes)]
x.XGetImage.restype = POINTER(XImage)
x.XGetImage.argtypes = [c_void_p, Window, c_int, c_int, c_uint, c_uint, c_ulong, c_int]
x.XSendEvent.argtypes = [c_void_p, Window, c_int, c_long, POINTER(XEvent)]
x.XDestroyImage.argtypes = [POINTER(XImage)]
x.XFree.argtypes = [c_void_p]
x.XFlush.argtypes = [c_void_p]

dpy = x.XOpenDisplay(None)
if not dpy:
    sys.exit("cannot open the X display")
root = x.XDefaultRootWindow(dpy)
# A window may go away between listing and reading it; Xlib's default handler
# would end this process on the resulting BadWindow.
ErrorHandler = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)
x.XSetErrorHandler.argtypes = [ErrorHandler]
ignore_errors = ErrorHandler(lambda display, error: 0)
x.XSetErrorHandler(ignore_errors)
net_wm_pid = x.XInternAtom(dpy, b"_NET_WM_PID", 0)


def owned_by_pid(win, pid):
    kind, fmt, count, after = Atom(), c_int(), c_ulong(), c_ulong()
    data = POINTER(c_ubyte)()
    if x.XGetWindowProperty(dpy, win, net_wm_pid, 0, 1, 0, 0, byref(kind), byref(fmt),
                            byref(count), byref(after), byref(data)) != 0 or not data:
        return False
    found = count.value == 1 and ctypes.cast(data, POINTER(c_long))[0] == pid
    x.XFree(data)
    return found


def shown_window(pid):
    parent, children, n = Window(), POINTER(Window)(), c_uint()
    x.XQueryTree(dpy, root, byref(Window()), byref(parent), byref(children), byref(n))
    found = None
    for i in range(n.value):
        attrs = XWindowAttributes()
        x.XGetWindowAttributes(dpy, children[i], byref(attrs))
        if attrs.map_state == 2 and attrs.width >= 100 and owned_by_pid(children[i], pid):
            found = (children[i], attrs)
    if children:
        x.XFree(children)
    return found


def colours(win, attrs):
    image = x.XGetImage(dpy, win, 0, 0, attrs.width, attrs.height, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        return 0
    im = image.contents
    seen = set()
    if im.bits_per_pixel == 32:
        for gy in range(1, 24):
            for gx in range(1, 40):
                at = (gy * im.height // 24) * im.bytes_per_line + (gx * im.width // 40) * 4
                seen.add(bytes(im.data[at:at + 3]))
    x.XDestroyImage(image)
    return len(seen)


def wait_for_first_frame(pid, seconds):
    deadline = time.monotonic() + seconds
    while True:
        found = shown_window(pid)
        if found and colours(*found) >= 3:
            print(found[0])
            return
        if time.monotonic() > deadline:
            sys.exit("no window of process %d drew a frame within %g s" % (pid, seconds))
        time.sleep(0.2)


def close(window):
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(dpy, window, 0, 0, byref(event))
    x.XFlush(dpy)


if len(sys.argv) == 4 and sys.argv[1] == "first-frame":
    wait_for_first_frame(int(sys.argv[2]), float(sys.argv[3]))
elif len(sys.argv) == 3 and sys.argv[1] == "close":
    close(int(sys.argv[2]))
else:
    sys.exit(__doc__)
