"""What the player should see: a small model of the game's play rules over a board read from the
screen, moved along with the inputs a scenario sends and compared with the next screenshot."""

DIRECTIONS = {"horizontal": (0, 1), "vertical": (1, 0)}


def field_of(view, pos, direction):
    """The clue cell and the digit cells of the field through pos in that direction."""
    dr, dc = DIRECTIONS[direction]
    clue = pos
    while view.cell(clue).kind == "digit":
        clue = (clue[0] - dr, clue[1] - dc)
    cells = []
    at = (clue[0] + dr, clue[1] + dc)
    while at[0] < view.rows and at[1] < view.columns and view.cell(at).kind == "digit":
        cells.append(at)
        at = (at[0] + dr, at[1] + dc)
    return clue, cells


def fields(view, direction):
    """Every field in that direction, as (clue, cells), in reading order of their clues."""
    dr, dc = DIRECTIONS[direction]
    found = []
    for pos in view.positions("clue"):
        first = (pos[0] + dr, pos[1] + dc)
        if first[0] < view.rows and first[1] < view.columns and view.cell(first).kind == "digit":
            found.append(field_of(view, first, direction))
    return found


def field_is_wrong(values, total, cells):
    """A field is marked while it holds a repeated digit, or is full with the wrong total."""
    digits = [values[pos] for pos in cells if values[pos] is not None]
    return len(set(digits)) < len(digits) or (len(digits) == len(cells) and sum(digits) != total)


def error_marks(view, values):
    """The error marks every clue should carry for these cell values: {clue: (horizontal, vertical)}."""
    marks = {pos: [False, False] for pos in view.positions("clue")}
    for index, direction in enumerate(DIRECTIONS):
        for clue, cells in fields(view, direction):
            total = view.cell(clue).horz_sum if direction == "horizontal" else view.cell(clue).vert_sum
            marks[clue][index] = total is not None and field_is_wrong(values, total, cells)
    return {pos: tuple(mark) for pos, mark in marks.items()}


def seen_values(view):
    return {pos: view.cell(pos).value for pos in view.positions("digit")}


def invariant_problems(view, first_view):
    """What must hold on any board at any time, whatever was played: the pattern and sums of the
    puzzle as first drawn, one active cell, no empty cell locked, and the error marks that the values
    on screen call for."""
    if (view.rows, view.columns) != (first_view.rows, first_view.columns):
        return [f"the board of {first_view.rows} x {first_view.columns} cells is now {view.rows} x {view.columns}"]
    problems = [f"cell {pos} is no longer the {first_view.cell(pos).kind} cell first drawn"
                for pos in first_view.positions() if _puzzle_part(first_view.cell(pos)) != _puzzle_part(view.cell(pos))]
    if problems:
        return problems
    active = view.active_cells()
    if len(active) != 1:
        problems.append(f"{len(active)} active cells: {active}")
    problems += [f"empty cell {pos} is drawn locked" for pos in view.positions("digit")
                 if view.cell(pos).locked and view.cell(pos).value is None]
    for pos, (horizontal, vertical) in error_marks(view, seen_values(view)).items():
        cell = view.cell(pos)
        if (cell.horz_error, cell.vert_error) != (horizontal, vertical):
            problems.append(f"clue {pos} marked (horizontal {cell.horz_error}, vertical {cell.vert_error}); "
                            f"its fields call for ({horizontal}, {vertical})")
    return problems


def solutions(view, limit=2):
    """The solutions of the puzzle that the clues on screen set, up to limit, each {cell: digit}: a
    search over the cells of fewest digits left, a field cut off when no distinct digits can still
    reach its total."""
    field_list = []
    for direction in DIRECTIONS:
        for clue, cells in fields(view, direction):
            cell = view.cell(clue)
            field_list.append((cell.horz_sum if direction == "horizontal" else cell.vert_sum, cells))
    by_cell = {pos: [] for pos in view.positions("digit")}
    for field in field_list:
        for pos in field[1]:
            by_cell[pos].append(field)
    values = {}
    found = []

    def reachable(total, cells):
        used = {values[pos] for pos in cells if pos in values}
        left = total - sum(values[pos] for pos in cells if pos in values)
        free = sorted(set(range(1, 10)) - used)
        open_count = sum(1 for pos in cells if pos not in values)
        return open_count <= len(free) and sum(free[:open_count]) <= left <= sum(free[len(free) - open_count:])

    def options(pos):
        taken = {values[other] for _, cells in by_cell[pos] for other in cells if other in values}
        fitting = []
        for digit in range(1, 10):
            if digit in taken:
                continue
            values[pos] = digit
            if all(reachable(total, cells) for total, cells in by_cell[pos]):
                fitting.append(digit)
            del values[pos]
        return fitting

    def search():
        if len(found) >= limit:
            return
        open_cells = [pos for pos in by_cell if pos not in values]
        if not open_cells:
            found.append(dict(values))
            return
        choices = min(((options(pos), pos) for pos in open_cells), key=lambda pair: len(pair[0]))
        for digit in choices[0]:
            values[choices[1]] = digit
            search()
            del values[choices[1]]

    search()
    return found


def _puzzle_part(cell):
    return cell.kind, cell.horz_sum, cell.vert_sum


class Play:
    """The expected state of the board: values, pencil marks, locks, the active cell and the two
    switches."""

    def __init__(self, view, track_mouse=False, auto_lock=False):
        self.view = view
        self.values = seen_values(view)
        self.locked = {pos for pos in self.values if view.cell(pos).locked}
        self.marks = {pos: frozenset(view.cell(pos).marks) for pos in self.values}
        active = view.active_cells()
        self.active = active[0] if len(active) == 1 else None
        self.track_mouse = track_mouse
        self.auto_lock = auto_lock

    def is_digit(self, pos):
        return pos in self.values

    # The operations on cells, as the game defines them.
    def lock(self, pos):
        if self.is_digit(pos) and self.values[pos] is not None:
            self.locked.add(pos)

    def unlock(self, pos):
        self.locked.discard(pos)

    def toggle_lock(self, pos):
        if pos in self.locked:
            self.unlock(pos)
        else:
            self.lock(pos)

    def select(self, pos):
        if pos == self.active:
            return
        if self.active is not None and self.auto_lock and self.values[self.active] is not None:
            self.locked.add(self.active)
        self.active = pos

    def set_value(self, value):
        """A value chosen from the Cell menu or revealed for the active cell (None clears it). A digit
        placed takes its mark off the other cells of both fields through the cell."""
        self.values[self.active] = value
        for direction in DIRECTIONS if value is not None else ():
            for pos in field_of(self.view, self.active, direction)[1]:
                if pos != self.active:
                    self.marks[pos] = self.marks[pos] - {value}

    def toggle_mark(self, digit):
        """Alt and a digit: an empty, unlocked cell takes the mark or gives it up."""
        if self.values[self.active] is None and self.active not in self.locked:
            self.marks[self.active] = self.marks[self.active] ^ {digit}

    def type_value(self, value):
        """A value key: a locked cell ignores it."""
        if self.active not in self.locked:
            self.set_value(value)

    def move(self, column_step, row_step, shift=False, ctrl=False):
        """An arrow key: wraps within the row or column, skipping clue and block cells."""
        start = self.active
        r, c = start
        while True:
            r = (r + row_step) % self.view.rows
            c = (c + column_step) % self.view.columns
            if (r, c) == start:
                return
            if self.is_digit((r, c)):
                break
        if shift:
            self.lock((r, c))
        elif ctrl:
            self.unlock((r, c))
        self.select((r, c))

    def step_value(self, steps):
        """Page Up (+1), Page Down (-1) and the wheel: 1 to 9, then empty, round in a cycle of ten. A
        locked cell ignores them."""
        if self.active in self.locked:
            return
        value = (self.values[self.active] or 10) - 1 + steps
        self.set_value(None if value % 10 == 9 else value % 10 + 1)

    def click(self, pos):
        if not self.is_digit(pos):
            return
        if pos == self.active:
            self.toggle_lock(pos)
        else:
            self.select(pos)

    def hover(self, pos, shift=False, ctrl=False):
        """The pointer moved onto the cell: Shift locks it, Ctrl unlocks it, Track Mouse selects it."""
        if not self.is_digit(pos):
            return
        if shift:
            self.lock(pos)
        elif ctrl:
            self.unlock(pos)
        if self.track_mouse:
            self.select(pos)

    def differences(self, view):
        """How the board on screen differs from this expectation."""
        problems = []
        for pos, value in self.values.items():
            cell = view.cell(pos)
            seen = (cell.value, cell.locked, cell.active, set(cell.marks))
            # A value hides the marks.
            wanted = (value, pos in self.locked, pos == self.active, set(self.marks[pos]) if value is None else set())
            if seen != wanted:
                problems.append(f"digit cell {pos}: (value, locked, active, marks) is {seen}, expected {wanted}")
        for pos, marks in error_marks(self.view, self.values).items():
            cell = view.cell(pos)
            if (cell.horz_error, cell.vert_error) != marks:
                problems.append(f"clue {pos}: error marks (horizontal, vertical) are "
                                f"{(cell.horz_error, cell.vert_error)}, expected {marks}")
        return problems
