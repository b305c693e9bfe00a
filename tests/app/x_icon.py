#!/usr/bin/env python3
"""Prints the size of an X window's _NET_WM_ICON ("256 256"), or "none"."""
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.restype = ctypes.c_ulong
display = ctypes.c_void_p(x11.XOpenDisplay(None))
if not display:
    sys.exit("no X display")
atom = x11.XInternAtom(display, b"_NET_WM_ICON", 0)
kind, fmt, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
x11.XGetWindowProperty(display, ctypes.c_ulong(int(sys.argv[1])), atom, 0, 2, 0, 0, ctypes.byref(kind),
                       ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
if count.value < 2:
    print("none")
else:
    values = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))
    print(values[0], values[1])
