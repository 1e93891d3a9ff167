"""The menus and the Settings dialog as a screen reader meets them, through the accessibility bus,
in the real program: every field named, grey menu items and tabs reported as not enabled, a tab
enabled while the dialog is open told as it happens, and the score strip read as its text.

    accessible_dialogs.py TESSARO_BINARY

Run by tests/support/with-a11y-bus.sh. Every wait is for a state or an event, bounded.
"""

import sys
import unittest

import pyatspi

import a11y

BINARY = None

DOWN = 0xFF54
TAB = 0xFF09


def enabled(acc):
    st = a11y.states(acc)
    return st.contains(pyatspi.STATE_ENABLED) and st.contains(pyatspi.STATE_SENSITIVE)


def greyed(acc):
    st = a11y.states(acc)
    return not st.contains(pyatspi.STATE_ENABLED) and not st.contains(pyatspi.STATE_SENSITIVE)


def showing(acc):
    return a11y.has_state(acc, pyatspi.STATE_SHOWING)


def labelled_by(acc):
    names = []
    for relation in a11y.fresh(acc).getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


class DialogsThroughTheBus(unittest.TestCase):
    def setUp(self):
        self.events = a11y.EventRecorder("object:state-changed")
        self.program = None

    def tearDown(self):
        self.events.close()
        if self.program:
            self.program.stop()

    def start(self, white):
        settings = {
            "Appearance": {"GLMode": "0", "SpeedGDI": "200"},
            "Players": {"Black": "0", "White": str(white)},
        }
        self.program = a11y.Program([BINARY], settings=settings)
        self.app = a11y.find_app("Tessaro")
        a11y.find(self.app, role=pyatspi.ROLE_TABLE)  # the main window is up

    def menu_item(self, name):
        return a11y.find(self.app, role=pyatspi.ROLE_MENU_ITEM, name=name)

    def open_settings(self):
        self.assertTrue(a11y.do_action(self.menu_item("Settings")))
        return a11y.find(self.app, role=pyatspi.ROLE_DIALOG, name="Settings")

    def tabs(self, dialog):
        tab_list = a11y.find(dialog, role=pyatspi.ROLE_PAGE_TAB_LIST)
        tabs = a11y.children(tab_list)
        self.assertEqual([t.name for t in tabs], ["Players", "Network", "Appearance", "Colors"])
        self.assertEqual({t.getRole() for t in tabs}, {pyatspi.ROLE_PAGE_TAB})
        return dict(zip(["Players", "Network", "Appearance", "Colors"], tabs))

    def choose_tab(self, tab):
        self.assertTrue(a11y.do_action(tab))
        a11y.wait_for(lambda: a11y.has_state(tab, pyatspi.STATE_SELECTED), what=f"the {tab.name} tab selected")

    def shown(self, dialog, role, name):
        return a11y.find(dialog, role=role, name=name, predicate=showing)

    def focused(self, dialog):
        return [(a.getRoleName(), a.name) for a, _ in a11y.walk(dialog) if a11y.has_state(a, pyatspi.STATE_FOCUSED)]

    def focus_by_tab(self, dialog, target, most=12):
        """Presses Tab until target has the focus, as a keyboard user gets there."""
        for _ in range(most):
            if a11y.has_state(target, pyatspi.STATE_FOCUSED):
                return
            before = self.focused(dialog)
            pyatspi.Registry.generateKeyboardEvent(TAB, None, pyatspi.KEY_SYM)
            a11y.wait_for(lambda: self.focused(dialog) != before, what="the focus moved on by Tab")
        self.fail(f"{target.name!r} not reached by Tab")

    def cancel(self, dialog):
        self.assertTrue(a11y.do_action(a11y.find(dialog, role=pyatspi.ROLE_PUSH_BUTTON, name="Cancel")))
        a11y.wait_for(
            lambda: not a11y.find_all(self.app, role=pyatspi.ROLE_DIALOG, name="Settings"),
            what="the Settings dialog closed",
        )

    def test_grey_menu_items_are_not_enabled(self):
        self.start(white=0)
        a11y.find(self.app, role=pyatspi.ROLE_LABEL, name="Black 2 \u00b7 White 2")
        undo = self.menu_item("Undo Move")
        self.assertTrue(greyed(undo), "nothing to undo at the start")
        self.assertTrue(enabled(self.menu_item("Settings")))
        self.assertTrue(enabled(self.menu_item("New Game")))
        self.assertTrue(greyed(self.menu_item("Hint")), "no hint before a game")
        # A move makes Undo Move available, and the reader learns it.
        self.assertTrue(a11y.do_action(self.menu_item("New Game")))
        table = a11y.find(self.app, role=pyatspi.ROLE_TABLE)
        d3 = a11y.wait_for(
            lambda: next((c for c in a11y.children(table) if a11y.name(c) == "D3, empty, legal move"), None),
            what="D3 open to Black",
        )
        self.assertTrue(a11y.do_action(d3))
        a11y.wait_for(lambda: enabled(undo), what="Undo Move enabled after a move")
        # The score strip reads as its text.
        a11y.find(
            self.app,
            role=pyatspi.ROLE_LABEL,
            predicate=lambda a: a11y.name(a).startswith("Black 4 \u00b7 White 1"),
        )

    def test_every_part_of_the_main_window_is_named(self):
        self.start(white=0)
        window = a11y.find(self.app, role=pyatspi.ROLE_DIALOG, name="Tessaro")
        parts = {(a.getRoleName(), a11y.name(a)) for a in a11y.children(window)}
        for part in (("table", "Board"), ("list", "Game log"), ("label", "Black 2 \u00b7 White 2")):
            self.assertIn(part, parts)
        # The menu bar is read through its items; everything else says what it is.
        unnamed = [role for role, name in parts if not name and role != "menu bar"]
        self.assertEqual(unnamed, [], parts)

    def test_every_settings_field_is_named(self):
        self.start(white=1)  # White the computer: its level shows
        dialog = self.open_settings()
        tabs = self.tabs(dialog)
        self.assertTrue(greyed(tabs["Network"]), "no network player")
        for name in ("Players", "Appearance", "Colors"):
            self.assertTrue(enabled(tabs[name]), name)
        self.assertTrue(a11y.has_state(tabs["Players"], pyatspi.STATE_SELECTED))

        # Players: the combo boxes are labelled by their labels (Qt names a combo box by its
        # entry on this platform), the shown level and the check box by their own texts.
        combos = [c for c in a11y.find_all(dialog, role=pyatspi.ROLE_COMBO_BOX) if showing(c)]
        self.assertEqual(sorted(labelled_by(c)[0] for c in combos), ["Black:", "White:"])
        self.assertEqual({c.name for c in combos}, {"Human", "Computer"})
        level = self.shown(dialog, pyatspi.ROLE_TEXT, "Level:")
        self.assertEqual(labelled_by(level), ["Level:"])
        self.shown(dialog, pyatspi.ROLE_CHECK_BOX, "Inverse initial position")

        # The grey tab offers nothing to press and stays unchosen.
        self.assertEqual(a11y.actions(tabs["Network"]), [])
        self.assertFalse(a11y.has_state(tabs["Network"], pyatspi.STATE_SELECTED))

        self.choose_tab(tabs["Appearance"])
        for name in ("Precision:", "Speed:"):
            slider = self.shown(dialog, pyatspi.ROLE_SLIDER, name)
            self.assertEqual(labelled_by(slider), [name])
        self.shown(dialog, pyatspi.ROLE_CHECK_BOX, "Show available moves")
        self.shown(dialog, pyatspi.ROLE_CHECK_BOX, "OpenGL Mode")

        self.choose_tab(tabs["Colors"])
        swatch = self.shown(dialog, pyatspi.ROLE_PUSH_BUTTON, "Board background")
        self.assertIn("Press", a11y.actions(swatch))
        self.assertTrue(enabled(swatch))
        self.assertTrue(enabled(self.shown(dialog, pyatspi.ROLE_PUSH_BUTTON, "Defaults")))
        for name in ("OK", "Cancel"):
            self.assertTrue(enabled(self.shown(dialog, pyatspi.ROLE_PUSH_BUTTON, name)), name)

        # Every control a reader can reach on the shown pages has a name.
        reachable = [
            a
            for a, _ in a11y.walk(dialog)
            if showing(a) and a11y.has_state(a, pyatspi.STATE_FOCUSABLE) and a.getRole() != pyatspi.ROLE_LIST_ITEM
        ]
        self.assertGreater(len(reachable), 5)
        self.assertEqual([a.getRoleName() for a in reachable if not a.name], [])
        self.cancel(dialog)

    def test_network_tab_enabled_while_open_is_told(self):
        self.start(white=1)
        dialog = self.open_settings()
        tabs = self.tabs(dialog)
        self.assertTrue(greyed(tabs["Network"]))
        white = next(
            c for c in a11y.find_all(dialog, role=pyatspi.ROLE_COMBO_BOX) if labelled_by(c) == ["White:"]
        )
        self.focus_by_tab(dialog, white)
        self.events.clear()
        pyatspi.Registry.generateKeyboardEvent(DOWN, None, pyatspi.KEY_SYM)  # Computer -> Network
        self.events.wait(
            lambda e: e["type"] in ("object:state-changed:enabled", "object:state-changed:sensitive")
            and e["role"] == "page tab"
            and e["name"] == "Network"
            and e["detail1"] == 1,
            what="the Network tab told enabled",
        )
        self.assertTrue(enabled(tabs["Network"]))
        self.choose_tab(tabs["Network"])
        for name in ("Port:", "Name:"):
            field = a11y.find(dialog, role=pyatspi.ROLE_TEXT, name=name)
            self.assertEqual(labelled_by(field), [name])
        self.shown(dialog, pyatspi.ROLE_RADIO_BUTTON, "Server")
        self.shown(dialog, pyatspi.ROLE_RADIO_BUTTON, "Client")
        self.cancel(dialog)

    def test_during_a_game_players_and_network_are_grey(self):
        self.start(white=0)
        self.assertTrue(a11y.do_action(self.menu_item("New Game")))
        a11y.wait_for(lambda: enabled(self.menu_item("Stop Playing")), what="the game running")
        dialog = self.open_settings()
        tabs = self.tabs(dialog)
        self.assertEqual(
            {name: greyed(tab) for name, tab in tabs.items()},
            {"Players": True, "Network": True, "Appearance": False, "Colors": False},
        )
        self.assertTrue(a11y.has_state(tabs["Appearance"], pyatspi.STATE_SELECTED))
        self.cancel(dialog)


if __name__ == "__main__":
    BINARY = sys.argv[1]
    unittest.main(argv=[sys.argv[0]], verbosity=2, warnings="ignore")
