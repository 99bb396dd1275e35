#!/usr/bin/env python3
"""The strength slider's meaning as a picture and as tables.

  tools/plot_strength.py CSV OUT.svg      the plot: win rate against the
                                          most-points tactic at 100 % by
                                          strength, one panel per language
  tools/plot_strength.py CSV --markdown   the table for README.md
  tools/plot_strength.py CSV --update-readme README.md
                                          the same between its marks
  tools/plot_strength.py CSV --help-text LANG
                                          the help file's lines (eng, rus)
  tools/plot_strength.py CSV --update-help HELP_FILE LANG
                                          puts those lines into the help
                                          file after its table's heading

CSV is what tools/calibrate_strength.sh writes:
lang,level,low,high,games,win,interval,spread. Plain SVG, no packages.
"""
import csv
import sys

LEVELS = [  # name, tactic number in the settings list, colour
    ("ratio", 0, "#1f77b4"),
    ("points", 1, "#d62728"),
    ("spend", 2, "#ff7f0e"),
    ("longest", 3, "#2ca02c"),
    ("static", None, "#8c564b"),
    ("strongest", 4, "#9467bd"),
]
LANGS = [("eng", "English"), ("rus", "Russian")]
# Strengths the tables show: the slider's page stops where the tactics change.
TABLE_STRENGTHS = [100, 50, 33, 25, 20, 10, 5, 1]


def read(path):
    rows = {}
    with open(path, newline="") as f:
        for r in csv.DictReader(f):
            key = (r["lang"], r["level"])
            rows.setdefault(key, []).append(
                (int(r["low"]), int(r["high"]), float(r["win"]), float(r["interval"])))
    for v in rows.values():
        v.sort()
    return rows


def at(rows, lang, level, strength):
    for low, high, win, interval in rows.get((lang, level), []):
        if low <= strength <= high:
            return win, interval
    return None


def panel(rows, lang, title, x0, y0, w, h):
    out = []
    sx = lambda s: x0 + (s - 0.5) / 100.0 * w
    sy = lambda p: y0 + h - p / 100.0 * h
    out.append(f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="#fbfbfb" stroke="#999"/>')
    for p in range(0, 101, 10):
        y = sy(p)
        dash = ' stroke-dasharray="4 3"' if p == 50 else ""
        colour = "#888" if p == 50 else "#e3e3e3"
        out.append(f'<line x1="{x0}" y1="{y:.1f}" x2="{x0 + w}" y2="{y:.1f}" stroke="{colour}"{dash}/>')
        out.append(f'<text x="{x0 - 6}" y="{y + 4:.1f}" text-anchor="end">{p}</text>')
    for s in (1, 10, 20, 25, 33, 50, 75, 100):
        x = sx(s)
        out.append(f'<line x1="{x:.1f}" y1="{y0 + h}" x2="{x:.1f}" y2="{y0 + h + 4}" stroke="#555"/>')
        out.append(f'<text x="{x:.1f}" y="{y0 + h + 17}" text-anchor="middle">{s}</text>')
    out.append(f'<text x="{x0 + w / 2}" y="{y0 - 10}" text-anchor="middle" font-weight="bold">{title}</text>')
    out.append(f'<text x="{x0 + w / 2}" y="{y0 + h + 36}" text-anchor="middle">strength (% of the dictionary read)</text>')
    for name, _, colour in LEVELS:
        segs = rows.get((lang, name))
        if not segs:
            continue
        # A step per range of strengths that read the same words, drawn as
        # separate lines: some renderers close a polyline.
        style = f'stroke="{colour}" stroke-width="2.2" stroke-linecap="round"'
        last = None
        for low, high, win, _ in segs:
            x1, x2, y = sx(low - 0.5), sx(high + 0.5), sy(win)
            if last is not None:
                out.append(f'<line x1="{x1:.1f}" y1="{last:.1f}" x2="{x1:.1f}" y2="{y:.1f}" {style}/>')
            out.append(f'<line x1="{x1:.1f}" y1="{y:.1f}" x2="{x2:.1f}" y2="{y:.1f}" {style}/>')
            last = y
    return out


def svg(rows, path):
    w, h, pw, ph = 980, 430, 400, 300
    body = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'font-family="DejaVu Sans, sans-serif" font-size="12">',
            f'<rect width="{w}" height="{h}" fill="white"/>',
            f'<text x="{w / 2}" y="24" text-anchor="middle" font-size="15" font-weight="bold">'
            'Win rate (%) against the most-points tactic at strength 100</text>']
    for i, (lang, title) in enumerate(LANGS):
        body += panel(rows, lang, title, 60 + i * (pw + 70), 60, pw, ph)
    legend_y = h - 22
    x = 70
    for name, tactic, colour in LEVELS:
        if not any(k[1] == name for k in rows):
            continue
        label = name if tactic is None else f"{tactic}) {name}"
        body.append(f'<line x1="{x}" y1="{legend_y}" x2="{x + 24}" y2="{legend_y}" stroke="{colour}" stroke-width="3"/>')
        body.append(f'<text x="{x + 30}" y="{legend_y + 4}">{label}</text>')
        x += 40 + 8 * len(label)
    body.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(body) + "\n")


def present(rows, lang):
    return [lv for lv in LEVELS if (lang, lv[0]) in rows]


def markdown(rows):
    out = []
    for lang, title in LANGS:
        levels = present(rows, lang)
        if not levels:
            continue
        out.append(f"{title}: win % (95 % interval) against `points@100`")
        out.append("")
        head = ["strength"] + [n if t is None else f"{t}) {n}" for n, t, _ in levels]
        out.append("| " + " | ".join(head) + " |")
        out.append("|" + "---|" * len(head))
        bounds = sorted({(lo, hi) for lv in levels for lo, hi, _, _ in rows[(lang, lv[0])]},
                        reverse=True)
        for lo, hi in bounds:
            cells = [f"{lo}-{hi}" if lo != hi else f"{lo}"]
            for n, _, _ in levels:
                v = at(rows, lang, n, hi)
                cells.append("" if v is None else f"{v[0]:.1f} ±{v[1]:.1f}")
            out.append("| " + " | ".join(cells) + " |")
        out.append("")
    return "\n".join(out)


HELP_NAMES = {
    "eng": {0: "0) points/tiles", 1: "1) most points", 2: "2) points, tiles",
            3: "3) longest", 4: "4) strongest"},
    "rus": {0: "0) очки/буквы", 1: "1) макс. очков", 2: "2) очки, буквы",
            3: "3) длиннейшее", 4: "4) сильнейший"},
}
# The last line of the help section's heading of the table, per language.
HELP_MARKS = {"eng": '"100, by strength:"', "rus": '"при 100, по силе:"'}


def help_text(rows, lang):
    """Quoted lines for the narrow help panel: per tactic (by its number in
    the settings list), its win % at the table's strengths, two a line."""
    names = HELP_NAMES[lang]
    lines = []
    for n, t, _ in present(rows, lang):
        if t is None:
            continue
        lines.append(names[t] + ":")
        pairs = []
        for s in TABLE_STRENGTHS:
            v = at(rows, lang, n, s)
            if v is not None:
                pairs.append(f"{s}: {v[0]:.0f}")
        for k in range(0, len(pairs), 2):
            lines.append("  " + "   ".join(pairs[k:k + 2]))
    return "\n".join(f'"{line}"' for line in lines)


def update_help(rows, path, lang):
    """Replaces the lines after the table's heading, up to the next empty
    line, keeping the file's code page 1251 and CR LF."""
    lines = open(path, "rb").read().decode("cp1251").split("\r\n")
    start = lines.index(HELP_MARKS[lang]) + 1
    end = lines.index('""', start)
    lines[start:end] = help_text(rows, lang).split("\n")
    open(path, "wb").write("\r\n".join(lines).encode("cp1251"))


README_MARKS = ("<!-- strength table -->", "<!-- end of strength table -->")


def update_readme(rows, path):
    """Replaces what lies between the two marks of the README."""
    text = open(path, encoding="utf-8").read()
    start = text.index(README_MARKS[0]) + len(README_MARKS[0])
    end = text.index(README_MARKS[1])
    open(path, "w", encoding="utf-8").write(text[:start] + "\n" + markdown(rows) + "\n" + text[end:])


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    rows = read(argv[1])
    if argv[2] == "--markdown":
        print(markdown(rows))
    elif argv[2] == "--help-text":
        print(help_text(rows, argv[3]))
    elif argv[2] == "--update-readme":
        update_readme(rows, argv[3])
    elif argv[2] == "--update-help":
        update_help(rows, argv[3], argv[4])
    else:
        svg(rows, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
