#!/usr/bin/env python3
"""Writes a Qt Linguist catalogue with all its current messages in one
context, for lrelease: the window looks every text of its own up there,
whichever class or free function asks (src/window/windowtranslations.h).

    onecontext.py IN.ts OUT.ts CONTEXT
"""
import sys
import xml.etree.ElementTree as ET


def main():
    source, target, context = sys.argv[1:4]
    tree = ET.parse(source)
    root = tree.getroot()
    merged = ET.Element("context")
    ET.SubElement(merged, "name").text = context
    seen = set()
    for old in root.findall("context"):
        for message in old.findall("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                continue
            comment = message.findtext("comment") or ""
            key = (message.findtext("source"), comment, message.get("numerus"))
            if key in seen:
                continue
            seen.add(key)
            for location in message.findall("location"):
                message.remove(location)
            merged.append(message)
        root.remove(old)
    root.append(merged)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
