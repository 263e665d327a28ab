#!/usr/bin/env python3
"""Draws the README's sandbox pictures: a map painted on the editor's three pages by scripted input,
then played as level 99 with the bonus row. Run from the repository root after a release build:
    tools/scripts/sandbox-pictures.py [build/release/quorvex] [docs]
Each picture is its own headless run from a fresh data folder, at 1080 x 1920 with insets 120,60."""
import os, subprocess, sys, tempfile

QUORVEX = sys.argv[1] if len(sys.argv) > 1 else "build/release/quorvex"
DOCS = sys.argv[2] if len(sys.argv) > 2 else "docs"
PPU, CX, CY = 67.5, 540, 960          # pixels per world unit and the screen's centre at 1080 x 1920
TOOLS_Y, SLIDER_X, SLIDER_Y = 7.15, -3.58, 5.2
PAGE_BUTTONS_Y = -11.96
NEXT, BACK = (3.1, PAGE_BUTTONS_Y), (-3.1, PAGE_BUTTONS_Y)


class Script:
    def __init__(self):
        self.frame, self.lines = 3, []

    def event(self, kind, x, y):
        self.lines.append(f"{self.frame} {kind} {round(CX + x * PPU)} {round(CY + y * PPU)}")

    def tap(self, x, y, wait=2):
        self.event("down", x, y); self.frame += 1
        self.event("up", x, y); self.frame += wait

    def drag(self, points, step=1):
        self.event("down", *points[0]); self.frame += 1
        for p in points[1:]:
            self.event("move", *p); self.frame += step
        self.event("up", *points[-1]); self.frame += 2


def cell(c, r):
    return (c / 112 * 14 - 7, r / 112 * 14 - 7 - 2.83)


def path(cells, n=6):
    points = []
    for (a, b), (c, d) in zip(cells, cells[1:]):
        points += [cell(a + (c - a) * i / n, b + (d - b) * i / n) for i in range(n)]
    return points + [cell(*cells[-1])]


def tool(i, count=5):
    return ((i - (count - 1) / 2) * 2.6, TOOLS_Y)


def slider(s, frm, to):
    s.drag([(SLIDER_X + k * 6 - 3, SLIDER_Y) for k in (frm, (frm + to) / 2, to)])


def page1(s):
    s.tap(0, -1.4, wait=40)  # the main menu's sandbox button
    slider(s, 0.5, 1.0)
    s.drag(path([(6, 8), (30, 12), (42, 30), (24, 46), (6, 34), (10, 18)]))
    s.drag(path([(14, 20), (26, 26), (30, 36)]))
    s.tap(*tool(2, 4)); slider(s, 1.0, 0.35)
    s.drag(path([(18, 72), (44, 62), (60, 58), (76, 50), (94, 40)], 8))
    s.tap(*tool(3, 4)); slider(s, 0.35, 1.0)
    s.drag(path([(96, 104), (104, 90), (90, 96), (100, 100), (84, 106)]))
    s.tap(*tool(1, 4)); slider(s, 1.0, 0.6)
    s.drag(path([(66, 86), (72, 80), (78, 86)]))


def page2(s, keep_spawns=True):
    s.tap(*NEXT, wait=40)
    for c in [(18, 24), (32, 12)]:
        s.tap(*cell(*c))
    s.tap(*tool(1))
    for c in [(92, 94), (80, 106)]:
        s.tap(*cell(*c))
    s.tap(*tool(2)); s.tap(*cell(56, 56))
    if keep_spawns:
        s.tap(*tool(3)); s.tap(*cell(100, 18)); s.tap(*cell(62, 38))


def page3(s):
    s.tap(*NEXT, wait=40)
    slider(s, 0.5, 0.1)
    s.drag(path([(30, 58), (44, 66), (52, 72), (60, 76)], 8))
    s.drag(path([(34, 54), (48, 62), (58, 70)], 8))
    s.tap(*tool(1)); s.drag(path([(58, 24), (70, 20), (80, 26)], 8))
    s.tap(*tool(2)); slider(s, 0.1, 0.55)
    for _ in range(3):
        s.drag(path([(10, 80), (14, 90), (12, 98), (22, 100)], 4), step=3)
    s.tap(*tool(3))
    for _ in range(3):
        s.drag(path([(84, 58), (96, 66), (104, 60)], 4), step=3)


def run(name, script):
    with tempfile.TemporaryDirectory() as data:
        lines = os.path.join(data, "input.txt")
        open(lines, "w").write("\n".join(script.lines) + "\n")
        env = dict(os.environ, QUORVEX_DATA_DIR=data, SDL_AUDIODRIVER="dummy")
        subprocess.run([QUORVEX, "--headless", "--window", "1080x1920", "--safe-insets", "120,60", "--input", lines,
                        "--frames", str(script.frame + 8), "--screenshot", os.path.join(DOCS, name)],
                       env=env, check=True, stdout=subprocess.DEVNULL)


def main():
    s = Script(); page1(s); run("sandbox-editor-1.png", s)
    s = Script(); page1(s); page2(s); run("sandbox-editor-2.png", s)
    s = Script(); page1(s); page2(s); page3(s); run("sandbox-editor-3.png", s)
    # The battle: the same map without spawn points (so the opponent plays and sides can be changed),
    # a first run paints it, a second plays it with the resources bonus armed and two presses.
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, QUORVEX_DATA_DIR=data, SDL_AUDIODRIVER="dummy")
        s = Script(); page1(s); page2(s, keep_spawns=False); page3(s); s.tap(*NEXT, wait=10)
        paint = os.path.join(data, "paint.txt")
        open(paint, "w").write("\n".join(s.lines) + "\n")
        subprocess.run([QUORVEX, "--headless", "--window", "1080x1920", "--safe-insets", "120,60", "--input", paint,
                        "--frames", str(s.frame + 5)], env=env, check=True, stdout=subprocess.DEVNULL)
        b = Script(); b.frame = 300
        b.drag([(0, -2), (0, -4), (0, -6)], step=2)  # the field up a little, off its bottom edge
        b.tap(6.6, 2.6, wait=10)  # the resources button at the right edge
        b.tap(2.15, 0.2, wait=30)  # energy, twice
        b.tap(2.15, 0.2, wait=12)
        battle = os.path.join(data, "battle.txt")
        open(battle, "w").write("\n".join(b.lines) + "\n")
        subprocess.run([QUORVEX, "--headless", "--battle", "99", "--seed", "5", "--window", "1080x1920",
                        "--safe-insets", "120,60", "--input", battle, "--frames", str(b.frame + 2),
                        "--screenshot", os.path.join(DOCS, "sandbox-battle.png")],
                       env=env, check=True, stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
