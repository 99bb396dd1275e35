#!/usr/bin/python3
"""What a screen reader gets from the program over AT-SPI.

  atspi.py tree          prints the program's accessible tree, one object a
                         line: depth, role, state marks and name
  atspi.py listen FILE   writes every name change and focus event, one a line
                         ("EVENT<TAB>ROLE<TAB>NAME"), until it is killed
"""
import sys
import time

import pyatspi

APP = "zarvek"


def program():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP:
                return app
        time.sleep(0.1)
    sys.exit("no accessible application named " + APP)


def line(obj, depth):
    state = obj.getState()
    marks = ""
    if state.contains(pyatspi.STATE_FOCUSED):
        marks += "F"
    if not state.contains(pyatspi.STATE_SHOWING):
        marks += "H"
    if not state.contains(pyatspi.STATE_ENABLED):
        marks += "D"
    return "%d\t%s\t%s\t%s" % (depth, obj.getRoleName(), marks or "-", obj.name)


def tree(obj, depth=0):
    print(line(obj, depth))
    for child in obj:
        if child is not None:
            tree(child, depth + 1)


def listen(path):
    out = open(path, "a", buffering=1, encoding="utf-8")

    def heard(event):
        try:
            source = event.source
            out.write("%s\t%s\t%s\n" % (event.type, source.getRoleName(), source.name))
        except Exception as error:  # an object gone before it was read
            out.write("%s\t?\t%s\n" % (event.type, error))

    pyatspi.Registry.registerEventListener(
        heard, "object:property-change:accessible-name", "object:state-changed:focused", "focus:")
    out.write("listening\t-\t-\n")
    pyatspi.Registry.start()


if __name__ == "__main__":
    if sys.argv[1:2] == ["tree"]:
        tree(program())
    elif sys.argv[1:2] == ["listen"] and len(sys.argv) == 3:
        listen(sys.argv[2])
    else:
        sys.exit(__doc__)
