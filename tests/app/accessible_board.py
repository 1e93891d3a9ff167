"""The board as a screen reader meets it, through the accessibility bus, in the real program.

    accessible_board.py TESSARO_BINARY 2d|3d

Run by tests/support/with-a11y-bus.sh. Every wait is for a state or an event, bounded.
"""

import os
import sys
import tempfile
import unittest

import pyatspi

import a11y

BINARY = None
VIEW = "2d"

# The start position as the board shows it before any game.
START = {"D4": "white", "E5": "white", "D5": "black", "E4": "black"}
BLACK_FIRST_MOVES = {"D3", "C4", "F5", "E6"}


def square_names():
    return [f"{c}{r}" for r in range(1, 9) for c in "ABCDEFGH"]


def expected_name(square, discs, legal=()):
    if square in discs:
        return f"{square}, {discs[square]}"
    return f"{square}, empty, legal move" if square in legal else f"{square}, empty"


def keysym(name):
    return {"Right": 0xFF53, "Down": 0xFF54, "c": ord("c"), "4": ord("4")}[name]


def end_layout(path):
    """A layout one move from a pass and two from the end: every square Black but A1 and H8
    (empty) and B1 and G8 (White). Black A1 leaves White no move; Black H8 then fills the board."""
    cells = {(x, y): 1 for x in range(1, 9) for y in range(1, 9)}
    cells.update({(1, 1): 0, (2, 1): 2, (8, 8): 0, (7, 8): 2})
    raw = bytes(cells[(x, y)] for x in range(1, 9) for y in range(1, 9))  # column by column
    with open(path, "wb") as f:
        f.write(b"Tes" + bytes([0, 0]) + raw)  # Black to move


class BoardThroughTheBus(unittest.TestCase):
    def setUp(self):
        self.events = a11y.EventRecorder(
            "object:children-changed", "object:property-change", "object:state-changed:focused", "focus:"
        )
        self.program = None

    def start(self, white="human", args=()):
        settings = {
            "Appearance": {"GLMode": "1" if VIEW == "3d" else "0", "SpeedGDI": "200", "SpeedGL": "200"},
            "Players": {"White": "0" if white == "human" else "1"},
        }
        self.program = a11y.Program([BINARY, *args], settings=settings)
        self.app = a11y.find_app("Tessaro")
        self.table = a11y.find(self.app, role=pyatspi.ROLE_TABLE)

    def tearDown(self):
        self.events.close()
        if self.program:
            self.program.stop()

    def names(self):
        return [a11y.name(c) for c in a11y.children(self.table)]

    def cell(self, square):
        return a11y.children(self.table)[square_names().index(square)]

    def new_game(self):
        a11y.do_action(a11y.find(self.app, role=pyatspi.ROLE_MENU_ITEM, name="New Game"))
        legal = a11y.wait_for(
            lambda: {n.split(",")[0] for n in self.names() if n.endswith("legal move")} or None,
            what="the legal moves of the first turn",
        )
        self.assertEqual(legal, BLACK_FIRST_MOVES)
        # The board shows its moves before Black's turn begins; keys typed in between are not
        # Black's. Hint turns on once a human waits for input.
        hint = a11y.find(self.app, role=pyatspi.ROLE_MENU_ITEM, name="Hint")
        a11y.wait_for(lambda: a11y.has_state(hint, pyatspi.STATE_ENABLED), what="Black waiting for a move")

    def key(self, name):
        pyatspi.Registry.generateKeyboardEvent(keysym(name), None, pyatspi.KEY_SYM)

    def test_squares_in_reading_order_named_by_content(self):
        self.start()
        self.assertEqual(self.table.name, "Board")
        self.assertEqual(self.table.childCount, 64)
        self.assertEqual([c.getRole() for c in a11y.children(self.table)], [pyatspi.ROLE_TABLE_CELL] * 64)
        self.assertEqual(self.names(), [expected_name(s, START) for s in square_names()])
        table = self.table.queryTable()
        self.assertEqual((table.nRows, table.nColumns), (8, 8))
        self.assertEqual(table.getAccessibleAt(2, 3).name, "D3, empty")
        self.assertEqual(table.getAccessibleAt(3, 4).name, "E4, black")
        # Nothing else hangs below the board, in 3D not the drawing surface either.
        board_children = [c for c in a11y.children(self.table.parent) if c.getRole() == pyatspi.ROLE_TABLE]
        self.assertEqual(len(board_children), 1)
        # A square lies inside the board on screen.
        board_box = self.table.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box = self.cell("D3").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertGreater(box.width, 0)
        self.assertGreaterEqual(box.x, board_box.x)
        self.assertLessEqual(box.x + box.width, board_box.x + board_box.width)

    def description_told(self, text):
        """Waits for the board's description to be changed on the bus and to read text."""
        self.events.wait(
            lambda e: e["type"] == "object:property-change:accessible-description" and e["role"] == "table",
            what="the board's description changed",
        )
        a11y.wait_for(lambda: a11y.fresh(self.table).description == text, what=f"the board telling {text!r}")

    def log_line_added(self, text):
        line = self.events.wait(
            lambda e: e["type"] == "object:children-changed:add" and e["role"] == "list" and e["data"][2] == text,
            what=f"the log's line {text!r} added",
        )
        self.assertEqual(line["data"][1], "list item")

    def test_press_plays_the_square_and_what_happened_is_told(self):
        self.start(white="human")
        self.new_game()
        self.events.clear()
        d3 = self.cell("D3")
        self.assertEqual(a11y.actions(d3), ["Press"])
        self.assertTrue(a11y.do_action(d3))
        # The move is told on the board (and the focused square), the changed squares' names
        # follow, and the log's new line arrives as a child added to it.
        self.description_told("Black played D3, discs turned: 1")
        for square in ("D3", "D4"):
            self.events.wait(
                lambda e, sq=square: e["type"] == "object:property-change:accessible-name"
                and e["data"][2] == f"{sq}, black",
                what=f"{square}'s new name",
            )
        self.log_line_added("1. Black at D3.")
        if VIEW == "2d":
            # The keyboard cursor's square has the focus; the reader hears the change there.
            focused = self.events.wait(
                lambda e: e["type"] == "object:property-change:accessible-description" and e["role"] == "table cell",
                what="the move told on the focused square",
            )
            self.assertTrue(a11y.has_state(focused["source"], pyatspi.STATE_FOCUSED))
            self.assertEqual(a11y.fresh(focused["source"]).description, "Black played D3, discs turned: 1")
        else:
            # No square typed yet: the board itself has the focus, and no square claims it.
            self.assertTrue(a11y.has_state(self.table, pyatspi.STATE_FOCUSED))
            self.assertEqual([c for c in a11y.children(self.table) if a11y.has_state(c, pyatspi.STATE_FOCUSED)], [])

        self.events.clear()
        self.assertTrue(a11y.do_action(self.cell("C5")))
        self.description_told("White played C5, discs turned: 1")
        self.log_line_added("2. White at C5.")
        discs = dict(START, D3="black", D4="black", C5="white", D5="white")
        legal = {"B6", "C6", "D6", "E6", "F6"}  # Black's answers, in rows 6
        names = a11y.wait_for(
            lambda: (lambda n: n if n == [expected_name(s, discs, legal) for s in square_names()] else None)(
                self.names()
            ),
            what="the board after two moves",
        )
        self.assertIn("C5, white", names)

    def test_pass_and_result_are_told(self):
        folder = tempfile.mkdtemp(prefix="tessaro-layout-")
        path = os.path.join(folder, "ending.lts")
        end_layout(path)
        self.start(white="computer", args=[path])
        a11y.wait_for(lambda: a11y.name(self.cell("A1")) == "A1, empty, legal move", what="A1 open to Black")
        self.events.clear()
        self.assertTrue(a11y.do_action(self.cell("A1")))
        self.log_line_added("White: no move available - pass.")
        # Black waits again: the last thing told is the pass.
        a11y.wait_for(lambda: a11y.name(self.cell("H8")) == "H8, empty, legal move", what="H8 open to Black")
        self.description_told("White: no move available - pass.")
        self.events.clear()
        self.assertTrue(a11y.do_action(self.cell("H8")))
        result = "The end of the game. Black won ( Black: 64, White: 0)."
        self.log_line_added(result)
        self.description_told(result)
        os.remove(path)
        os.rmdir(folder)

    def test_focused_square_follows_the_keyboard(self):
        self.start()
        self.new_game()
        if VIEW == "2d":
            # The first arrow shows the cursor where it stands (D4), the next ones move it.
            self.key("Right")
            self.key("Right")
            self.key("Down")
            target = "E5"
        else:
            # In 3D the square typed last is the keyboard's square; C4 is played as well.
            self.key("c")
            self.key("4")
            target = "C4"
        self.events.wait(
            lambda e: e["type"] == "object:state-changed:focused"
            and e["detail1"] == 1
            and str(e["data"][2]).startswith(target + ","),
            what=f"the focus on {target}",
        )
        a11y.wait_for(lambda: a11y.has_state(self.cell(target), pyatspi.STATE_FOCUSED), what=f"{target} focused")
        others = [s for s in square_names() if s != target and a11y.has_state(self.cell(s), pyatspi.STATE_FOCUSED)]
        self.assertEqual(others, [])
        if VIEW == "3d":
            a11y.wait_for(lambda: a11y.name(self.cell("C4")) == "C4, black", what="C4 played by typing")


if __name__ == "__main__":
    BINARY = sys.argv[1]
    VIEW = sys.argv[2]
    unittest.main(argv=[sys.argv[0]], verbosity=2, warnings="ignore")
