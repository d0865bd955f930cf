"""The player's aids from outside: pencil marks typed and seen, a digit taking its mark off its
field, undo and redo seen on the board, and a puzzle solved by hand that the status bar calls
solved; Hint and Check Entries shown on the board and in the status bar."""

import os

from .images import write_png
from .playing import expect, reveal
from .rules import field_of, fields
from .scenarios import check, exit_by_menu, start_fresh
from .session import BOARD_SECONDS
from .xsession import ScenarioFailure, wait_until


def status_shown(session, game, name, counts):
    """The words of the status bar's text once it shows as many as counts holds, its picture kept for
    people to look at. A text's words are compared by their pixels: the status bar has no text to
    read back."""

    def shown():
        game.read()
        words = game.status_text()
        return words if len(words) in counts else None

    try:
        words = wait_until(shown, BOARD_SECONDS, f'"{name}" in the status bar')
    except ScenarioFailure as e:
        raise ScenarioFailure(f"{e}: it shows {len(game.status_text())} words") from None
    finally:
        write_png(os.path.join(session.work_dir, f"status-{name.replace(' ', '-')}.png"), game.status_bar())
    return words


def player_aids(session):
    game = start_fresh(session)
    display = session.display
    play = game.play()
    # The first field in reading order, so that its cells are the first that Show Answer fills.
    _, field = fields(game.view, "horizontal")[0]
    marked, placed = field[0], field[1]

    with session.step("Alt and a digit toggle the active cell's pencil marks"):
        game.click(marked)
        play.click(marked)
        for digit in (1, 5, 9, 9):
            display.key(f"alt+{digit}")
            play.toggle_mark(digit)
        expect(game, play, "marks 1 and 5")
    with session.step("a digit placed in the field takes its mark off the marked cell"):
        game.click(placed)
        play.click(placed)
        display.key("1")
        play.type_value(1)
        expect(game, play, "1 placed, its mark gone")
    with session.step("Ctrl+Z takes the digit back and the mark returns"):
        display.key("ctrl+z")
        play.set_value(None)
        play.marks[marked] |= {1}
        expect(game, play, "undone")
    with session.step("Ctrl+Y places the digit again and the mark goes again"):
        display.key("ctrl+y")
        play.type_value(1)
        expect(game, play, "redone")

    horizontal = fields(game.view, "horizontal")
    before = (dict(play.values), dict(play.marks))
    with session.step("Show Answer on every field fills the board, solved with help"):
        for index, (_, cells) in enumerate(horizontal):
            if play.active != cells[0]:
                game.click(cells[0])
                play.click(cells[0])
            display.key("alt+c", "s", "h")
            reveal(game, play, cells, f"field {index} answered")
        answers = dict(play.values)
        helped = status_shown(session, game, "Solved with help", {3})
    with session.step("Ctrl+Z as often as there were answers takes them all back"):
        display.key(*["ctrl+z"] * len(horizontal))
        play.values, play.marks = dict(before[0]), dict(before[1])
        # Undo makes the cell of the step undone active: the last one undone was the first answer's.
        play.active = horizontal[0][1][0]
        expect(game, play, "every answer undone")
    with session.step("F7 shows the active cell's combinations in the status bar"):
        display.key("F7")
        # "Across 29 in 4: 5789  Down ...": more words than any other text.
        combinations = status_shown(session, game, "combinations", range(4, 100))
        display.key("F7")
    with session.step("the answers typed by hand solve the puzzle"):
        for pos in game.view.positions("digit"):
            if play.active != pos:
                game.click(pos)
                play.click(pos)
            display.key(str(answers[pos]))
            play.type_value(answers[pos])
        expect(game, play, "solved by hand")
    with session.step('the status bar says "Solved in" and the time'):
        # "Solved" in the pixels of "Solved with help", "in" in those of the combinations line (its
        # third word), and then a time, not "help".
        solved = status_shown(session, game, "Solved in", {3})
        check(solved[0] == helped[0], 'its first word is not the "Solved" of "Solved with help"')
        check(solved[1][1] == combinations[2][1], 'its second word is not the "in" of the combinations line')
        check(solved[2][1] != helped[2][1], 'it ends in "help"')


def help_cells(view, kind):
    return [pos for pos in view.positions("digit") if view.cell(pos).help == kind]


def hint_and_check(session):
    """On an Easy puzzle, whose hints always lead on: H shows a step, H again applies it, and Check
    Entries cues a digit typed wrong."""
    game = start_fresh(session, {"Difficulty": 2, "Track Mouse": 0, "Auto Lock": 0, "Show Combinations": 0})
    display = session.display
    play = game.play()

    with session.step("H shows the next step: its cells framed, its words in the status bar"):
        display.key("h")

        def shown(view):
            problems = play.differences(view)
            if not help_cells(view, "decided"):
                problems.append("no decided cell framed")
            if not help_cells(view, "proof"):
                problems.append("no proving cell framed")
            return problems

        game.wait(shown, "the hint shown")
        game.record("the hint shown")
        decided = help_cells(game.view, "decided")
        # The explanation names cells, fields and digits: more words than any fixed text here.
        status_shown(session, game, "the hint", range(6, 100))
    with session.step("H again places a decided cell's digit and the frames go"):
        display.key("h")
        placed = []

        def applied(view):
            placed[:] = [pos for pos in decided if view.cell(pos).value is not None]
            if not placed:
                return [f"cells {decided} still empty"]
            for pos in placed:
                play.values[pos] = view.cell(pos).value
            problems = play.differences(view)
            framed = help_cells(view, "proof") + help_cells(view, "decided")
            if framed:
                problems.append(f"cells {framed} still framed")
            return problems

        game.wait(applied, "the hint applied")
        game.record("the hint applied")
    # The hint's digit is the answer, so the same digit elsewhere in its field is wrong.
    hinted = placed[0]
    digit = play.values[hinted]
    field = next(cells for _, cells in fields(game.view, "horizontal") if hinted in cells)
    wrong = next(pos for pos in field if pos != hinted and play.values[pos] is None)
    with session.step("a wrong digit typed, Check Entries puts the cue on it and counts it"):
        game.click(wrong)
        play.click(wrong)
        display.key(str(digit))
        play.type_value(digit)
        expect(game, play, "a wrong digit")
        display.key("alt+c", "k")

        def cued(view):
            problems = play.differences(view)
            if help_cells(view, "cue") != [wrong]:
                problems.append(f"cues on {help_cells(view, 'cue')}, expected on {wrong}")
            return problems

        game.wait(cued, "the wrong entry cued")
        game.record("the wrong entry cued")
        # "1 entry is wrong".
        status_shown(session, game, "1 entry is wrong", {4})
    with session.step("the cue goes when the entry changes"):
        display.key("0")
        play.type_value(None)

        def gone(view):
            problems = play.differences(view)
            if help_cells(view, "cue"):
                problems.append(f"cues still on {help_cells(view, 'cue')}")
            return problems

        game.wait(gone, "the cue gone")


def highlight_problems(view):
    """The cells drawn highlighted should be the active cell's two fields but the active cell."""
    active = view.active_cells()
    expected = set()
    if len(active) == 1:
        expected = {pos for direction in ("horizontal", "vertical")
                    for pos in field_of(view, active[0], direction)[1]} - set(active)
    seen = {pos for pos in view.positions("digit") if view.cell(pos).highlighted}
    return [] if seen == expected else [f"highlighted {sorted(seen)}, expected {sorted(expected)} of {active}"]


def hatched_clues(view):
    return [pos for pos in view.positions("clue") if view.cell(pos).hatched]


def drawing_aids(session):
    game = start_fresh(session)
    display = session.display
    clue, field = fields(game.view, "horizontal")[0]
    first, second = field[0], field[1]
    with session.step("both aids start unchecked"):
        checks = session.program.switch_checks(game)[3:5]
        check(checks == (False, False), f"(Highlight Fields, Error Marks Without Colour) checked: {checks}")
    with session.step("Settings, Highlight Fields draws the active cell's two fields lighter"):
        game.click(first)
        display.key("alt+s", "h")
        game.wait(highlight_problems, "the active cell's fields highlighted")
        game.record("fields highlighted")
    with session.step("the highlight moves with the active cell"):
        game.click(second)
        game.wait(lambda view: highlight_problems(view) or
                  ([] if view.active_cells() == [second] else [f"active {view.active_cells()}"]),
                  "the highlight moved")
    with session.step("a digit twice in a field: its clue turns red, and Error Marks Without Colour hatches it"):
        display.key("1")
        game.click(first)
        display.key("1")
        game.wait(lambda view: [] if view.cell(clue).horz_error else [f"clue {clue} not marked"], "the clue marked")
        display.key("alt+s", "e")

        def hatched(view):
            problems = highlight_problems(view)
            if hatched_clues(view) != [clue] or not view.cell(clue).horz_error:
                problems.append(f"hatched clues {hatched_clues(view)}, expected {[clue]}: {view.cell(clue)}")
            return problems

        game.wait(hatched, "the wrong clue hatched")
        game.record("wrong clue hatched")
    with session.step("both turned off again: the board is drawn as before"):
        display.key("alt+s", "h")
        display.key("alt+s", "e")

        def plain(view):
            problems = [f"{pos} highlighted" for pos in view.positions("digit") if view.cell(pos).highlighted]
            problems += [f"{pos} hatched" for pos in hatched_clues(view)]
            return problems + ([] if view.cell(clue).horz_error else [f"clue {clue} not marked"])

        game.wait(plain, "no aid drawn")
    with session.step("Exit: turned on and off again, neither is stored"):
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
        stored = session.program.read_settings()
        aids = {"Highlight Fields", "Error Marks Without Colour"} & stored.keys()
        check(not aids, f"stored {sorted(aids)}")


SCENARIOS = {"player-aids": player_aids, "hint-and-check": hint_and_check, "drawing-aids": drawing_aids}
