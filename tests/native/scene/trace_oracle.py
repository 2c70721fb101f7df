#!/usr/bin/env python3
"""An independent model of the light-trail simulation, written in Python with every
stored value rounded to single precision, printing the same trace format as
halvora-trace. Used to check the C++ scene bit for bit."""

import math
import struct
import sys


def f32(value):
    """Rounds a double to the nearest single-precision value."""
    try:
        return struct.unpack("<f", struct.pack("<f", value))[0]
    except OverflowError:
        return math.copysign(math.inf, value)


SIGNED_SCALE = f32(2.0 / 32767.0)
UNIT_SCALE = f32(1.0 / 32767.0)
TWO_PI = f32(6.2831855)
SPIN_SCALE = f32(0.01)
DEG_TO_RAD = f32(0.017453292)
TAPER = [f32(0.259), f32(0.5), f32(0.707), f32(0.866), f32(0.966)]


def g9(value):
    text = "%.9g" % value
    return text


class Random:
    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def draw(self):
        self.state = (self.state * 214013 + 2531011) & 0xFFFFFFFF
        return (self.state >> 16) & 0x7FFF

    def signed(self):
        return f32(self.draw() * SIGNED_SCALE - 1.0)


def wrap32(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v >= (1 << 31) else v


def c_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def hue_to_rgb(h, s, v):
    r = g = b = 0.0
    if h < 0.166667:
        r, g = 1.0, f32(h * 6.0)
    elif h < 0.5:
        g = 1.0
        if h < 0.333333:
            r = f32(1.0 - (h - f32(0.166667)) * 6.0)
        else:
            b = f32((h - f32(0.333333)) * 6.0)
    elif h < 0.833333:
        b = 1.0
        if h < 0.666667:
            g = f32(1.0 - (h - 0.5) * 6.0)
        else:
            r = f32((h - f32(0.666667)) * 6.0)
    else:
        r = 1.0
        b = f32(1.0 - (h - f32(0.833333)) * 6.0)
    return [f32(f32(1.0 - (1.0 - c) * s) * v) for c in (r, g, b)]


def damping(v):
    return v * (1.0 - 1.0 / (v * v + 1.0))


class Trail:
    def __init__(self, k, count, length):
        angle = TWO_PI * k / count
        self.offset = [f32(math.cos(angle)), f32(k / count - 0.5), f32(math.sin(angle))]
        self.points = [[0.0, 3.0, 0.0, 0.0, 0.0] for _ in range(length)]
        self.head = 0


class Field:
    def __init__(self, settings, random):
        self.trails = [Trail(k, settings["trailsPerField"], settings["trailLength"])
                       for k in range(settings["trailsPerField"])]
        self.countdown = 1
        self.c = [0.0] * 8
        self.v = [0.0] * 8
        d = f32(float(settings["driftSpeed"]))
        s = f32(d * d * 5e-6)
        for i in range(8):
            self.c[i] = random.signed()
            self.v[i] = f32(random.draw() * s * UNIT_SCALE + d * d * 1e-6)


def next_point(p, offset, c):
    x, y, z = p[0], p[1], p[2]
    dx, dy, dz = damping(x), damping(y), damping(z)
    qx = f32(offset[0] * c[6] + x - dx + c[5] * z + c[2] * y)
    qy = f32(offset[1] * c[6] + y - dy + c[1] * z + c[4] * x)
    qz = f32(offset[2] * c[6] + z - dz + c[3] * y + c[0] * x)
    hue = f32(dz * dz + dy * dy + dx * dx)
    if hue > 1.0:
        hue = 1.0
    hue = f32(hue + c[7])
    if hue > 1.0:
        hue = f32(hue - 1.0)
    if hue < 0.0:
        hue = f32(hue + 1.0)
    sat = f32(hue + c[0])
    if sat < 0.0:
        sat = -sat
    if sat == sat:
        sat = f32(sat - int(sat))
    sat = f32(1.0 - sat * sat)
    return [qx, qy, qz, hue, sat]


def runaway(v):
    return v > 1e9 or v < -1e9 or v != v


class Scene:
    def __init__(self, settings, seed):
        self.s = settings
        self.random = Random(seed)
        for _ in range(20):
            self.random.draw()
        self.expansion = f32(1.0 + settings["expansionRate"] * 0.0005)
        self.wind = f32(settings["windSpeed"] * 0.001)
        self.step = f32(1.0 / settings["trailLength"])
        self.fields = [Field(settings, self.random) for _ in range(settings["fieldCount"])]
        self.angle = 0.0
        self.cos = 0.0
        self.sin = 0.0
        self.draws = None

    def age(self, p):
        p[0] = f32(p[0] * self.expansion)
        p[1] = f32(p[1] * self.expansion)
        p[2] = f32(p[2] * self.expansion)
        p[2] = f32(p[2] + self.wind)

    def draw_trail(self, fi, ki, trail):
        n = len(trail.points)
        brightness = self.step
        for j in range(n):
            p = trail.points[(trail.head + 1 + j) % n]
            if self.draws is not None:
                rgb = hue_to_rgb(p[3], p[4], brightness)
                pos = [f32(self.cos * p[0] + self.sin * p[2]), p[1], f32(self.cos * p[2] - self.sin * p[0])]
                steps = n - 1 - j
                scale = TAPER[steps] if steps < 5 else 1.0
                self.draws.append((fi, ki, j, rgb, pos, scale))
            self.age(p)
            brightness = f32(brightness + self.step)

    def step_field(self, fi, field):
        rate = self.s["reseedRate"]
        if rate != 0:
            field.countdown = wrap32(field.countdown - 1)
            if field.countdown <= 0:
                for i in range(8):
                    field.c[i] = self.random.signed()
                base = wrap32((101 - rate) * (101 - rate))
                field.countdown = wrap32(base + c_div(wrap32(self.random.draw() * base), 32767))
        for i in range(8):
            field.c[i] = f32(field.c[i] + field.v[i])
            if field.c[i] >= 1.0:
                field.c[i] = 1.0
                field.v[i] = -field.v[i]
            if field.c[i] <= -1.0:
                field.c[i] = -1.0
                field.v[i] = -field.v[i]
        for ki, trail in enumerate(field.trails):
            n = len(trail.points)
            prev = trail.head
            trail.head = (trail.head + 1) % n
            trail.points[trail.head] = next_point(trail.points[prev], trail.offset, field.c)
            if trail.head == 0:
                p = trail.points[0]
                if runaway(p[0]) or runaway(p[1]) or runaway(p[2]):
                    p[0] = self.random.signed()
                    p[1] = self.random.signed()
                    p[2] = self.random.signed()
            self.draw_trail(fi, ki, trail)

    def frame(self, keep_draws):
        self.draws = [] if keep_draws else None
        total = self.angle + self.s["spinSpeed"] * SPIN_SCALE
        self.angle = f32(total)
        if total >= 360.0:
            self.angle = f32(self.angle - 360.0)
        self.cos = f32(math.cos(self.angle * DEG_TO_RAD))
        self.sin = f32(math.sin(self.angle * DEG_TO_RAD))
        for fi, field in enumerate(self.fields):
            self.step_field(fi, field)

    def print_state(self, frame, out):
        out.write("frame %d\n" % frame)
        out.write("spin %s %s %s\n" % (g9(self.angle), g9(self.cos), g9(self.sin)))
        for (fi, ki, j, rgb, pos, scale) in self.draws or []:
            out.write("draw %d %d %d color %s position %s scale %s\n" % (
                fi, ki, j, " ".join(map(g9, rgb)), " ".join(map(g9, pos)), g9(scale)))
        for fi, field in enumerate(self.fields):
            out.write("field %d countdown %d coefficients %s velocities %s\n" % (
                fi, field.countdown, " ".join(map(g9, field.c)), " ".join(map(g9, field.v))))
            for ki, trail in enumerate(field.trails):
                out.write("trail %d %d head %d offset %s point %s\n" % (
                    fi, ki, trail.head, " ".join(map(g9, trail.offset)),
                    " ".join(map(g9, trail.points[trail.head]))))


def main(argv, out=None):
    settings = dict(fieldCount=5, trailsPerField=5, trailLength=300, spriteSize=4, reseedRate=80,
                    expansionRate=0, windSpeed=0, blurAmount=30, spinSpeed=50, driftSpeed=50)
    seed, frames, every, draws = 1, 1, 0, False
    args = list(argv)
    while args:
        arg = args.pop(0)
        if arg == "--draws":
            draws = True
        elif arg == "--seed":
            seed = int(args.pop(0))
        elif arg == "--frames":
            frames = int(args.pop(0))
        elif arg == "--every":
            every = int(args.pop(0))
        elif arg == "--set":
            name, value = args.pop(0).split("=", 1)
            settings[name] = int(value)
        else:
            raise SystemExit("unknown argument " + arg)
    scene = Scene(settings, seed)
    out = out or sys.stdout
    for frame in range(1, frames + 1):
        scene.frame(draws and frame == frames)
        if frame == frames or (every > 0 and frame % every == 0):
            scene.print_state(frame, out)


CHECKS = [
    "--seed 1 --frames 3 --every 1",
    "--seed 7 --frames 725 --every 40",
    "--seed 3 --frames 2 --draws",
    "--seed 4294967295 --frames 30 --set trailsPerField=3 --set fieldCount=2 --set trailLength=7"
    " --set reseedRate=-200 --draws",
    "--seed 5 --frames 400 --set reseedRate=100 --set expansionRate=7 --set windSpeed=-3"
    " --set trailLength=40 --set spinSpeed=777 --draws",
    "--seed 9 --frames 60 --set reseedRate=0 --set driftSpeed=400 --every 10",
    "--seed 11 --frames 900 --set expansionRate=5000 --set trailLength=20 --every 7",
]


def check(trace):
    """Runs halvora-trace and this model on each argument set; any difference fails."""
    import io
    import subprocess
    failures = 0
    for args in CHECKS:
        expected = io.StringIO()
        main(args.split(), expected)
        actual = subprocess.run([trace] + args.split(), capture_output=True, text=True, timeout=120)
        if actual.returncode != 0 or actual.stdout != expected.getvalue():
            failures += 1
            got = actual.stdout.splitlines()
            want = expected.getvalue().splitlines()
            first = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
            print("MISMATCH for %s (exit %d) at line %d:\n  trace: %s\n  model: %s" % (
                args, actual.returncode, first + 1, got[first] if first < len(got) else "<end>",
                want[first] if first < len(want) else "<end>"))
        else:
            print("same: %s (%d lines)" % (args, len(actual.stdout.splitlines())))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        sys.exit(check(sys.argv[2]))
    main(sys.argv[1:])
