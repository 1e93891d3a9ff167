#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzz targets into corpus/<target>/ (seed-*.bin files).

The byte layouts are written out here from their descriptions, not taken from the program:
  wire:       one mode byte (bit 0: a valid synchronisation goes first, bit 1: the network
              player plays White), then messages: x, y, flag (8 bits each), kind (32 bits LE),
              and for a withdrawal (1) or synchronisation (7) side, move count (16 bits) and
              64 cells of 32 bits, x outer.
  layout:     "Tes", side to move (16 bits LE), 64 squares of one byte, x outer.
  settings:   records of key index, form (0 text, 1 number, 2 bytes, 3 list, 4 removed),
              length and that many bytes.
  transcript: text as pasted.
Crash reproducers found by fuzzing are kept beside these under their own names."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
EMPTY, BLACK, WHITE, BLACK_TURNING, WHITE_TURNING, AVAILABLE, BORDER = range(7)


def start_cells():
    cells = {(x, y): EMPTY for x in range(1, 9) for y in range(1, 9)}
    cells[(4, 4)] = cells[(5, 5)] = WHITE
    cells[(4, 5)] = cells[(5, 4)] = BLACK
    return cells


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    with open(os.path.join(folder, "seed-" + name + ".bin"), "wb") as f:
        f.write(data)


# --- wire ---------------------------------------------------------------------------------
MOVE, WITHDRAW, REFUSED, PASS, QUERY, READY, NOT_READY, SYNC, GAME_OVER, NO_ONE = range(10)


def msg(kind, x=0, y=0, flag=0):
    return struct.pack("<bbBi", x, y, flag, kind)


def with_position(kind, side=0, count=0, cells=None, x=0, raw=None):
    cells = cells or start_cells()
    body = struct.pack("<hh", side, count)
    values = raw if raw is not None else [cells[(cx, cy)] for cx in range(1, 9) for cy in range(1, 9)]
    body += b"".join(struct.pack("<i", v) for v in values)
    return msg(kind, x) + body


def peer_turn(move):
    # The peer asks whether we wait, then moves once it has our yes.
    return msg(QUERY) + move


black_move = peer_turn(msg(MOVE, 6, 5))
write("wire", "sync-then-black-move", bytes([1]) + black_move + msg(READY) + peer_turn(msg(MOVE, 3, 4)))
write("wire", "own-sync", bytes([0]) + with_position(SYNC, x=1) + black_move + msg(READY))
write("wire", "own-sync-swap", bytes([0]) + with_position(SYNC, x=0) + msg(READY) + black_move)
write("wire", "white-network", bytes([3]) + msg(READY) + msg(NOT_READY) + msg(READY) + peer_turn(msg(PASS)))
write("wire", "refused", bytes([0]) + msg(REFUSED))
write("wire", "passes-then-over", bytes([1]) + peer_turn(msg(PASS)) + msg(READY) + msg(NO_ONE))
write("wire", "game-over-after-pass", bytes([1]) + peer_turn(msg(GAME_OVER)) + msg(READY))
write("wire", "game-over-with-move", bytes([1]) + msg(GAME_OVER, 6, 5, 1))
write("wire", "withdrawal", bytes([1]) + black_move + with_position(WITHDRAW, 1, 1) + msg(READY))
write("wire", "human-passed-flag", bytes([1]) + msg(QUERY, 1, 2, 7) + msg(MOVE, 6, 5, 1) + msg(READY, 0, 0, 1))
write("wire", "kind-outside", bytes([1]) + msg(QUERY) + msg(10))
write("wire", "negative-kind", bytes([1]) + msg(-1))
write("wire", "off-board", bytes([1]) + peer_turn(msg(MOVE, 9, 0)))
write("wire", "illegal-square", bytes([1]) + peer_turn(msg(MOVE, 1, 1)))
write("wire", "cut-short", bytes([1]) + msg(QUERY)[:4])
write("wire", "cut-position", bytes([0]) + with_position(SYNC, x=1)[:100])
write("wire", "bad-cells", bytes([0]) + with_position(SYNC, raw=[BORDER] * 64, x=1))
write("wire", "bad-side", bytes([0]) + with_position(SYNC, side=2, x=1))
write("wire", "bad-count", bytes([0]) + with_position(SYNC, count=61, x=1))
write("wire", "marks-in-sync", bytes([0]) + with_position(SYNC, raw=[AVAILABLE] * 64, x=1) + black_move)
write("wire", "second-sync", bytes([1]) + with_position(SYNC, x=1))

# --- layout -------------------------------------------------------------------------------


def layout(side=0, squares=None, magic=b"Tes"):
    cells = start_cells()
    squares = squares if squares is not None else [cells[(x, y)] for x in range(1, 9) for y in range(1, 9)]
    return magic + struct.pack("<H", side & 0xFFFF) + bytes(v & 0xFF for v in squares)


write("layout", "start-black", layout(0))
write("layout", "start-white", layout(1))
write("layout", "side-two", layout(2))
write("layout", "side-negative", layout(-1))
write("layout", "no-magic", layout(0, magic=b"Tex"))
write("layout", "empty", b"")
write("layout", "magic-only", b"Tes")
write("layout", "low-side-byte", b"Tes\x01")
write("layout", "side-only", b"Tes\x00\x00")
write("layout", "part-of-squares", layout(0)[:20])
write("layout", "longer", layout(0) + b"trailing")
write("layout", "marks-and-turning", layout(0, [AVAILABLE, BLACK_TURNING, WHITE_TURNING, BORDER, 0xFF, 0x80] * 10 + [1, 2, 1, 2]))
write("layout", "full-board", layout(1, [BLACK, WHITE] * 32))
write("layout", "one-colour", layout(0, [BLACK] * 3 + [EMPTY] * 61))
write("layout", "nobody-can-move", layout(0, [BLACK] * 63 + [EMPTY]))

# --- settings -----------------------------------------------------------------------------
KEYS = ["White", "Black", "WhiteLevel", "BlackLevel", "Inverse", "Port", "Address", "ColorsGDI", "ColorsGL",
        "ShowMoves", "AccuracyGDI", "AccuracyGL", "SpeedGDI", "SpeedGL", "WindowSteps", "ShowLastMove", "GLMode"]
TEXT, NUMBER, BYTES, LIST, REMOVED = range(5)


def rec(key, form, value=b""):
    if isinstance(value, str):
        value = value.encode()
    return bytes([KEYS.index(key), form, len(value)]) + value


def number(n, signed=True):
    # An odd length asks for the signed spelling, an even one for the unsigned.
    v = struct.pack("<I", n & 0xFFFFFFFF)
    return v + (b"" if signed else b"\x00")


write("settings", "nothing-stored", b"")
write("settings", "defaults", rec("White", TEXT, "1") + rec("Black", TEXT, "0") + rec("WhiteLevel", TEXT, "4") +
      rec("BlackLevel", TEXT, "0") + rec("Inverse", TEXT, "0") + rec("Port", TEXT, "4000") +
      rec("Address", TEXT, "loopback") + rec("ShowMoves", TEXT, "1") + rec("AccuracyGDI", TEXT, "5") +
      rec("SpeedGDI", TEXT, "150") + rec("WindowSteps", TEXT, "2") + rec("ShowLastMove", TEXT, "1") +
      rec("GLMode", TEXT, "0"))
write("settings", "levels", rec("WhiteLevel", TEXT, "50") + rec("BlackLevel", TEXT, "-3") +
      rec("White", TEXT, "1") + rec("Black", TEXT, "1"))
write("settings", "level-2-31", rec("WhiteLevel", TEXT, "2147483648") + rec("White", NUMBER, number(1)))
write("settings", "kinds", rec("White", TEXT, "7") + rec("Black", TEXT, "-1"))
write("settings", "colours", rec("ColorsGDI", BYTES, bytes(range(40))) + rec("ColorsGL", BYTES, b"\xff" * 40))
write("settings", "colours-wrong-length", rec("ColorsGDI", BYTES, bytes(39)) + rec("ColorsGL", BYTES, bytes(41)))
write("settings", "colours-as-text", rec("ColorsGDI", TEXT, "x" * 40))
write("settings", "animation-huge", rec("SpeedGDI", NUMBER, number(4294967295, False)) +
      rec("AccuracyGDI", NUMBER, number(1 << 31, False)) + rec("SpeedGL", TEXT, "99999999999"))
write("settings", "animation-negative", rec("SpeedGL", NUMBER, number(-5)) + rec("AccuracyGL", TEXT, "-1"))
write("settings", "glmode-garbage", rec("GLMode", TEXT, "yes please") + rec("ShowMoves", LIST, "1,2"))
write("settings", "ports", rec("Port", TEXT, "65536") + rec("Port", TEXT, "0") + rec("Port", TEXT, "-1"))
write("settings", "window", rec("WindowSteps", TEXT, "-4") + rec("ShowLastMove", TEXT, "7"))
write("settings", "spaces-and-hex", rec("Port", TEXT, " 4000 ") + rec("WhiteLevel", TEXT, "0x10"))
write("settings", "removed", rec("Address", TEXT, "host") + rec("Address", REMOVED))

# --- transcript ---------------------------------------------------------------------------
write("transcript", "moves", "f5d6c3d3c4f4f6")
write("transcript", "moves-spaced", "F5 d6, C3; d3-c4\n")
write("transcript", "illegal-move", "f5f5")
write("transcript", "off-board", "f5i9")
write("transcript", "junk", "hello")
write("transcript", "separators-only", " ,;-\n")
start_text = "".join("-XO"[start_cells()[(x, y)]] for y in range(1, 9) for x in range(1, 9))
write("transcript", "position", start_text + " X")
write("transcript", "position-lines", "\n".join(start_text[i:i + 8] for i in range(0, 64, 8)) + "\nO\n")
write("transcript", "too-few-discs", "X" + "-" * 63 + " O")
write("transcript", "bad-side", start_text + " Z")
write("transcript", "sixty-five", start_text + "XO")
