#!/usr/bin/env python3
"""Writes a bookmark file of a few hundred links in nested folders, for looking at the main
window with a realistic collection:

    python3 make_demo_bookmarks.py > demo.html
    qvtool new /tmp/qv/QuorvantileLinks.qvd
    qvtool import html demo.html /tmp/qv/QuorvantileLinks.qvd
"""
import html
import random

random.seed(7)

TREE = {
    "News": {"World": 14, "Science": 12, "Technology": 18, "Local": 6},
    "Programming": {"C++": 22, "Python": 20, "Qt": 16, "Tools": {"Build": 8, "Debugging": 9}},
    "Travel": {"Europe": {"Italy": 9, "Norway": 7}, "Asia": 10, "Maps": 6},
    "Cooking": {"Baking": 12, "Vegetarian": 10, "Wine": 5},
    "Garden": {"Tools": 7, "Vegetables": 11, "Roses": 6},
    "Music": {"Jazz": 9, "Classical": 10, "Instruments": 8},
    "Reference": {"Dictionaries": 6, "Encyclopedias": 5, "Standards": 9},
    "Home": {"Tools": 5, "Energy": 7},
    "Photography": 14,
    "Sports": {"Cycling": 10, "Hiking": 9},
    "Zoology": 6,
    "Kids": 8,
}

WORDS = ("guide news forum blog archive review tips handbook daily weekly gallery "
         "tutorial reference shop club journal notes library project").split()
COMMENTS = [
    "Good overview, updated often.",
    "Bookmarked for the long winter evenings.",
    "",
    "",
    "Recommended by a friend; check the archive section.",
    "The best collection of examples I know of.",
    "",
    "Slow site, but worth the wait.",
]


def site(folder, number):
    word = random.choice(WORDS)
    slug = folder.lower().replace("+", "p").replace(" ", "-")
    name = f"{folder} {word.capitalize()} {number}"
    url = f"https://www.{slug}-{word}.example/{number}"
    return name, url


def write(tree, depth, out):
    pad = "    " * depth
    for folder, content in tree.items():
        out.append(f'{pad}<DT><H3 ADD_DATE="1700000000">{html.escape(folder)}</H3>')
        out.append(f"{pad}<DL><p>")
        if isinstance(content, dict):
            write(content, depth + 1, out)
        else:
            for number in range(1, content + 1):
                name, url = site(folder, number)
                added = 1600000000 + random.randint(0, 100000000)
                out.append(f'{pad}    <DT><A HREF="{url}" ADD_DATE="{added}">{html.escape(name)}</A>')
                comment = random.choice(COMMENTS)
                if comment:
                    out.append(f"{pad}    <DD>{html.escape(comment)}")
        out.append(f"{pad}</DL><p>")


lines = ["<!DOCTYPE NETSCAPE-Bookmark-file-1>",
         '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">',
         "<TITLE>Bookmarks</TITLE>", "<H1>Bookmarks</H1>", "<DL><p>"]
write(TREE, 1, lines)
lines.append("</DL><p>")
print("\n".join(lines))
